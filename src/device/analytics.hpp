#pragma once

#include <string>

namespace device {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init(const std::string& key) = 0;
    virtual void logEvent(const std::string& name) = 0;
    /// Tells the social network, where the app has that id, of the installation.
    virtual void reportInstall(const std::string& socialId) = 0;
};

} // namespace device
