/*
 * Plays one music track and many overlapping effects through SDL2_mixer. Calls that load or start
 * a sound go through ensureOpen(); the other controls reach the mixer only while it is open,
 * though volumes are stored either way and applied later. Decoded effects stay cached by path
 * until shutdown(). m_channels matches the mixer's channels index by index, so it has to be
 * resized whenever channels are allocated.
 */
#include "engine/backend/sdl2/SdlAudio.hpp"

#include "engine/backend/sdl2/AlsaErrors.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl2 {

namespace {

constexpr int kFirstChannels = 16;  // effects at once before more are allocated
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's integer range, whose maximum is 128: 0.5 becomes 64.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// NaN becomes silence here, before it can be stored and reach lround in mixVolume().
float clampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

} // namespace

SdlAudio::~SdlAudio() { shutdown(); }

bool SdlAudio::ensureOpen()
{
    if (m_open)
        return true;
    if (m_failed)
        return false;
    silenceAlsaErrors(); // a missing card is told in the line below
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        // The error text is read before SDL_QuitSubSystem, since later SDL calls may replace it.
        Log::write(LogLevel::Warn, "engine", std::string("audio: no sound device, playing silently (") +
                                                 SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Makes later calls return early without another log line, until shutdown() clears it.
        m_failed = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // real compressed files, if any; WAV needs nothing
    // The mixer marks a paused channel with the tick count of the pause: a
    // pause in SDL's very first millisecond would be tick 0, i.e. no pause.
    if (SDL_GetTicks() == 0)
        SDL_Delay(1);
    // Sized by what the mixer reports, not by what was asked for, so the indices agree.
    m_channels.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), {});
    Mix_VolumeMusic(mixVolume(m_musicVolume));
    m_open = true;
    return true;
}

void SdlAudio::shutdown()
{
    if (!m_open) {
        m_failed = false;  // a later call may try again
        return;
    }
    // Playback stops first, the sounds are freed while the mixer is still open, and only then is
    // it closed. The volumes and m_nextId are kept for a later reopening.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music)
        Mix_FreeMusic(m_music);
    m_music = nullptr;
    for (auto& [path, c] : m_chunks) {
        if (c)
            Mix_FreeChunk(c);
    }
    m_chunks.clear();
    m_channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_failed = false;
}

Mix_Chunk* SdlAudio::chunk(const std::string& path)
{
    // The entry found may be null for a file that failed before; it is not tried again until
    // shutdown() empties the cache.
    if (auto it = m_chunks.find(path); it != m_chunks.end())
        return it->second;
    Mix_Chunk* c = nullptr;
    // Decoded by content: Mix_LoadWAV_RW sniffs WAV, OGG, MP3 ... headers itself.
    if (SDL_RWops* rw = SDL_RWFromFile(Files::fullPath(path).c_str(), "rb"))
        c = Mix_LoadWAV_RW(rw, 1);
    if (!c)
        Log::write(LogLevel::Warn, "engine", "audio: cannot load effect '" + path + "': " + Mix_GetError());
    m_chunks.emplace(path, c);  // a failure is remembered: logged once
    return c;
}

void SdlAudio::preload(const std::string& path)
{
    if (ensureOpen())
        (void)chunk(path);
}

void SdlAudio::playMusic(const std::string& path, bool loop)
{
    if (!ensureOpen())
        return;
    Mix_HaltMusic();
    if (m_music)
        Mix_FreeMusic(m_music);
    // Cleared before loading, so a failed load leaves no freed pointer for the next playMusic() or
    // shutdown() to free again.
    m_music = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(Files::fullPath(path).c_str(), "rb"))
        m_music = Mix_LoadMUS_RW(rw, 1);  // by content, whatever the file's name says
    if (!m_music) {
        Log::write(LogLevel::Warn, "engine", "audio: cannot load music '" + path + "': " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixVolume(m_musicVolume));
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0)
        Log::write(LogLevel::Warn, "engine", std::string("audio: cannot play music: ") + Mix_GetError());
}

void SdlAudio::stopMusic()
{
    if (m_open)
        Mix_HaltMusic();
}

