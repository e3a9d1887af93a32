#pragma once

#include <functional>
#include <string>

namespace device {

struct Notification {
    static constexpr auto remoteRegistration = "remoteRegistration";

    std::string type;
    /// Empty where the event carries none.
    std::string token;
};

class PushService {
public:
    using Listener = std::function<void(const Notification&)>;

    virtual ~PushService() = default;
    /// Asks for a token, which comes later as a notification.
    virtual void registerForPush() = 0;
    virtual void setListener(Listener listener) = 0;
};

} // namespace device
