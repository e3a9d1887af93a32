#pragma once

#include "device/device.hpp"
#include "driver/fakeMicrophone.hpp"
#include "driver/fakeNetwork.hpp"

#include <array>
#include <nlohmann/json.hpp>

namespace driver {

using Json = nlohmann::json;

/// Something that the app asked of its device, such as {"sound", "snd/clickButton.mp3"}.
struct Event {
    std::string kind;
    Json value;
};

struct Options {
    int width = 1200;
    int height = 800;
    std::string platform = "Android";
    std::string language = "en";
    std::string store = "google";
    /// Empty for a fresh folder, which is removed afterwards.
    std::filesystem::path documents;
    std::uint64_t seed = 1;
    /// The connectivity probe connects.
    bool online = false;
    /// Laid over "config.json".
    Json config = Json::object();
};

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A device that does nothing but record what it is asked. A sound that does not loop ends at once.
class FakeDevice : private device::Log,
                   private device::Speaker,
                   private device::Vibrator,
                   private device::Launcher,
                   private device::Keyboard,
                   private device::Analytics {
public:
    explicit FakeDevice(const Options& options);

    device::Device& device() { return device_; }
    FakeNetwork& network() { return network_; }
    bool isKeyboardOpen() const { return isKeyboardOpen_; }
    /// What happened since the last call.
    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }
    std::vector<std::string> looping() const;
    /// The volume of the channel on which a sound is looping; 0 if it is not.
    double volumeOf(const std::string& sound) const;
    /// Every line logged so far about a missing resource.
    const std::vector<std::string>& missing() const { return missing_; }

    FakeMicrophone microphone;

private:
    struct Channel {
        std::string loop;
        bool paused = false;
        double volume = 1;
    };

    void record(std::string kind, Json value) { events_.push_back({std::move(kind), std::move(value)}); }
    std::string shortened(const std::filesystem::path& file) const;

    void write(const std::string& line) override;

    void play(int channel, const std::filesystem::path& file, bool loops) override;
    void stop(int channel) override { channels_.at(channel).loop.clear(); }
    void pause(int channel) override { channels_.at(channel).paused = true; }
    void setVolume(int channel, double volume) override { channels_.at(channel).volume = volume; }
    bool isBusy(int channel) const override { return !channels_.at(channel).loop.empty(); }

    void vibrate() override { record("vibrate", true); }

    void openUrl(const std::string& url) override { record("url", url); }
    void openStore(const device::StorePage& page) override;
    void openMail(const device::Mail& mail) override;
    void requestExit() override { record("exit", true); }

    void init(const std::string& /*key*/) override {}
    void logEvent(const std::string& name) override { record("analytics", name); }
    void reportInstall(const std::string& socialId) override { write("install report: " + socialId); }

    void setKeyboardOpen(bool open) override { isKeyboardOpen_ = open; }
    void recordRequest(const device::Request& request);

    std::vector<Event> events_;
    std::vector<std::string> missing_;
    std::array<Channel, channelCount> channels_;
    TemporaryFolder freshFolder_;
    device::Documents documents_;
    FakeNetwork network_;
    bool isKeyboardOpen_ = false;
    device::Device device_;
};

} // namespace driver
