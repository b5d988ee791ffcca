// The mixer-backed audio player on SDL's dummy sound driver: real decoding
// and channels, no sound card.
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/backend/sdl2/SdlAudio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using engine::sdl2::SdlAudio;

namespace {

// A mono 16-bit PCM WAV of `seconds` of a 440 Hz tone.
void writeWav(const std::filesystem::path& path, double seconds)
{
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the value in the machine's own byte order, which fits WAV's little-endian
    // fields on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes, hence 36 of the 44 header bytes plus the data.
    // Half a second is 11025 samples, so 22050 data bytes and a size of 22086.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    // Format tag 1 is plain PCM; the 1 after it is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
}

class DummyAudio : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_dir = std::filesystem::temp_directory_path() / ("sdl2_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "res/sound");
        writeWav(m_dir / "res/sound/wartitle.mp3", 2.0);  // WAV data under an .mp3 name, as packaged
        writeWav(m_dir / "res/sound/shot.mp3", 0.5);
        engine::Files::setResourceRoot(m_dir.string());
        // The sink captures the fixture, so it must be taken out again before the fixture goes
        // away; TearDown does that.
        m_oldSink = engine::Log::setSink([this](engine::LogLevel, std::string_view, std::string_view text) {
            m_log.emplace_back(text);
        });
    }
    void TearDown() override
    {
        // The player stops first, while its sound files still exist and the sink can still take
        // its messages.
        m_audio.shutdown();
        engine::Log::setSink(m_oldSink);
        engine::Files::setResourceRoot("");
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
    // Constructed before SetUp picks the dummy driver, so that choice can only work if the device
    // is opened later, on use.
    SdlAudio m_audio;
    std::vector<std::string> m_log;
    engine::Log::Sink m_oldSink;
};

} // namespace

TEST_F(DummyAudio, MusicFromWavDataUnderAnMp3NamePausesAndResumes)
{
    m_audio.playMusic("res/sound/wartitle.mp3", true);
    ASSERT_TRUE(m_audio.isOpen());
    EXPECT_TRUE(m_audio.musicPlaying());
    m_audio.pauseMusic();
    EXPECT_FALSE(m_audio.musicPlaying());
    m_audio.resumeMusic();
    EXPECT_TRUE(m_audio.musicPlaying());
    // Volumes are clamped to 0..1, so 2.5 reads back as 1 and -1 as 0.
    m_audio.setMusicVolume(2.5f);
    EXPECT_EQ(m_audio.musicVolume(), 1.0f);
    m_audio.setMusicVolume(-1);
    EXPECT_EQ(m_audio.musicVolume(), 0.0f);
    m_audio.playMusic("res/sound/shot.mp3", false);  // replaces the track
    EXPECT_TRUE(m_audio.musicPlaying());
    m_audio.stopMusic();
    EXPECT_FALSE(m_audio.musicPlaying());
    // The streamed message is evaluated only on failure, so front() is not reached on an empty
    // log.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

TEST_F(DummyAudio, EffectsHaveIdsAndStopOneByOne)
{
    m_audio.preload("res/sound/shot.mp3");
    // Looping keeps the half-second effect alive, so the counts below do not depend on how fast
    // the test runs.
    const auto a = m_audio.playSound("res/sound/shot.mp3", true);
    const auto b = m_audio.playSound("res/sound/shot.mp3", true, 1.5f, -1.0f, 0.5f);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(m_audio.soundsPlaying(), 2);
    m_audio.stopSound(a);
    EXPECT_EQ(m_audio.soundsPlaying(), 1);
    m_audio.stopSound(a);  // already stopped: ignored
    m_audio.stopSound(0);
    EXPECT_EQ(m_audio.soundsPlaying(), 1);
    m_audio.pauseSounds();
    // A paused effect keeps its place but is not counted as playing.
    EXPECT_EQ(m_audio.soundsPlaying(), 0);
    m_audio.resumeSounds();
    EXPECT_EQ(m_audio.soundsPlaying(), 1);
    m_audio.stopSounds();
    EXPECT_EQ(m_audio.soundsPlaying(), 0);

    // The engine picks its own ids.
    EXPECT_EQ(m_audio.playSound("res/sound/shot.mp3", true, 1, 0, 1, 77), 77u);
    // An id chosen by the player must avoid ids the caller has in use, or stopping 77 would be
    // ambiguous.
    EXPECT_NE(m_audio.playSound("res/sound/shot.mp3", true), 77u);
    m_audio.stopSound(77);
    EXPECT_EQ(m_audio.soundsPlaying(), 1);
}

TEST_F(DummyAudio, ManyEffectsAtOnceGetMoreChannels)
{
    // SDL_mixer starts with 8 channels, so 40 looping effects succeed only if more are allocated
    // on the way.
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(m_audio.playSound("res/sound/shot.mp3", true), 0u);
    }
    EXPECT_EQ(m_audio.soundsPlaying(), 40);
}

TEST_F(DummyAudio, MissingFilesAreLoggedOnceAndPlayNothing)
{
    EXPECT_EQ(m_audio.playSound("res/sound/none.mp3"), 0u);
    EXPECT_EQ(m_audio.playSound("res/sound/none.mp3"), 0u);
    m_audio.playMusic("res/sound/nomusic.mp3", true);
    EXPECT_FALSE(m_audio.musicPlaying());
    // The second request for the missing effect adds no line: the failure is remembered per file.
    EXPECT_EQ(m_log.size(), 2u);  // one for the effect, one for the music
}

TEST_F(DummyAudio, ShutdownIsRepeatableAndALaterCallReopens)
{
    EXPECT_NE(m_audio.playSound("res/sound/shot.mp3", true), 0u);
    m_audio.shutdown();
    // A second shutdown finds nothing open and must do no harm.
    m_audio.shutdown();
    EXPECT_FALSE(m_audio.isOpen());
    EXPECT_EQ(m_audio.soundsPlaying(), 0);
    EXPECT_NE(m_audio.playSound("res/sound/shot.mp3"), 0u);
    EXPECT_TRUE(m_audio.isOpen());
}

TEST_F(DummyAudio, NoDeviceMeansSilenceAndOneLogLine)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // A separate player is needed, since it has to make its first attempt to open under the bad
    // driver name.
    SdlAudio silent;
    EXPECT_EQ(silent.playSound("res/sound/shot.mp3"), 0u);
    silent.playMusic("res/sound/wartitle.mp3", true);
    silent.pauseMusic();
    silent.setSoundVolume(0.5f);
    EXPECT_FALSE(silent.isOpen());
    EXPECT_FALSE(silent.musicPlaying());
    // Both play calls fail, yet the failed device is reported a single time.
    EXPECT_EQ(m_log.size(), 1u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
