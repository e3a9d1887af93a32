#pragma once

#include "device/device.hpp"

#include <functional>
#include <map>
#include <sys/types.h>
#include <vector>

namespace device {

/// Hands pages and e-mails to the desktop's own programs.
class SystemLauncher : public Launcher {
public:
    SystemLauncher(const Config& config, Log& log, std::function<void()> exit);

    void openUrl(const std::string& url) override;
    void openStore(const StorePage& page) override;
    void openMail(const Mail& mail) override;
    void requestExit() override { exit_(); }

    /// Collects the programs that have ended, and logs those that failed.
    void poll();

private:
    void start(std::vector<std::string> arguments);

    Config config_;
    Log& log_;
    std::function<void()> exit_;
    std::map<pid_t, std::string> running_;
};

} // namespace device
