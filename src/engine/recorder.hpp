#pragma once

#include "device/documents.hpp"
#include "device/microphone.hpp"

namespace engine {

/// Records into one WAV file of the documents folder. The microphone is open only while it does.
class Recorder {
public:
    Recorder(device::Microphone& microphone, device::Documents& documents, std::string name);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void start();
    /// Only now is the file replaced, and not by a recording that is empty or cannot be written whole.
    void stop();

private:
    device::Microphone& microphone_;
    device::Documents& documents_;
    std::string name_;
    bool isRecording_ = false;
};

} // namespace engine
