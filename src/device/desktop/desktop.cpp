/*
 * Assembles a Linux desktop into one Device. Construction finds the resources, reads the settings
 * from them, opens the window and then builds the services, with the device description last
 * because it draws on the others. After that, poll drives the launcher, the network and the push
 * token. The free functions find the user's folders, the resource tree and a lasting identifier.
 */
#include "device/desktop/desktop.hpp"

#include <algorithm>
#include <ctime>
#include <dlfcn.h>
#include <iostream>
#include <random>

namespace device {
namespace {

namespace fs = std::filesystem;

std::string firstSetVariable(std::initializer_list<const char*> names)
{
    // A variable that is set but empty counts as unset.
    for (const char* name : names)
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return value;
    return "";
}

fs::path userFolder(const char* variable, const char* belowHome)
{
    const fs::path chosen = firstSetVariable({variable});
    // A relative path in the variable is ignored. With XDG_DATA_HOME unset and HOME at /home/user,
    // the documents go to /home/user/.local/share/kivo.
    return (chosen.is_absolute() ? chosen : fs::path(firstSetVariable({"HOME"})) / belowHome) / "kivo";
}

void ignoreMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...)
{
}

/// Without a sound card ALSA prints eight lines of its own, where our one says it all.
void silenceAlsa()
{
    // Searches only what is already loaded, so the program need not link ALSA and does nothing
    // where it is absent.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreMessage))>(setHandler)(ignoreMessage);
}

/// Random and made once: it says nothing about the hardware or its owner.
std::string deviceIdentifier(Log& log)
{
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::size_t length = 32;
    Documents state(userFolder("XDG_STATE_HOME", ".local/state"), log);
    std::string identifier = state.read("device-id").value_or("");
    // Anything but 32 lower-case hex digits, a missing file included, is replaced by a new
    // identifier.
    if (identifier.size() == length && identifier.find_first_not_of(digits) == std::string::npos)
        return identifier;

    std::random_device entropy;
    identifier.resize(length);
    // Sixteen divides the generator's range evenly, so no digit is favoured.
    std::ranges::generate(identifier, [&] { return digits[entropy() % digits.size()]; });
    state.write("device-id", identifier);
    return identifier;
}

} // namespace

fs::path findResources()
{
    // Starting from the executable makes the working directory irrelevant. A program in /usr/bin
    // looks in /usr/bin/resources, then in /usr/share/kivo-redu.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = folder / "resources";
    const fs::path installed = folder.parent_path() / "share" / "kivo-redu";
    for (const auto& candidate : {built, installed})
        if (is_directory(candidate / "img"))
            return candidate;
    throw std::runtime_error("no resource tree at " + built.string() + " or " + installed.string());
}

void ConsoleLog::write(const std::string& line)
{
    // A server's answer is logged, and must not be able to steer the terminal.
    std::string plain = line;
    // The byte must be unsigned: as a signed char, the bytes of accented letters would be negative
    // and turn into spaces.
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return byte < ' ' && byte != '\n'; }, ' ');
    std::cerr << plain + '\n';
}

// Members are built in the order of their declaration, not of this list. describe uses log_,
// config_ and window_, so device_ must stay declared after them.
Desktop::Desktop()
    : resources_(findResources()),
      config_(Config::load(resources_ / "config.json")),
      window_(config_),
      documents_(userFolder("XDG_DATA_HOME", ".local/share"), log_),
      speaker_(log_),
      microphone_(log_),
      launcher_(config_, log_, [this] { window_.close(); }),
      analytics_(log_),
      network_(log_),
      push_(config_.text("pushToken")),
      device_{describe(),  config_,   resources_, log_,     documents_, speaker_, vibrator_,
              microphone_, launcher_, analytics_, network_, push_,      window_}
{
    silenceAlsa();
}

void Desktop::poll()
{
    launcher_.poll();
    network_.poll();
    push_.poll();
}

Info Desktop::describe()
{
    Info info = Info::from(config_);
    // LC_ALL overrides the others and LANG is the fallback, as is usual for locales.
    info.language = languageOfLocale(firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
    info.identifier = deviceIdentifier(log_);
    const Framebuffer screen = window_.framebuffer();
    info.pixelWidth = screen.width;
    info.pixelHeight = screen.height;
    info.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    return info;
}

} // namespace device
