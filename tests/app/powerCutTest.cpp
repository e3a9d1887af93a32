#include "player.hpp"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {
namespace {

/// Lets a copy of this process do the saving, and has the system kill it at a given byte of the file.
bool isKilledAtByte(rlim_t byte, const std::function<void()>& save)
{
    const pid_t copy = fork();
    if (copy == 0) {
        const rlimit limit{byte, byte};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        save();
        _exit(0);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(PowerCut, WhileTheSettingsAreSavedCostsNoMedal)
{
    const Installation installation;
    Player player(scenes::count, installation.with());
    player.enter(scenes::commonPrize);
    for (const rlim_t byte : {0, 1, 100, 400, 700}) {
        ASSERT_TRUE(isKilledAtByte(byte, [&] { player.tap("btnHome"); })) << byte;
        EXPECT_EQ(Player(installation.with()).saved()["prizes"]["Count"], true) << byte;
    }
}

TEST(PowerCut, WhileAVoiceIsSavedLeavesTheOldRecording)
{
    const Installation installation;
    Player player("utilities/dozzle/sceneVoice", installation.with());
    const auto record = [&, microphone = player.find("btnMicrophone").at](double time) {
        player.down(microphone);
        player.wait(time);
        player.up(microphone);
    };
    record(500);
    const auto old = device::readFile(installation.pathOf("testfile"));
    for (const rlim_t byte : {0, 44, 20'000}) {
        ASSERT_TRUE(isKilledAtByte(byte, [&] { record(2000); })) << byte;
        Player restarted("utilities/dozzle/sceneVoice", installation.with());
        restarted.tap("btnPlay");
        EXPECT_THAT(restarted.fake.looping(), ElementsAre("testfile"));
        EXPECT_TRUE(device::readFile(installation.pathOf("testfile")) == old) << byte;
    }
}

} // namespace
} // namespace tests
