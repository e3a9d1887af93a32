#pragma once

namespace device {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    /// One short buzz; nothing on a device that cannot.
    virtual void vibrate() = 0;
};

} // namespace device
