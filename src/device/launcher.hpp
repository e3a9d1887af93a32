/*
 * Declares the interface for opening addresses, store pages and mail drafts or leaving the app,
 * with the structs that carry its arguments.
 */
#pragma once

#include <filesystem>
#include <string>

namespace device {

// SystemLauncher uses pkg on Android, otherwise iOSAppId.
struct StorePage {
    std::string iOSAppId;
    std::string pkg;
};

struct Mail {
    std::string to;
    std::string cc;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;
};

/// The ways out of the app.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void openStore(const StorePage& page) = 0;
    virtual void openMail(const Mail& mail) = 0;
    virtual void requestExit() = 0;
};

} // namespace device
