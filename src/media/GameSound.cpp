#include "media/GameSound.hpp"

#include <cstdio>
#include <string>

#include "data/GameFile.hpp"
#include "engine/Audio.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"

const char* const GameSound::cEffectSoundIdx[kSoundCount] = {
    "title",        // 0  effect: first touch on the title; money-up skill
    "cl",           // 1  effect: button click
    "attack",       // 2  effect: support and rapid fire
    "boom",         // 3  effect: hits and explosions
    "go",           // 4  effect: the go banner
    "ready",        // 5  effect: the ready banner; gift code accepted
    "boom1",        // 6  effect: an enemy at the end of its fall
    "itemget",      // 7  effect: item pickup; shop
    "hack",         // 8  effect: nuke skill, bomb item
    "fail",         // 9  effect: battle lost
    "win",          // 10 effect: battle won, nuke, bomb, boss hits
    "wartitle",     // 11 music: title and hub
    "watgame",      // 12 music: battle
    "itemplusing",  // 13 effect: damage-down and damage-up skills
    "Logo",         // 14 effect: the logo
    "itemupfil",    // 15 preloaded only
    "line",         // 16 effect: every skill activation
    "gamble_rot",   // 17 preloaded only
    "titleMenuMove", // 18 effect: hub menu and cursor moves
    "warning",      // 19 effect: refusals and shortages
    "magMoveGo",    // 20 effect: act and sub-menu changes
    "card",         // 21 effect: the shop's draw
    "hell",         // 22 effect: healing skill
    "startFire",    // 23 effect: the skill that hits every enemy
};

char GameSound::SoundDirectoryCopy[64] = {};

namespace {

bool soundOn() { return GameSound::settingOn(0); }
bool vibrationOn() { return GameSound::settingOn(1); }
bool validIndex(int i) { return i >= 0 && i < GameSound::kSoundCount; }

} // namespace

bool GameSound::settingOn(int k) { return (k == 0 || k == 1) && GameFile::callFile()->getSetup(k) == 1; }

const char* GameSound::SoundDirectory(const char* name)
{
    const int n = std::snprintf(SoundDirectoryCopy, sizeof SoundDirectoryCopy, "res/sound/%s.mp3", name);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof SoundDirectoryCopy) {
        SoundDirectoryCopy[0] = '\0';
        engine::Log::write(engine::LogLevel::Warn, "GameSound", "refused a sound name that does not fit the path");
    }
    return SoundDirectoryCopy;
}

const char* GameSound::entryPath(int i) { return SoundDirectory(cEffectSoundIdx[i]); }

void GameSound::SoundLoad()
{
    for (int i = 0; i < kSoundCount; ++i) {
        if (i == kMusicTitle || i == kMusicBattle)
            continue;
        engine::Audio::shared().preload(entryPath(i));
    }
}

void GameSound::PlayBGSound(int i, bool loop)
{
    if (!validIndex(i) || !soundOn())
        return;
    engine::Audio& audio = engine::Audio::shared();
    audio.setMusicVolume(1.0f);
    audio.playMusic(entryPath(i), loop);
}

void GameSound::PlaySoundBack(int i, bool loop) { PlayBGSound(i, loop); }

void GameSound::StopBGSound() { engine::Audio::shared().stopMusic(); }

void GameSound::StopSoundBack() { StopBGSound(); }

void GameSound::PlayFXSound(int i, bool loop)
{
    if (!validIndex(i) || !soundOn())
        return;
    engine::Audio& audio = engine::Audio::shared();
    audio.setSoundVolume(1.0f);
    audio.playSound(entryPath(i), loop, 1.0f, 0.0f, 1.0f);
}

void GameSound::PlaySoundEffect(int i, bool loop) { PlayFXSound(i, loop); }

void GameSound::PlayBoomSound(float /*x*/)
{
    engine::Audio::shared().playSound(entryPath(2), false, 1.0f, 0.0f, 1.0f);
}

void GameSound::StopFXSound() { engine::Audio::shared().stopSounds(); }

void GameSound::PlayVolume(float v) { engine::Audio::shared().setSoundVolume(v); }

void GameSound::VibratePlay(int ms)
{
    if (!vibrationOn())
        return;
    engine::Device::vibrate(ms * 0.001);
}
