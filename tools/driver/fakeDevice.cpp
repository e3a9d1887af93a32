/*
 * Stands in for the device under the app: sounds, mail, links and requests are written down as
 * events and go no further. One object plays most of the device's parts itself, and device_ ties
 * it together with its documents, network and microphone. Options decide the platform, the
 * language, the screen size and the folder for documents.
 */
#include "driver/fakeDevice.hpp"

#include "device/desktop/desktop.hpp"

namespace driver {
namespace {

namespace fs = std::filesystem;

device::Config configFor(const Options& options)
{
    Json values = Json::parse(device::readFile(device::findResources() / "config.json").value_or(""));
    values["platform"] = options.platform;
    values["store"] = options.store;
    // Merged last, so options.config wins over the file and over the platform and store above; a
    // null in it removes the key.
    values.merge_patch(options.config);
    return device::Config(values);
}

device::Info infoFor(const Options& options)
{
    auto info = device::Info::from(configFor(options));
    info.language = device::languageOfLocale(options.language);
    info.identifier = "0123456789abcdef0123456789abcdef";
    info.pixelWidth = options.width;
    info.pixelHeight = options.height;
    info.startTime = options.seed; // So that the seed also varies what is dealt by the time.
    return info;
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X's in place, so the name is valid only after the call.
    std::string pattern = fs::temp_directory_path() / "kivo-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// device_ has to be declared after documents_ and network_, from which it is built. freshFolder_
// is made even when the options name a folder, and then goes unused.
FakeDevice::FakeDevice(const Options& options)
    : documents_(options.documents.empty() ? freshFolder_.path() : fs::absolute(options.documents), *this),
      network_(options.online, std::bind_front(&FakeDevice::recordRequest, this)),
      device_{.info = infoFor(options),
              .config = configFor(options),
              .resources = device::findResources(),
              .log = *this,
              .documents = documents_,
              .speaker = *this,
              .vibrator = *this,
              .microphone = microphone,
              .launcher = *this,
              .analytics = *this,
              .network = network_,
              .push = network_,
              .keyboard = *this}
{
}

std::vector<std::string> FakeDevice::looping() const
{
    std::vector<std::string> sounds;
    for (const auto& channel : channels_)
        if (!channel.loop.empty() && !channel.paused)
            sounds.push_back(channel.loop);
    return sounds;
}

double FakeDevice::volumeOf(const std::string& sound) const
{
    const auto* const channel = std::ranges::find(channels_, sound, &Channel::loop);
    return channel == channels_.end() ? 0 : channel->volume;
}

std::string FakeDevice::shortened(const fs::path& file) const
{
    // Joining "" ends the resource folder with a separator, so the rest begins without one and a
    // sibling with a longer name does not match.
    for (const std::string folder : {device_.resources / "", documents_.pathOf("")})
        if (file.string().starts_with(folder))
            return file.string().substr(folder.size());
    return file;
}

void FakeDevice::write(const std::string& line)
{
    // Kept apart from the events, so taking those does not lose it.
    if (line.starts_with("Missing resource"))
        missing_.push_back(line);
    record("log", line);
}

void FakeDevice::play(int channel, const fs::path& file, bool loops)
{
    // A sound played once clears the channel's loop, so it ends a loop there and leaves the
    // channel free; the volume stays as set.
    channels_.at(channel).loop = loops ? shortened(file) : "";
    channels_.at(channel).paused = false;
    record("sound", shortened(file));
}

void FakeDevice::openStore(const device::StorePage& page)
{
    record("store", {{"iOSAppId", page.iOSAppId}, {"pkg", page.pkg}});
}

void FakeDevice::openMail(const device::Mail& mail)
{
    record("mail", {{"to", mail.to},
                    {"cc", mail.cc},
                    {"subject", mail.subject},
                    {"body", mail.body},
                    {"attachment", shortened(mail.attachment)}});
}

void FakeDevice::recordRequest(const device::Request& request)
{
    record("http", {{"method", request.method}, {"url", request.url}, {"body", request.body}});
}

} // namespace driver
