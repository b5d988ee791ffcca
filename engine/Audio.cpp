/*
 * Keeps the player's state and forwards to the backend the calls that change something. Playback
 * calls go through note() before any early return, so the record also shows calls that had no
 * effect. State is updated for missing files too, which lets callers see the same music and sound
 * ids whether or not a file exists.
 */
#include "engine/Audio.hpp"

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/backend/Backend.hpp"

#include <algorithm>

namespace engine {

namespace {

AudioCall callOf(const char* op)
{
    AudioCall c;
    c.op = op;
    return c;
}

/// callOf(op, &AudioCall::field, value, ...): one record with those fields set.
template <class M, class V, class... Rest>
AudioCall callOf(const char* op, M AudioCall::*field, V value, Rest... rest)
{
    // Each step peels off one field and value pair and recurses on the rest, until the
    // one-argument overload supplies the defaults. The cast converts to the field's own type, as
    // the value's type is deduced separately.
    AudioCall c = callOf(op, rest...);
    c.*field = static_cast<M>(value);
    return c;
}

} // namespace

Audio& Audio::shared()
{
    static Audio* audio = new Audio; // outlives every other static user
    return *audio;
}

void Audio::note(AudioCall call)
{
    if (m_recording)
        m_record.push_back(std::move(call));
}

bool Audio::present(const std::string& path)
{
    if (Files::exists(path))
        return true;
    Assets::reportMissing(path, "sound");
    return false;
}

void Audio::open() { m_open = true; }

void Audio::preload(const std::string& path)
{
    note(callOf("preload", &AudioCall::path, path));
    open();
    if (present(path))
        Backend::current().audioPreload(Files::fullPath(path));
}

void Audio::playMusic(const std::string& path, bool loop)
{
    note(callOf("playMusic", &AudioCall::path, path, &AudioCall::loop, loop));
    open();
    // These are set before the file check, so a missing track still counts as playing. The backend
    // is then told to stop, or the previous track would go on sounding.
    m_musicPath = path;
    m_musicLoop = loop;
    m_musicPaused = false;
    if (present(path))
        Backend::current().audioPlayMusic(Files::fullPath(path), loop);
    else
        Backend::current().audioStopMusic();
}

void Audio::stopMusic()
{
    note(callOf("stopMusic"));
    // An empty path is the mark for no music; a second stop is recorded but does not reach the
    // backend.
    if (m_musicPath.empty())
        return;
    m_musicPath.clear();
    m_musicPaused = false;
    m_musicLoop = false;
    Backend::current().audioStopMusic();
}

void Audio::pauseMusic()
{
    note(callOf("pauseMusic"));
    if (m_musicPath.empty() || m_musicPaused)
        return;
    m_musicPaused = true;
    Backend::current().audioPauseMusic();
}

void Audio::resumeMusic()
{
    note(callOf("resumeMusic"));
    if (m_musicPath.empty() || !m_musicPaused)
        return;
    m_musicPaused = false;
    Backend::current().audioResumeMusic();
}

void Audio::setMusicVolume(float volume)
{
    // Clamping comes first so that the record, the stored volume and the backend agree: 1.5 is
    // noted, kept and sent as 1.
    const float v = std::clamp(volume, 0.0f, 1.0f);
    note(callOf("setMusicVolume", &AudioCall::volume, v));
    m_musicVolume = v;
    Backend::current().audioSetMusicVolume(v);
}

int Audio::playSound(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // The id is taken and listed even when the file is missing, so the caller can stop that sound
    // like any other. Pitch, pan and gain are passed on unclamped.
    const int id = m_nextId++;
    note(callOf("playSound", &AudioCall::path, path, &AudioCall::loop, loop, &AudioCall::pitch, pitch, &AudioCall::pan, pan, &AudioCall::gain, gain, &AudioCall::id, id));
    open();
    m_sounds.push_back(id);
    if (present(path))
        Backend::current().audioPlaySound(id, Files::fullPath(path), loop, pitch, pan, gain);
    return id;
}

void Audio::setSoundVolume(float volume)
{
    const float v = std::clamp(volume, 0.0f, 1.0f);
    note(callOf("setSoundVolume", &AudioCall::volume, v));
    m_soundVolume = v;
    Backend::current().audioSetSoundVolume(v);
}

void Audio::stopSound(int id)
{
    note(callOf("stopSound", &AudioCall::id, id));
    // An id leaves the list on its first stop, so stopping it twice reaches the backend once.
    auto it = std::find(m_sounds.begin(), m_sounds.end(), id);
    if (it == m_sounds.end())
        return;
    m_sounds.erase(it);
    Backend::current().audioStopSound(id);
}

void Audio::stopSounds()
{
    note(callOf("stopSounds"));
    if (m_sounds.empty())
        return;
    m_sounds.clear();
    Backend::current().audioStopSounds();
}

void Audio::pauseSounds()
{
    note(callOf("pauseSounds"));
    // The test is on the flag, not on the list: pausing with no sounds active still reaches the
    // backend.
    if (m_soundsPaused)
        return;
    m_soundsPaused = true;
    Backend::current().audioPauseSounds();
}

void Audio::resumeSounds()
{
    note(callOf("resumeSounds"));
    if (!m_soundsPaused)
        return;
    m_soundsPaused = false;
    Backend::current().audioResumeSounds();
}

void Audio::shutdown()
{
    note(callOf("shutdown"));
    if (!m_open)
        return;
    // Volumes, the record and m_nextId are kept, so ids do not repeat after the player is
    // reopened.
    m_open = false;
    m_musicPath.clear();
    m_musicPaused = false;
    m_musicLoop = false;
    m_soundsPaused = false;
    m_sounds.clear();
    Backend::current().audioShutdown();
}

void Audio::reset()
{
    // The assignment below overwrites every member, so the recording switch is saved across it.
    // The backend is not called.
    const bool recording = m_recording;
    *this = Audio();
    m_recording = recording;
}

} // namespace engine
