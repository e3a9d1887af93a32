/*
 * Records by holding the microphone button, then checks the length of the stored file, the loop
 * that plays it and whether the microphone is open. A recording takes a press, a wait and a
 * release, and the size of the file stands for the time held. The file is replaced only once a
 * hold has given a usable recording, and it outlives the Player that made it.
 */
#include "player.hpp"

namespace tests {
namespace {

constexpr auto voiceScene = "utilities/dozzle/sceneVoice";
constexpr Point microphone{416, 640};

void record(Player& player, double time)
{
    player.down(microphone);
    player.wait(time);
    player.up(microphone);
}

// 88200 bytes make one second, so a hold of 2000 ms gives about 176400. A file that is absent
// counts as 0.
double recordedSeconds(const Player& player)
{
    return static_cast<double>(player.stage.device.documents.read("testfile").value_or("").size()) / 88200;
}

TEST(VoiceRecorder, PlaysARecordingInALoopAlsoInTheNextRun)
{
    // Shared by both players; the inner scope ends the first one before the second looks for its
    // file.
    const Installation installation;
    {
        Player player(scenes::sleepAid, installation.with());
        player.tap("btnVoice");
        player.tap("btnPlay");
        EXPECT_THAT(player.sounds(), IsEmpty());
        record(player, 2000);
    }
    Player player(scenes::sleepAid, installation.with());
    player.tap("btnVoice");
    player.tap("btnPlay");
    player.tap("btnPause");
    EXPECT_THAT(player.fake.looping(), IsEmpty());
    player.tap("btnPlay");
    EXPECT_THAT(player.sounds(), ElementsAre("testfile", "testfile"));
    player.drag({725, 736}, {675, 736});
    EXPECT_EQ(player.fake.volumeOf("testfile"), 0.25);

    player.tap("btnBack");
    EXPECT_EQ(player.scene(), scenes::sleepAid);
    EXPECT_THAT(player.fake.looping(), IsEmpty());
}

TEST(VoiceRecorder, ReplacesTheOldRecordingOnlyByAWholeNewOne)
{
    Player player(voiceScene);
    record(player, 2000);
    player.tap("btnPlay");

    player.tap(microphone);
    EXPECT_NEAR(recordedSeconds(player), 2, 0.05) << "a brush of the button";

    player.fake.microphone.isConnected = false;
    record(player, 1000);
    EXPECT_NEAR(recordedSeconds(player), 2, 0.05) << "no microphone";
    player.fake.microphone.isConnected = true;

    // Writes to /dev/full fail for lack of space. New sound goes to testfile.new first, so the old
    // recording survives the failure.
    std::filesystem::create_symlink("/dev/full", player.stage.device.documents.pathOf("testfile.new"));
    record(player, 1000);
    EXPECT_NEAR(recordedSeconds(player), 2, 0.05) << "a full disk";

    player.down(microphone);
    player.wait(1000);
    EXPECT_NEAR(recordedSeconds(player), 2, 0.05) << "while recording";
    player.up(microphone);
    EXPECT_NEAR(recordedSeconds(player), 1, 0.05);
    // Play was tapped just once, before the attempts, yet the new recording loops by itself, and
    // only once.
    EXPECT_THAT(player.fake.looping(), ElementsAre("testfile"));
}

TEST(VoiceRecorder, ClosesTheMicrophoneHoweverTheHoldEnds)
{
    const std::map<std::string, std::function<void(Player&)>> endings{
        {"lifted", [](Player& player) { player.up(microphone); }},
        {"cancelled by another finger",
         [](Player& player) {
             player.down({100, 400}, 1);
         }},
        {"slid off and back",
         [](Player& player) {
             // Leaving the button ends the hold; coming back with the finger still down must not
             // open the microphone again.
             player.move({100, 400});
             player.move(microphone);
         }},
        {"scene left", [](Player& player) { player.back(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Player player(voiceScene);
        EXPECT_FALSE(player.fake.microphone.isOpen());
        player.down(microphone);
        player.wait(1000);
        EXPECT_TRUE(player.fake.microphone.isOpen());
        end(player);
        EXPECT_FALSE(player.fake.microphone.isOpen());
        // However the hold ended, the second recorded until then is kept.
        EXPECT_NEAR(recordedSeconds(player), 1, 0.05);
    }
}

} // namespace
} // namespace tests
