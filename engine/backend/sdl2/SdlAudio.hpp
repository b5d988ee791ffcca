#pragma once
// Music and effects through SDL2_mixer: one music track, any number of
// effects on mixer channels (more are allocated when all are busy).
//
// The device opens on first use, so a run without sound never touches it;
// when it cannot open (no sound card, SDL_AUDIODRIVER=dummy missing) every
// call is a quiet no-op after one log line. Sound files are recognised by
// their content, not their name: the package's ".mp3" files may hold WAV data.
// Pitch is ignored (the mixer cannot resample one channel).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine::sdl2 {

class SdlAudio {
public:
    using SoundId = std::uint32_t;  //!< 0 = no sound

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Decodes an effect now so its first play does not stall a frame.
    void preload(const std::string& path);

    /// Replaces the music; `loop` repeats it forever.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// 0..1, clamped; kept for later tracks.
    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const { return m_musicVolume; }
    [[nodiscard]] bool musicPlaying() const;

    /// Plays an effect; pan -1 (left) .. 1 (right), gain 0..1 on top of the
    /// effect volume. `id` names it for stopSound (0: one is chosen). Returns
    /// its id, or 0 when it cannot play.
    SoundId playSound(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1,
                      SoundId id = 0);
    /// 0..1, clamped; applies to playing effects too.
    void setSoundVolume(float volume);
    [[nodiscard]] float soundVolume() const { return m_soundVolume; }
    /// Stops one effect; an id that finished (or whose channel was reused) is ignored.
    void stopSound(SoundId id);
    void stopSounds();
    void pauseSounds();
    void resumeSounds();
    /// Effects playing now.
    [[nodiscard]] int soundsPlaying() const;

    /// Closes the device and frees every sound; a later call reopens it.
    void shutdown();
    /// True when the device is open.
    [[nodiscard]] bool isOpen() const { return m_open; }

private:
    bool ensureOpen();
    Mix_Chunk* chunk(const std::string& path);
    int freeChannel();
    void applyChannelVolume(int channel);

    struct Channel {
        SoundId id = 0;
        float gain = 1;
    };

    bool m_open = false;
    bool m_failed = false;                    //!< opening failed: stay quiet
    std::map<std::string, Mix_Chunk*> m_chunks;  //!< decoded effects, owned; null = unreadable
    _Mix_Music* m_music = nullptr;             //!< current track, owned
    std::vector<Channel> m_channels;           //!< what each mixer channel plays
    SoundId m_nextId = 1;
    float m_musicVolume = 1;
    float m_soundVolume = 1;
};

} // namespace engine::sdl2
