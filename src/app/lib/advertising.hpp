#pragma once

#include "device/device.hpp"

namespace app {

/// Reports the installation to the social network and to the attribution service.
void reportInstall(device::Device& device);

} // namespace app
