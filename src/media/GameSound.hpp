#pragma once
// Background music, sound effects and vibration for the whole game. Sounds
// are named by their index in one table of 24 names (file
// res/sound/<name>.mp3); the play calls honour the player's sound setting
// (save setup slot 0) and VibratePlay the vibration setting (slot 1): 1 is on,
// anything else off. Stopping works whatever the settings.
//
// Entries 11 ("wartitle", title and hub) and 12 ("watgame", battle) are the
// two music tracks, always played looping; every other entry is an effect.
// An index outside 0..23 is ignored.
//
//     GameSound::PlayBGSound(Sound::MusicTitle, true);
//     GameSound::PlayFXSound(Sound::Click, false);

#include <cstddef>

/// Names of the sound table's entries, in table order; pass them where an
/// entry index is asked for.
namespace Sound {
enum Id : int {
    Title,         //!< first touch on the title; money-up skill
    Click,         //!< button click
    Attack,        //!< support and rapid fire
    Boom,          //!< hits and explosions
    Go,            //!< the go banner
    Ready,         //!< the ready banner; gift code accepted
    Boom1,         //!< an enemy at the end of its fall
    ItemGet,       //!< item pickup; shop
    Hack,          //!< nuke skill, bomb item
    Fail,          //!< battle lost
    Win,           //!< battle won, nuke, bomb, boss hits
    MusicTitle,    //!< music: title and hub
    MusicBattle,   //!< music: battle
    ItemPlusing,   //!< damage-down and damage-up skills
    Logo,          //!< the logo
    ItemUpFil,     //!< preloaded only
    Line,          //!< every skill activation
    GambleRot,     //!< preloaded only
    TitleMenuMove, //!< hub menu and cursor moves
    Warning,       //!< refusals and shortages
    MagMoveGo,     //!< act and sub-menu changes
    Card,          //!< the shop's draw
    Hell,          //!< healing skill
    StartFire,     //!< the skill that hits every enemy
    Count
};
} // namespace Sound

class GameSound {
public:
    GameSound() = delete;

    static constexpr int kSoundCount = 24;
    static_assert(Sound::Count == kSoundCount, "one name per table entry");
    static constexpr int kMusicTitle = Sound::MusicTitle; //!< "wartitle"
    static constexpr int kMusicBattle = Sound::MusicBattle; //!< "watgame"

    /// The sound table, in index order.
    static const char* const cEffectSoundIdx[kSoundCount];

    /// Every play call formats its path here right before handing it to the
    /// audio player, which copies it. 64 bytes; the longest path is 27.
    static char SoundDirectoryCopy[64];

    /// Preloads the 22 effects (every entry but the two music tracks) in index order.
    static void SoundLoad();
    /// Formats res/sound/<name>.mp3 into the path buffer and returns it; a
    /// name that does not fit is refused (logged) and gives "".
    static const char* SoundDirectory(const char* name);

    /// With sound on: music volume 1.0, then entry i as the music (replacing any).
    static void PlayBGSound(int i, bool loop);
    static void PlaySoundBack(int i, bool loop);
    static void StopBGSound();
    static void StopSoundBack();

    /// With sound on: effects volume 1.0, then entry i as an effect at pitch
    /// 1.0, pan 0.0, gain 1.0.
    static void PlayFXSound(int i, bool loop);
    static void PlaySoundEffect(int i, bool loop);
    /// Entry 2 once, whatever the setting and without touching the volume.
    static void PlayBoomSound(float x);
    static void StopFXSound();
    /// Effects volume, 0.0..1.0.
    static void PlayVolume(float v);

    /// Whether switch `k` (0 sound, 1 vibration) of the save's setup is on:
    /// only the value 1 is; anything else an edited save holds reads as off.
    [[nodiscard]] static bool settingOn(int k);

    /// With vibration on: vibrates for ms milliseconds.
    static void VibratePlay(int ms);

private:
    static const char* entryPath(int i);
};
