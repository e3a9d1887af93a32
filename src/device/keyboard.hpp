#pragma once

namespace device {

/// While it is open, keys type text, and a device that has an on-screen keyboard shows it.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void setKeyboardOpen(bool open) = 0;
};

} // namespace device
