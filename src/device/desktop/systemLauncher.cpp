/*
 * Opens addresses, store pages and mail drafts by starting the desktop's xdg programs as child
 * processes. The open methods build an argument list for start(), which does not wait and records
 * the child in running_. poll() has to be called repeatedly, since an ended child stays a zombie
 * until it is collected there.
 */
#include "device/desktop/systemLauncher.hpp"

#include "device/url.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace device {

SystemLauncher::SystemLauncher(const Config& config, Log& log, std::function<void()> exit)
    : config_(config), log_(log), exit_(std::move(exit))
{
}

void SystemLauncher::openUrl(const std::string& url)
{
    start({"xdg-open", url});
}

void SystemLauncher::openStore(const StorePage& page)
{
    const bool isAndroid = Info::from(config_).isAndroid();
    openUrl(config_.text(isAndroid ? "storePages/Android" : "storePages/iOS") +
            percentEncode(isAndroid ? page.pkg : page.iOSAppId));
}

void SystemLauncher::openMail(const Mail& mail)
{
    std::vector<std::string> arguments{"xdg-email", "--utf8"};
    for (const auto& [option, value] : {std::pair{"--cc", mail.cc},
                                        {"--subject", mail.subject},
                                        {"--body", mail.body},
                                        {"--attach", mail.attachment.string()}})
        if (!value.empty())
            arguments.insert(arguments.end(), {option, value});
    if (!mail.to.empty())
        arguments.push_back(mail.to);
    start(std::move(arguments));
}

void SystemLauncher::poll()
{
    std::erase_if(running_, [this](const auto& program) {
        int status = 0;
        // 0 means that the child still runs. On an error status keeps its 0, so the entry goes
        // without a log line.
        if (waitpid(program.first, &status, WNOHANG) == 0)
            return false;
        if (status != 0)
            log_.write(program.second + " could not open anything");
        return true;
    });
}

void SystemLauncher::start(std::vector<std::string> arguments)
{
    std::vector<char*> pointers;
    // The pointers refer to the strings in arguments, which must not change before the spawn. The
    // list ends with a null.
    pointers.reserve(arguments.size() + 1);
    for (auto& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t process = 0;
    // No shell is involved, so spaces or quotes in an address need no escaping.
    if (const int error = posix_spawnp(&process, pointers[0], nullptr, nullptr, pointers.data(), environ))
        log_.write("Cannot start " + arguments[0] + ": " + std::generic_category().message(error));
    else
        running_[process] = arguments[0];
}

} // namespace device
