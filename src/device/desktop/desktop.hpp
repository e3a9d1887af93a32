#pragma once

#include "device/desktop/configuredPush.hpp"
#include "device/desktop/curlNetwork.hpp"
#include "device/desktop/sdlMicrophone.hpp"
#include "device/desktop/sdlMotion.hpp"
#include "device/desktop/sdlSpeaker.hpp"
#include "device/desktop/systemLauncher.hpp"
#include "device/desktop/window.hpp"
#include "device/device.hpp"

namespace device {

/// Finds the resource tree of the running program, built or installed. Throws if there is none.
std::filesystem::path findResources();

class ConsoleLog : public Log {
public:
    void write(const std::string& line) override;
};

/// Sends nothing anywhere.
class LoggedAnalytics : public Analytics {
public:
    explicit LoggedAnalytics(Log& log) : log_(log) {}

    void init(const std::string& /*key*/) override { log_.write("analytics: started"); }
    void logEvent(const std::string& name) override { log_.write("analytics: " + name); }
    void reportInstall(const std::string& socialId) override { log_.write("install report: " + socialId); }

private:
    Log& log_;
};

/// A Linux desktop or tablet as the device. Its constructor throws a message for the user on failure.
class Desktop {
public:
    Desktop();

    Device& device() { return device_; }
    Window& window() { return window_; }
    SdlAccelerometer& accelerometer() { return accelerometer_; }
    /// Looks after what goes on outside the program; call it once a frame.
    void poll();

private:
    Info describe();

    ConsoleLog log_;
    std::filesystem::path resources_;
    Config config_;
    Window window_;
    Documents documents_;
    SdlSpeaker speaker_;
    SdlVibrator vibrator_;
    SdlAccelerometer accelerometer_;
    SdlMicrophone microphone_;
    SystemLauncher launcher_;
    LoggedAnalytics analytics_;
    CurlNetwork network_;
    ConfiguredPush push_;
    Device device_;
};

} // namespace device
