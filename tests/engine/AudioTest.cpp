// The audio player's record and state, and vibration.

#include "engine/Audio.hpp"
#include "engine/Device.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::EngineTest;

class AudioPlayer : public EngineTest {};

TEST_F(AudioPlayer, RecordsEveryCallAndKeepsTheState)
{
    // One byte is enough: the headless host plays nothing, and the files only have to exist so
    // that no missing sound is logged.
    writeAsset("res/sound/bgm.mp3", "x");
    writeAsset("res/sound/hit.mp3", "x");
    Audio& a = Audio::shared();
    a.playMusic("res/sound/bgm.mp3", true);
    a.pauseMusic();
    a.pauseMusic(); // does not apply: state unchanged, still recorded
    EXPECT_TRUE(a.musicPaused());
    a.resumeMusic();
    // Above the range on purpose: the record below shows the volume clamped from 1.5 to 1.0.
    a.setMusicVolume(1.5f);
    const int id = a.playSound("res/sound/hit.mp3", false, 1.2f, -0.5f, 0.7f);
    const int id2 = a.playSound("res/sound/hit.mp3");
    EXPECT_NE(id, id2);
    a.stopSound(id);
    // An unknown id is recorded like any other call but stops nothing, so id2 stays active.
    a.stopSound(999);
    EXPECT_EQ(a.activeSounds(), std::vector<int>{id2});
    a.pauseSounds();
    EXPECT_TRUE(a.soundsPaused());
    a.stopSounds();
    a.stopMusic();
    EXPECT_FALSE(a.musicPlaying());

    const auto& r = host.audioRecord();
    // Twelve calls, twelve records, in call order: the ignored second pause is at index 2 and the
    // stop of id 999 at index 8.
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0].op, "playMusic");
    EXPECT_EQ(r[0].path, "res/sound/bgm.mp3");
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[2].op, "pauseMusic");
    EXPECT_EQ(r[4].op, "setMusicVolume");
    EXPECT_EQ(r[4].volume, 1.0f);
    EXPECT_EQ(r[5].op, "playSound");
    EXPECT_EQ(r[5].pitch, 1.2f);
    EXPECT_EQ(r[5].pan, -0.5f);
    EXPECT_EQ(r[5].gain, 0.7f);
    EXPECT_EQ(r[5].id, id);
    EXPECT_EQ(r[11].op, "stopMusic");
    EXPECT_EQ(host.logCount("missing sound"), 0);
}

TEST_F(AudioPlayer, MissingFilesLogOnceAndShutdownIsRepeatable)
{
    Audio& a = Audio::shared();
    // Three different calls name the same missing file, yet it is logged once. The music path is
    // still remembered although there is nothing to play.
    a.preload("res/sound/none.mp3");
    a.playSound("res/sound/none.mp3");
    a.playMusic("res/sound/none.mp3");
    EXPECT_EQ(host.logCount("missing sound: res/sound/none.mp3"), 1);
    EXPECT_EQ(a.musicPath(), "res/sound/none.mp3");
    a.shutdown();
    // The second call finds the player already closed and must do no harm.
    a.shutdown();
    EXPECT_FALSE(a.isOpen());
    EXPECT_EQ(a.musicPath(), "");
    a.playSound("res/sound/none.mp3");
    EXPECT_TRUE(a.isOpen()); // a later call recreates the player
}

TEST_F(AudioPlayer, VibrationsAreRecorded)
{
    Device::vibrate(0.5);
    Device::vibrate(0.25);
    // Durations are kept in call order, and both are exact in binary, so plain equality works.
    EXPECT_EQ(host.vibrations(), (std::vector<double>{0.5, 0.25}));
}
