// The stored wave tables of stageIndex 60..179: members of the battle layer
// that no mode calls (initStageCreate never reaches them).

#include "battle/ShootingGame.hpp"

#include "battle/waves/StoredWaves60.hpp"

void ShootingGame::initStageCreate3(int i) { waves::initStageCreate3(waveTarget(), i); }
void ShootingGame::initStageCreate4(int i) { waves::initStageCreate4(waveTarget(), i); }
void ShootingGame::initStageCreate5(int i) { waves::initStageCreate5(waveTarget(), i); }
void ShootingGame::initStageCreate6(int i) { waves::initStageCreate6(waveTarget(), i); }
