// The stored wave tables of stageIndex 180..449 and the endless table. The
// dispatcher reaches none of them; they forward like the fixed tables do.

#include "battle/ShootingGame.hpp"

#include "battle/waves/StoredWaves180.hpp"
#include "battle/waves/WaveTarget.hpp"

void ShootingGame::initStageCreate7(int i) { waves::initStageCreate7(waveTarget(), i); }
void ShootingGame::initStageCreate8(int i) { waves::initStageCreate8(waveTarget(), i); }
void ShootingGame::initStageCreate9(int i) { waves::initStageCreate9(waveTarget(), i); }
void ShootingGame::initStageCreate10(int i) { waves::initStageCreate10(waveTarget(), i); }
void ShootingGame::initStageCreate11(int i) { waves::initStageCreate11(waveTarget(), i); }
void ShootingGame::initStageCreate12(int i) { waves::initStageCreate12(waveTarget(), i); }
void ShootingGame::initStageCreate13(int i) { waves::initStageCreate13(waveTarget(), i); }
void ShootingGame::initStageCreate14(int i) { waves::initStageCreate14(waveTarget(), i); }
void ShootingGame::initStageCreate15(int i) { waves::initStageCreate15(waveTarget(), i); }

// Endless mode has no table: nothing is read, written or fetched.
void ShootingGame::initStageCreateEndless(int /*stageIndex*/) {}
