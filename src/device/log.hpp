#pragma once

#include <string>

namespace device {

/// The console log: plain lines, never shown to the user.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(const std::string& line) = 0;
};

} // namespace device
