#pragma once

#include "device/pushService.hpp"

#include <utility>

namespace device {

/// A desktop has no push service: this delivers the one token that it is given, if it is given one.
class ConfiguredPush : public PushService {
public:
    explicit ConfiguredPush(std::string token) : token_(std::move(token)) {}

    void registerForPush() override { isRegistered_ = true; }
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    /// The token waits for a listener, which may come some frames after the registration.
    void poll()
    {
        if (isRegistered_ && listener_ && !token_.empty())
            listener_({Notification::remoteRegistration, std::exchange(token_, "")});
    }

private:
    std::string token_;
    Listener listener_;
    bool isRegistered_ = false;
};

} // namespace device
