#pragma once
// The audio player: one music track and any number of sound effects.
//
// Paths are asset names under the resource root. Calls that do not apply
// (resuming music that is not paused, stopping an unknown sound) change
// nothing. A missing file is logged once per name and then played as
// silence. With recording on (the headless host turns it on) every call is
// appended to record(), applicable or not.

#include <string>
#include <vector>

namespace engine {

/// One recorded call; fields that do not apply keep their defaults.
struct AudioCall {
    std::string op;   //!< "preload", "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                      //!< "setMusicVolume", "playSound", "setSoundVolume", "stopSound",
                      //!< "stopSounds", "pauseSounds", "resumeSounds", "shutdown"
    std::string path; //!< preload, playMusic, playSound
    bool loop = false;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
    float volume = 0; //!< set*Volume (after clamping to 0..1)
    int id = 0;       //!< playSound (the returned id), stopSound
};

class Audio {
public:
    /// The one player, created on first use.
    [[nodiscard]] static Audio& shared();

    /// Loads a sound ahead of its first use (a no-op headless).
    void preload(const std::string& path);

    /// Replaces the current music; `loop` repeats it.
    void playMusic(const std::string& path, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// 0..1 (clamped).
    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const { return m_musicVolume; }

    /// Plays an effect; returns its id (> 0, never reused). The SDL backend
    /// ignores pitch; pan -1..1; gain 0..1.
    int playSound(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void setSoundVolume(float volume);
    [[nodiscard]] float soundVolume() const { return m_soundVolume; }
    void stopSound(int id);
    void stopSounds();
    void pauseSounds();
    void resumeSounds();

    /// Closes the player (repeatable); the next call reopens it.
    void shutdown();

    // --- State -----------------------------------------------------------------------
    [[nodiscard]] const std::string& musicPath() const { return m_musicPath; } //!< "" when stopped
    [[nodiscard]] bool musicPlaying() const { return !m_musicPath.empty() && !m_musicPaused; }
    [[nodiscard]] bool musicPaused() const { return m_musicPaused; }
    [[nodiscard]] bool musicLooping() const { return m_musicLoop; }
    [[nodiscard]] bool soundsPaused() const { return m_soundsPaused; }
    /// Ids of effects started and not stopped (headless effects never end by themselves).
    [[nodiscard]] const std::vector<int>& activeSounds() const { return m_sounds; }
    [[nodiscard]] bool isOpen() const { return m_open; }

    // --- Record ------------------------------------------------------------------------
    void setRecording(bool on) { m_recording = on; }
    [[nodiscard]] const std::vector<AudioCall>& record() const { return m_record; }
    void clearRecord() { m_record.clear(); }
    /// Back to a fresh player: state and record (recording stays as set).
    void reset();

private:
    Audio() = default;
    void note(AudioCall call);
    /// True if the file exists; logs a missing one once.
    bool present(const std::string& path);
    void open();

    std::string m_musicPath;
    bool m_musicLoop = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_soundVolume = 1;
    bool m_soundsPaused = false;
    bool m_open = false;
    bool m_recording = false;
    int m_nextId = 1;
    std::vector<int> m_sounds;
    std::vector<AudioCall> m_record;
};

} // namespace engine
