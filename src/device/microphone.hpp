#pragma once

#include <cstdint>
#include <vector>

namespace device {

class Microphone {
public:
    static constexpr int sampleRate = 44100;
    /// One channel.
    using Samples = std::vector<std::int16_t>;

    virtual ~Microphone() = default;

    /// Starts to listen. Returns false if there is no microphone.
    virtual bool open() = 0;
    /// Stops listening, and returns what it has heard since it was opened.
    virtual Samples close() = 0;
};

} // namespace device
