#pragma once

#include "device/analytics.hpp"
#include "device/config.hpp"
#include "device/documents.hpp"
#include "device/keyboard.hpp"
#include "device/launcher.hpp"
#include "device/log.hpp"
#include "device/microphone.hpp"
#include "device/network.hpp"
#include "device/pushService.hpp"
#include "device/speaker.hpp"
#include "device/vibrator.hpp"

namespace device {

struct Info {
    std::string platform;
    std::string store;
    std::string model;
    std::string packageName;
    std::string language;
    std::string identifier;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// When the app was started, in seconds since 1970.
    std::uint64_t startTime = 0;

    /// What the configuration says of the device; the rest is the caller's to fill in.
    static Info from(const Config& config);
    bool isAndroid() const { return platform == "Android"; }
};

/// All that the engine and the app may ask of the machine that they run on.
struct Device {
    Info info;
    Config config;
    std::filesystem::path resources;
    Log& log;
    Documents& documents;
    Speaker& speaker;
    Vibrator& vibrator;
    Microphone& microphone;
    Launcher& launcher;
    Analytics& analytics;
    Network& network;
    PushService& push;
    Keyboard& keyboard;
};

/// The app's code for a POSIX locale's language: "he_IL.UTF-8" gives "iw". It holds letters only.
std::string languageOfLocale(std::string_view locale);

} // namespace device
