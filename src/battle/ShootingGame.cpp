#include "battle/ShootingGame.hpp"

#include "media/GameSound.hpp"

ShootingGame::ShootingGame()
{
    setName("ShootingGame");
    GameSound::StopBGSound();
    GameSound::PlayBGSound(GameSound::kMusicBattle, true);
}
