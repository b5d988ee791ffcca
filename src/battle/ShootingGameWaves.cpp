// Wave slots: the dispatcher that fills the 64 slots once per battle from the
// wave tables of the battle's mode, and the spawner that turns each slot's
// elapsed period into an enemy during the normal phase.

#include "battle/ShootingGame.hpp"

#include "battle/WaveSpawner.hpp"
#include "battle/waves/FixedWaves.hpp"
#include "battle/waves/RandomWaves.hpp"
#include "battle/waves/WaveTarget.hpp"
#include "data/PublicValue.hpp"

waves::WaveTarget ShootingGame::waveTarget() { return {waveSlots, propertyList, bettleMag, bettleStage}; }

void ShootingGame::initStageCreate(int index)
{
    WaveSpawner::resetSlots(waveSlots);
    for (std::int32_t& kind : propertyList) {
        kind = -1;
    }
    PublicValue::callValue()->getProperty(bettleMain, bettleSub, bettleMag, bettleStage, propertyList);
    bossShotKind = bettleMain % 3;
    // Each fixed pair splits the stage indices; only the one whose range holds
    // the index writes. The Nucleus sub-mode has no table: its slots stay off.
    if (bettleMain == BM_DEFENCE && bettleSub == 0) {
        initStageCreate1(index);
        initStageCreate2(index);
    } else if (bettleMain == BM_DEFENCE && bettleSub == 1) {
        initDefSub1_0(index);
        initDefSub1_1(index);
    } else if (bettleMain == BM_ATTACK && bettleSub == 0) {
        initAttackSub0_0(index);
        initAttackSub0_1(index);
    } else if (bettleMain == BM_ATTACK && bettleSub == 1) {
        initAttackSub1_0(index);
    } else if (bettleMain == BM_RESCUE && bettleSub == 0) {
        initReSub2_0(index);
    } else if (bettleMain == BM_RESCUE && bettleSub == 1) {
        initReSub2_1(index);
    }
}

void ShootingGame::funcComObjectDelay(float dt)
{
    WaveSpawner::step(waveSlots, slotTimers, dt,
                      [this](const WaveSlot& slot) { funcComObject(slot.kind, slot.fallTime, slot.x, slot.level); });
}

void ShootingGame::initStageCreate1(int i) { waves::initStageCreate1(waveTarget(), i); }
void ShootingGame::initStageCreate2(int i) { waves::initStageCreate2(waveTarget(), i); }
void ShootingGame::initDefSub0_0(int i) { waves::initDefSub0_0(waveTarget(), i); }
void ShootingGame::initDefSub0_1(int i) { waves::initDefSub0_1(waveTarget(), i); }
void ShootingGame::initDefSub1_0(int i) { waves::initDefSub1_0(waveTarget(), i); }
void ShootingGame::initDefSub1_1(int i) { waves::initDefSub1_1(waveTarget(), i); }
void ShootingGame::initDefSub2_0(int i) { waves::initDefSub2_0(waveTarget(), i); }
void ShootingGame::initDefSub2_1(int i) { waves::initDefSub2_1(waveTarget(), i); }
void ShootingGame::initAttackSub0_0(int i) { waves::initAttackSub0_0(waveTarget(), i); }
void ShootingGame::initAttackSub0_1(int i) { waves::initAttackSub0_1(waveTarget(), i); }
void ShootingGame::initAttackSub1_0(int i) { waves::initAttackSub1_0(waveTarget(), i); }
void ShootingGame::initAttackSub1_1(int i) { waves::initAttackSub1_1(waveTarget(), i); }
void ShootingGame::initReSub2_0(int i) { waves::initReSub2_0(waveTarget(), i); }
void ShootingGame::initReSub2_1(int i) { waves::initReSub2_1(waveTarget(), i); }
