/*
 * Plays and records through the real SDL speaker and microphone, with SDL's disk driver in place
 * of sound hardware. A hook behind the mixer collects the samples that would be heard, and the
 * tests compare these with each other or with the samples fed in. The driver reads its settings
 * from the environment, so they must be set before a speaker or microphone opens SDL.
 */
#include "device/desktop/desktop.hpp"
#include "engine/recorder.hpp"
#include "player.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <latch>
#include <sys/stat.h>

namespace tests {
namespace {

using Samples = device::Microphone::Samples;
// A second as a count of samples in one channel, for use as an index.
constexpr std::size_t second = device::Microphone::sampleRate;

/// SDL on its "disk" driver, which plays into one file and hears another, as fast as it can.
class RealAudio : public Test {
protected:
    RealAudio()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIOFILEIN", room.c_str(), 1);
    }

    // Shuts SDL down so that the next test opens it with the path of its own folder.
    ~RealAudio() override { SDL_Quit(); }

    /// The left channel of what the mixer puts out for a file in a loop, from the file's first sample on.
    Samples listen(const std::filesystem::path& file, std::size_t length)
    {
        // Shared between the test and the audio thread: the hook fills heard, and the latch tells
        // the test that enough has come.
        struct Ear {
            std::size_t length;
            Samples heard;
            std::latch done{1};
        } ear{length};
        const auto hear = [](void* context, Uint8* bytes, int size) {
            Ear& listener = *static_cast<Ear*>(context);
            // Skips the silence before the channel starts. Once enough is heard it also returns
            // here, so the latch is counted down just once.
            if (Mix_Playing(1) == 0 || listener.heard.size() >= listener.length)
                return;
            // The bytes are 16-bit samples, left and right in turn: 4096 bytes hold 2048 samples,
            // of which every second one is taken, 1024 in all. A whole buffer is kept, so heard
            // may exceed length.
            for (int i = 0; i < size / 2; i += 2)
                listener.heard.push_back(reinterpret_cast<std::int16_t*>(bytes)[i]);
            if (listener.heard.size() >= listener.length)
                listener.done.count_down();
        };

        device::SdlSpeaker speaker(log);
        speaker.setVolume(1, 1);
        // Set before play, so that the first sample is not missed.
        Mix_SetPostMix(hear, &ear);
        speaker.play(1, file, true);
        // If playing has failed, nothing would ever release the latch. The short result then fails
        // the caller's check of the size.
        if (speaker.isBusy(1))
            ear.done.wait();
        // The hook points at ear on this stack, so it must be gone before the function returns.
        Mix_SetPostMix(nullptr, nullptr);
        return ear.heard;
    }

    driver::TemporaryFolder folder;
    std::filesystem::path room = folder.path() / "room";
    device::ConsoleLog log;
};

/// The sharpest bend of the wave between two samples: a click is far sharper than its surroundings.
int sharpestBend(const Samples& samples, std::size_t from, std::size_t to)
{
    int sharpest = 0;
    for (std::size_t i = from; i < to; ++i)
        sharpest = std::max(sharpest, std::abs(samples[i - 1] - 2 * samples[i] + samples[i + 1]));
    return sharpest;
}

TEST_F(RealAudio, LoopsHaveNeitherAGapNorAClick)
{
    const std::map<std::string, double> loopSeconds{
        {"utilities/dozzle/heartbeat", 24},  {"utilities/dozzle/baby-heartbeat", 24},
        {"utilities/dozzle/oceanwaves", 32}, {"utilities/dozzle/rainforest", 30},
        {"utilities/dozzle/shower", 24},     {"utilities/dozzle/vaccum-cleaner", 24},
        {"utilities/dozzle/intro", 32},      {"zavu/boing/animals", 7.68},
        {"zavu/boing/transports", 6.4},      {"zavu/boing/transports-3", 1.68}};
    for (const auto& [name, seconds] : loopSeconds) {
        SCOPED_TRACE(name);
        // The index at which the second pass through the loop begins.
        const std::size_t seam = std::lround(seconds * second);
        const Samples heard = listen(device::findResources() / "snd" / (name + ".mp3"), seam + second);
        ASSERT_GE(heard.size(), seam + second);
        // A gap or a wrong length would shift the second pass, and the samples would no longer
        // match. The next check rules out that silence is compared with silence.
        EXPECT_TRUE(std::equal(heard.data(), heard.data() + second, heard.data() + seam));
        EXPECT_GT(*std::max_element(heard.data(), heard.data() + second), 500);

        // The bends on both sides of the seam set the measure, because a rough sound such as rain
        // bends sharply everywhere.
        const int around =
            std::max(sharpestBend(heard, seam - 1000, seam - 8), sharpestBend(heard, seam + 8, seam + 1000));
        EXPECT_LE(sharpestBend(heard, seam - 8, seam + 8), around + 2);
    }
}

TEST_F(RealAudio, PlaysBackWhatTheMicrophoneHeard)
{
    Samples song(4 * second);
    // The values run from -10000 to 10010 and repeat only after 20011 samples, so a shift or a
    // lost piece shows. Sample 541 gives 20017 % 20011 - 10000 = -9994.
    for (int i = 0; auto& sample : song)
        sample = static_cast<std::int16_t>(i++ * 37 % 20011 - 10000);
    ASSERT_EQ(mkfifo(room.c_str(), 0600), 0);
    // Opened for reading and writing, the pipe does not wait for a partner, and SDL finds a writer
    // present, so its reads wait for the song.
    const int pipe = open(room.c_str(), O_RDWR);

    device::SdlMicrophone microphone(log);
    device::Documents documents(folder.path(), log);
    engine::Recorder recorder(microphone, documents, "voice");
    recorder.start();
    // A pipe holds less than a second, so most of the song has been heard when this returns.
    ASSERT_GT(write(pipe, song.data(), song.size() * sizeof song[0]), 0);
    close(pipe);
    recorder.stop();

    const Samples heard = listen(documents.pathOf("voice"), 2 * second);
    ASSERT_GE(heard.size(), 2 * second);
    EXPECT_EQ(heard.front(), 0) << "it fades in";
    // The first tenth of a second is left out because the fade changes its samples.
    EXPECT_TRUE(std::equal(&song[second / 10], &song[2 * second], &heard[second / 10]));
}

} // namespace
} // namespace tests
