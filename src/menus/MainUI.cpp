#include "menus/MainUI.hpp"

#include "media/GameSound.hpp"

MainUI::MainUI()
{
    setName("MainUI");
    GameSound::StopBGSound();
    GameSound::PlayBGSound(GameSound::kMusicTitle, true);
}