void SdlAudio::pauseMusic()
{
    if (m_open)
        Mix_PauseMusic();
}

void SdlAudio::resumeMusic()
{
    if (m_open)
        Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    if (m_open)
        Mix_VolumeMusic(mixVolume(m_musicVolume));
}

// Mix_PlayingMusic also reports a paused track, hence the second test.
bool SdlAudio::musicPlaying() const { return m_open && Mix_PlayingMusic() && !Mix_PausedMusic(); }

// Returns the first idle channel, or doubles the channels (16, 32, up to 256) and returns the
// first new one. A paused channel still counts as playing, so its effect is not overwritten. Gives
// -1 when no channel can be added.
int SdlAudio::freeChannel()
{
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i)))
            return static_cast<int>(i);
    }
    const int had = static_cast<int>(m_channels.size());
    if (had >= kMaxChannels)
        return -1;
    const int now = Mix_AllocateChannels(std::min(kMaxChannels, had * 2));
    m_channels.resize(static_cast<std::size_t>(now));
    return now > had ? had : -1;
}

void SdlAudio::applyChannelVolume(int channel)
{
    // Effect volume 0.5 and gain 0.5 multiply to 0.25, which is mixer volume 32.
    Mix_Volume(channel, mixVolume(m_soundVolume * m_channels[static_cast<std::size_t>(channel)].gain));
}

SdlAudio::SoundId SdlAudio::playSound(const std::string& path, bool loop, float /*pitch*/, float pan, float gain,
                                      SoundId id)
{
    if (!ensureOpen())
        return 0;
    // Looked up before a channel is sought, so an unreadable file never makes the channel count
    // grow.
    Mix_Chunk* c = chunk(path);
    if (!c)
        return 0;
    const int ch = freeChannel();
    if (ch < 0) {
        Log::write(LogLevel::Warn, "engine", "audio: every channel busy, effect dropped");
        return 0;
    }
    Channel& slot = m_channels[static_cast<std::size_t>(ch)];
    if (id == 0) {
        id = m_nextId++;
        // When the counter wraps round it skips 0, which means no sound.
        if (m_nextId == 0)
            m_nextId = 1;
    }
    // Overwrites the id of the effect that last used this channel, so stopping that old id cannot
    // cut off the new effect.
    slot.id = id;
    slot.gain = clampVolume(gain);
    // Volume and panning are set before playback starts; otherwise the effect could begin with the
    // channel's previous settings.
    applyChannelVolume(ch);
    // Pan: the far side fades out linearly, the near side stays full.
    const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    // Pan 0.5 gives left 128 and right 255; pan 0 leaves both at 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(ch, left, right);
    // The count here is of extra repeats, so 0 plays once, while Mix_PlayMusic above takes 1 for a
    // single play.
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        slot.id = 0;
        return 0;
    }
    return slot.id;
}

void SdlAudio::setSoundVolume(float volume)
{
    m_soundVolume = clampVolume(volume);
    if (!m_open)
        return;
    // The gain kept in each slot lets the volume be recomputed without losing the balance between
    // effects.
    for (std::size_t i = 0; i < m_channels.size(); ++i)
        applyChannelVolume(static_cast<int>(i));
}

void SdlAudio::stopSound(SoundId id)
{
    if (!m_open || id == 0)
        return;
    // The search goes on after a match, because a caller may have given several effects the same
    // id.
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        if (m_channels[i].id == id) {
            Mix_HaltChannel(static_cast<int>(i));
            m_channels[i].id = 0;
        }
    }
}

void SdlAudio::stopSounds()
{
    if (m_open)
        Mix_HaltChannel(-1);
}

void SdlAudio::pauseSounds()
{
    if (m_open)
        Mix_Pause(-1);
}

void SdlAudio::resumeSounds()
{
    if (m_open)
        Mix_Resume(-1);
}

// Mix_Playing counts paused channels too, so they are subtracted: 5 active with 2 paused gives 3.
int SdlAudio::soundsPlaying() const { return m_open ? Mix_Playing(-1) - Mix_Paused(-1) : 0; }

} // namespace engine::sdl2
