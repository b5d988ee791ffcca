/*
 * Checks sound and vibration by reading back what the host recorded, not by playing anything. A
 * test sets the stored setting, clears the audio record, calls the helpers and compares the
 * operations in order. The record has to be cleared after any direct volume change, because such
 * changes may be recorded too and would shift the indexes. Effects and music share one table of
 * paths, addressed by number.
 */
#include "app/GameHostFixture.hpp"

#include <string>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Device.hpp"
#include "media/GameSound.hpp"

namespace {

// The helpers are protected because googletest derives a class from the fixture for each test.
class GameSoundTest : public apptest::GameHost {
protected:
    // Slot 0 of the setup holds the sound setting and slot 1 the vibration setting; mixing them up
    // would switch the wrong feature.
    void setSound(int v) { GameFile::callFile()->setSetup(0, v); }
    void setVibration(int v) { GameFile::callFile()->setSetup(1, v); }
    [[nodiscard]] const std::vector<engine::AudioCall>& calls() const { return host->audioRecord(); }
};

} // namespace

TEST_F(GameSoundTest, SoundLoadPreloadsTheTwentyTwoEffectsInIndexOrder)
{
    engine::Audio::shared().clearRecord();
    GameSound::SoundLoad();
    std::vector<std::string> paths;
    for (const auto& c : calls()) {
        ASSERT_EQ(c.op, "preload");
        paths.push_back(c.path);
    }
    // The table has 24 entries and the two music tracks are left out, which leaves 22. From
    // position 11 on, a preload position is therefore two behind its table index: position 11
    // holds entry 13.
    ASSERT_EQ(paths.size(), 22u);
    EXPECT_EQ(paths.front(), "res/sound/title.mp3");
    EXPECT_EQ(paths[10], "res/sound/win.mp3");
    EXPECT_EQ(paths[11], "res/sound/itemplusing.mp3") << "11 wartitle and 12 watgame are music";
    EXPECT_EQ(paths.back(), "res/sound/startFire.mp3");
    for (const auto& p : paths)
        EXPECT_TRUE(p != "res/sound/wartitle.mp3" && p != "res/sound/watgame.mp3") << p;
}

TEST_F(GameSoundTest, PlayCallsAreGatedBySoundSettingOneStopsAreNot)
{
    const struct {
        int setting;
        bool plays;
    } rows[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        setSound(row.setting);
        // 0.3 differs from the 1.0 that playing sets, so the checks below can tell whether a muted
        // call touched the volume.
        engine::Audio::shared().setMusicVolume(0.3f);
        engine::Audio::shared().setSoundVolume(0.3f);
        engine::Audio::shared().clearRecord();

        GameSound::PlayBGSound(11, true);
        GameSound::PlaySoundBack(12, true);
        GameSound::PlayFXSound(1, false);
        GameSound::PlaySoundEffect(14, false);
        if (row.plays) {
            // Four calls record two operations each, the volume first and the playback second, so
            // playbacks sit at the odd indexes.
            ASSERT_EQ(calls().size(), 8u);
            EXPECT_EQ(calls()[0].op, "setMusicVolume");
            EXPECT_FLOAT_EQ(calls()[0].volume, 1.0f);
            EXPECT_EQ(calls()[1].op, "playMusic");
            EXPECT_EQ(calls()[1].path, "res/sound/wartitle.mp3");
            EXPECT_TRUE(calls()[1].loop);
            EXPECT_EQ(calls()[3].path, "res/sound/watgame.mp3");
            EXPECT_EQ(calls()[4].op, "setSoundVolume");
            EXPECT_FLOAT_EQ(calls()[4].volume, 1.0f);
            EXPECT_EQ(calls()[5].op, "playSound");
            EXPECT_EQ(calls()[5].path, "res/sound/cl.mp3");
            EXPECT_FALSE(calls()[5].loop);
            EXPECT_FLOAT_EQ(calls()[5].pitch, 1.0f);
            EXPECT_FLOAT_EQ(calls()[5].pan, 0.0f);
            EXPECT_FLOAT_EQ(calls()[5].gain, 1.0f);
            EXPECT_EQ(calls()[7].path, "res/sound/Logo.mp3");
        } else {
            EXPECT_TRUE(calls().empty()) << "neither volume nor playback changes";
            EXPECT_FLOAT_EQ(engine::Audio::shared().musicVolume(), 0.3f);
        }

        // The stops are repeated for each setting, because music already running must still be
        // stoppable after the sound was switched off.
        engine::Audio::shared().clearRecord();
        GameSound::StopBGSound();
        GameSound::StopSoundBack();
        ASSERT_EQ(calls().size(), 2u);
        EXPECT_EQ(calls()[0].op, "stopMusic");
        EXPECT_EQ(calls()[1].op, "stopMusic");
    }
}

TEST_F(GameSoundTest, UncalledHelpersDoWhatTheirNamesSay)
{
    engine::Audio::shared().clearRecord();
    GameSound::PlayBoomSound(123.0f);
    GameSound::PlayVolume(0.25f);
    GameSound::StopFXSound();
    // Three calls leave three records, so unlike the play functions above PlayBoomSound sets no
    // volume first.
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].op, "playSound");
    EXPECT_EQ(calls()[0].path, "res/sound/attack.mp3");
    EXPECT_EQ(calls()[1].op, "setSoundVolume");
    EXPECT_FLOAT_EQ(calls()[1].volume, 0.25f);
    EXPECT_EQ(calls()[2].op, "stopSounds");

    EXPECT_STREQ(GameSound::SoundDirectory("hell"), "res/sound/hell.mp3");
    // This compares addresses. The result points into one shared buffer, so the next call
    // overwrites it and a caller has to use or copy the text before that.
    EXPECT_EQ(GameSound::SoundDirectory("hell"), GameSound::SoundDirectoryCopy);
    EXPECT_STREQ(GameSound::SoundDirectory(std::string(60, 'n').c_str()), "") << "refused, never overflowed";
}

TEST_F(GameSoundTest, IndexesOutsideTheTableAreIgnored)
{
    // Sound must be on here; with it off the record would stay empty for any index and the test
    // would prove nothing.
    setSound(1);
    engine::Audio::shared().clearRecord();
    // -1 and 24 are the direct neighbours of the valid range 0..23.
    for (int bad : {-1, 24, 1000}) {
        GameSound::PlayBGSound(bad, true);
        GameSound::PlayFXSound(bad, false);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(GameSoundTest, VibrationFollowsItsSettingInSeconds)
{
    setVibration(1);
    GameSound::VibratePlay(500);
    setVibration(0);
    GameSound::VibratePlay(700);
    setVibration(1);
    GameSound::VibratePlay(30);
    // The helper takes milliseconds and the host receives seconds, so 500 arrives as 0.5. The 700
    // in the middle was dropped by the setting and not kept for later.
    ASSERT_EQ(host->vibrations().size(), 2u);
    EXPECT_DOUBLE_EQ(host->vibrations()[0], 0.5);
    EXPECT_DOUBLE_EQ(host->vibrations()[1], 0.03);
}
