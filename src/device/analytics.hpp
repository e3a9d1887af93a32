#pragma once

#include <string>

namespace device {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init(const std::string& key) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace device
