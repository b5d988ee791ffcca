// Members of the pause menu and back key, the in-battle shop, the boss fight,
// team skills, item buttons, drops and pickups, touch controls, the tutorial
// and the result screens. Until those land here they do the least the rest of
// the battle relies on: the end of battle stops the fight and shows the
// result layer, a touch is claimed and remembered, and the others do nothing.

#include "battle/ShootingGame.hpp"

#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

bool ShootingGame::onTouchBegan(const engine::Touch& touch)
{
    touchStart[0] = touch.location().x;
    touchStart[1] = touch.location().y;
    return true;
}

void ShootingGame::onTouchMoved(const engine::Touch&) {}
void ShootingGame::onTouchEnded(const engine::Touch&) {}
void ShootingGame::onKeyReleased(engine::KeyCode) {}

void ShootingGame::initSprItem() {}
void ShootingGame::createChar(int) {}
void ShootingGame::initTutoBox() {}
void ShootingGame::funcStateTutoreal() { setTouchEnabled(true); }
void ShootingGame::initBoss() {}
void ShootingGame::initBossGun() {}
void ShootingGame::scheBossGun() {}
void ShootingGame::scheBossGunX() {}
void ShootingGame::scheBossCollision() { scheCollision(); }
void ShootingGame::comItemGo(float) {}
void ShootingGame::cashFunc() {}
void ShootingGame::funcItemEat() {}
void ShootingGame::initEctItem(int, engine::Node*) {}

void ShootingGame::removeNode(engine::Node* node)
{
    node->setVisible(false);
    node->removeFromParent();
}

void ShootingGame::funcEndGame(bool win)
{
    if (!win) {
        for (engine::ProgressBar* bar : {boostBar, timeBar, skillBar[0], skillBar[1], skillBar[2]}) {
            if (bar) {
                bar->pause();
            }
        }
    }
    if (resultLayer->isVisible()) {
        return;
    }
    stopUpdates();
    for (int i = 0; i < kRingSize; ++i) {
        if (enemyAlive[i]) {
            enemyAlive[i] = 0;
            if (engine::Sprite* enemy = enemyNode[i].get()) {
                enemy->setVisible(false);
                enemy->removeFromParent();
            }
            enemyNode[i].reset();
        }
    }
    resultLayer->setVisible(true);
    gunSprite->pause();
}
