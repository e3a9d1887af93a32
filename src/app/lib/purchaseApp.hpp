#pragma once

#include "device/device.hpp"

#include <map>

namespace app {

/// Store identities by app key; "kivo" is this app.
using PurchaseApp = std::map<std::string, device::StorePage>;

inline PurchaseApp loadPurchaseApp(const device::Config& config)
{
    return {{"kivo", {config.text("iOSAppId"), config.text("packageName")}}};
}

} // namespace app
