#pragma once
// The battle layer: one object per battle, built whole by its constructor and
// owned by its scene. It keeps every value of the fight in fixed tables: the
// 2,048-entry rings of missiles, enemies and dropped items, the 64 wave slots
// and the player's values. Every node of a ring entry carries the entry's
// index as its tag; the entry also keeps a checked handle to its node, so the
// per-frame passes reach a node in constant time, and an entry taken over by
// a new missile, enemy or item first retires the node it still holds.
//
// The battle's screen state is the set of visible layers (pause, shop,
// result, popup, boss warning); the per-frame step and the touch handlers
// decide what to do by which of them is visible.
//
// Sources, by topic:
//   ShootingGame.cpp         construction, values, layers, per-frame step, stage timer
//   ShootingGameHud.cpp      background, top bar, pause nodes, ready/go, combo, popup, toast
//   ShootingGameGun.cpp      player stats, the gun, card missiles, boost
//   ShootingGameEnemy.cpp    enemy creation, bottom line, collision, damage, kills
//   ShootingGameWaves.cpp    wave slots, dispatcher, spawner, wave-table forwards
//   ShootingGamePortrait.cpp the characters' portrait windows for the cards
//   ShootingGameControls.cpp touches, the back key and the pause menu
//   ShootingGameItems.cpp    button column, item operations, drops and pickups
//   ShootingGameSkills.cpp   team skills and the card volleys
//   ShootingGameBoss.cpp     boss warning, boss, launches, boss hits, formations
//   ShootingGameTutorial.cpp the training battle's guide and steps
//   ShootingGameResult.cpp   end of battle, result and game-over screens, shop, purchase

#include "app/PurchasePoll.hpp"
#include "battle/BattleControls.hpp"
#include "battle/BattleResult.hpp"
#include "battle/BattleRules.hpp"
#include "battle/SweepVolleys.hpp"
#include "battle/CollisionPass.hpp"
#include "battle/waves/WaveSlot.hpp"
#include "media/GameUtil.hpp"

#include "engine/KeyCode.hpp"
#include "engine/Layer.hpp"
#include "engine/NodeRef.hpp"
#include "engine/Rect.hpp"
#include "engine/Touch.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {
class ColorLayer;
class DigitLabel;
class KeyListener;
class Label;
class Node;
class ProgressBar;
class Sprite;
class TileMap;
class TouchListener;
} // namespace engine

namespace waves {
struct WaveTarget;
}

struct DummyInfo;

class ShootingGame : public engine::Layer {
public:
    /// Builds the whole battle from the selection in PublicValue and the save.
    ShootingGame();
    ~ShootingGame() override;

    // --- engine call-backs --------------------------------------------------
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onKeyReleased(engine::KeyCode code);

    // --- construction ---------------------------------------------------------
    void initValue();
    void initLayer();

    // --- HUD and start sequence ---------------------------------------------
    void initMenu();
    void initReady();
    void runReady();
    void callReadySound();
    void callReady();
    void callGo();
    void initSafeLine();
    void initPopupBG();
    void initPopupBox();
    void initPopupBtn();
    void initMsgBG();
    void initMsgText(const char* text);
    void initMissailInfo();

    // --- frame loop -------------------------------------------------------------
    void scheTime(float dt);
    void scheMagazine();

    // --- player stats -----------------------------------------------------------
    void initMyState();
    void initMyPower();
    void initMyHP();
    void initItemTimeUp();
    void initMyArmor();
    void initMyCritical();
    void initMyCriticalPower();
    void initMyPlayTime();
    void initComPowerDown();
    void initComMaxHpDown();
    void initComArmorDown();
    void initItemHackUp();
    void initItemHorizontalUp();
    void initItemVerticalUp();
    void initItemHpUp();

    // --- gun, missiles and boost ----------------------------------------------
    void initSprGun();
    void scheGun(float unused = 0.0f);
    void removeUserThis(engine::Node* missile);
    void callMissaleEnd();
    void callMissaleEnd1();
    void tbGun(engine::Vec2 point);
    /// The boost button was released while charged.
    void funcBoost();

    // --- enemies ----------------------------------------------------------------
    void funcComObject(int kind, float fallTime, float x, int level);
    void removeEndCom(engine::Node* enemy);
    void removeComThis(engine::Node* enemy);
    void removeEffect(engine::Node* effect);

    // --- collision and damage ---------------------------------------------------
    void scheCollision();
    bool funcComMissileDamage(int enemy, int missile, bool skillHit);
    bool funcComMissileDamageDummyHack(int enemy);
    void funcMyMissileEffect(int missile);
    void funcDummyHackHPUpdate();
    void callCombo();
    void callMyMissileEffect(engine::Node* node);

    // --- wave slots -------------------------------------------------------------
    void initStageCreate(int stageIndex);
    void funcComObjectDelay(float dt);
    void initStageCreate1(int stageIndex);
    void initStageCreate2(int stageIndex);
    void initDefSub0_0(int stageIndex);
    void initDefSub0_1(int stageIndex);
    void initDefSub1_0(int stageIndex);
    void initDefSub1_1(int stageIndex);
    void initDefSub2_0(int stageIndex);
    void initDefSub2_1(int stageIndex);
    void initAttackSub0_0(int stageIndex);
    void initAttackSub0_1(int stageIndex);
    void initAttackSub1_0(int stageIndex);
    void initAttackSub1_1(int stageIndex);
    void initReSub2_0(int stageIndex);
    void initReSub2_1(int stageIndex);
    // Stored tables of stageIndex 60..179; no mode calls them.
    void initStageCreate3(int stageIndex);
    void initStageCreate4(int stageIndex);
    void initStageCreate5(int stageIndex);
    void initStageCreate6(int stageIndex);
    // Stored tables of stageIndex 180..449 and the endless table (not dispatched).
    void initStageCreate7(int stageIndex);
    void initStageCreate8(int stageIndex);
    void initStageCreate9(int stageIndex);
    void initStageCreate10(int stageIndex);
    void initStageCreate11(int stageIndex);
    void initStageCreate12(int stageIndex);
    void initStageCreate13(int stageIndex);
    void initStageCreate14(int stageIndex);
    void initStageCreate15(int stageIndex);
    void initStageCreateEndless(int stageIndex);

    // --- pause menu, shop, boss, skills, items, drops, tutorial, result ----
    void initSprItem();
    void createChar(int n);
    void initTutoBox();
    void funcStateTutoreal();
    void initBoss();
    void initBossGun();
    void scheBossGun();
    void scheBossGunX();
    void scheBossCollision();
    void comItemGo(float dt);
    void cashFunc();
    void funcEndGame(bool win);
    void funcItemEat();
    void initEctItem(int kind, engine::Node* enemy);
    void removeNode(engine::Node* node);

    // --- pause menu and back key ------------------------------------------
    /// A touch ended at p while the pause menu is open.
    void tbMenu(engine::Vec2 p);
    /// Shows the pause menu over a running battle (nothing calls it).
    void funcMenuCall();

    // --- in-battle currency shop ------------------------------------------
    /// Posts the purchase of pack (2..9) and locks input until the answer.
    void cashStart(int pack);
    /// Credits pack and saves.
    void cashAdd(int pack);
    void cashEnd(int unused);
    void cashPopupEnd();
    void popupEnd(bool unused);
    void updateDoubleChangeNum();

    // --- boss fight ---------------------------------------------------------
    void callBoss();
    void initBossHP();
    void runGunMove(engine::Node* node);
    /// One missile hit on the boss; the sprite is not used.
    void attcakBoss(engine::Sprite* sprite, int missile);

    // --- team skills ----------------------------------------------------------
    void funcDummyHPUP();
    void funcSkillEffect0();
    void funcDummyHack();
    void funcDummyHorizontal();
    void funcDummyVertical();
    void funcDummyHackHpDown();
    void funcDummyPlayTimeDown();
    void funcSkillEffect5(float seconds);
    void funcDummyDiageDown();
    void funcDummyDiageUP();
    void funcDummyDiageUP1();
    void funcSkillEffect6(int variant);
    void funcDummyMissailStop();
    void funcDummyHackStop();
    void funcDummyGameMoneyUP();
    void initSkillName(int skillIdx);
    void delSkillName(engine::Node* node);
    void funcDummySilde();
    void funcRemoveAni(engine::Node* node);
    void funcDummyDiageUPEnd();
    void funcDummyGameMoneyUPEnd();

    // --- items and drops -----------------------------------------------------
    [[nodiscard]] int funcItemIdx(int slot) const;
    void funcItemSwitch(int slot, bool pickup);
    void funcItemTime(bool pickup);
    void funcItemHack(bool pickup);
    void funcItemHorizontal(bool pickup);
    void funcItemVertical(bool pickup);
    void funcItemTimeMinus();
    void funcItemHackBoom();
    void funcItemHorizontalAttack();
    void funcItemVerticalAttack();
    void funcItemHPUP();
    void aniItemBox(int slot);
    void aniTimeItem(float seconds, bool unused);
    void callTimeItem(engine::Node* node);
    void funcItemGogo(int i);
    void aniGetItem(int i);
    void removeItem(engine::Node* node);

    // --- formations -----------------------------------------------------------
    void funcComSkill();
    void callItemBox(engine::Node* node);

    // --- end of battle, result and game-over screens ---------------------------
    /// A touch ended at p on the result layer (no tutorial step).
    void tbResult(engine::Vec2 p);
    void callGetExp();
    void callGetExp1();
    void funcMission();
    void funcStageOpen();
    void openNext();
    /// n with thousands separators into buf; returns buf.
    template <std::size_t N>
    static char* funcNumber(int n, char (&buf)[N])
    {
        return GameUtil::funcNumber(n, buf, N);
    }

    // --- the battle's ring entries ------------------------------------------
    /// The node of a ring entry, or null once it is gone.
    [[nodiscard]] engine::Sprite* enemyNodeAt(int i) const;
    [[nodiscard]] engine::Sprite* missileNodeAt(int i) const;
    [[nodiscard]] engine::Sprite* dropNodeAt(int i) const;
    /// Hides and removes the node a ring entry still holds, then clears the
    /// handle. Whoever takes a ring entry calls it first and then stores the
    /// new node in the entry's handle, so no two live nodes share a tag.
    static void retire(engine::NodeRef<engine::Sprite>& handle);
    /// Every per-entry field of one ring entry back to empty, its handle
    /// cleared (the node itself is left alone: see retire). Taking an entry
    /// and freeing it both go through these, so a field added to a ring can
    /// never carry over from the entry's previous holder.
    void resetEnemyEntry(int i);
    void resetMissileEntry(int i);
    void resetDropEntry(int i);
    /// Retires and resets entry i for a new holder, and raises the ring's
    /// high-water mark over it.
    void takeEnemyEntry(int i);
    void takeMissileEntry(int i);
    void takeDropEntry(int i);
    /// One past the highest entry of each ring that may be live: the loops
    /// that run every frame stop there instead of at kRingSize.
    [[nodiscard]] int enemyTop() const { return enemyTop_; }
    [[nodiscard]] int missileTop() const { return missileTop_; }
    [[nodiscard]] int dropTop() const { return dropTop_; }
    /// Lowers a ring's mark past the free entries at its top (`held(k)`:
    /// entry k still holds something).
    template <class Held>
    static void lowerMark(std::int32_t& top, Held held)
    {
        while (top > 0 && !held(top - 1)) {
            --top;
        }
    }
    /// The portrait window of character c (0..29) in its pictures.
    [[nodiscard]] static engine::Rect portraitRect(int c);
    /// A team sum of a character stat, read from the save now.
    [[nodiscard]] float teamSum(float DummyInfo::*stat) const;

    // ==== members ==============================================================

    // The 12 layers, in declaration order; created enemy, missile, item, ui,
    // skillWarning, result, shop, ready, pause, bossWarning, tuto, popup.
    engine::Layer* readyLayer = nullptr;
    engine::Layer* uiLayer = nullptr;
    engine::Layer* pauseLayer = nullptr;
    engine::Layer* missileLayer = nullptr;
    engine::Layer* enemyLayer = nullptr;
    engine::Layer* itemLayer = nullptr;
    engine::Layer* skillWarningLayer = nullptr;
    engine::Layer* resultLayer = nullptr;
    engine::Layer* shopLayer = nullptr;
    engine::Layer* bossWarningLayer = nullptr;
    engine::Layer* tutoLayer = nullptr;
    engine::Layer* popupLayer = nullptr;

    // Node handles (non-owning; the tree owns the nodes). Null until built.
    engine::Sprite* bgSprite = nullptr;
    engine::TileMap* mapNode = nullptr;
    engine::Sprite* menuBtn = nullptr;
    engine::Sprite* readySprite = nullptr;
    engine::Sprite* goSprite = nullptr;
    engine::ColorLayer* pauseDim = nullptr;
    engine::Sprite* pauseFrame = nullptr;
    engine::Label* pauseTitle = nullptr;
    engine::Sprite* pauseBtn[3] = {};
    engine::Label* pauseBtnLabel[3] = {};
    engine::Sprite* pauseToggleIcon[2] = {};
    engine::Sprite* pauseSideArrow = nullptr;
    engine::Sprite* pauseToggleOff[2] = {};
    engine::Sprite* gunSprite = nullptr;
    engine::Sprite* muzzleSprite = nullptr;
    engine::Sprite* gunTilt[2] = {};
    engine::Sprite* gunHitBox[3] = {};
    engine::Sprite* sideGunSprite[5] = {};
    engine::Sprite* hpBarBG = nullptr;
    engine::Sprite* hpBar = nullptr;
    engine::Label* hpLabel = nullptr;
    engine::Sprite* topBarBG = nullptr;
    engine::Sprite* timeBarBG = nullptr;
    engine::ProgressBar* timeBar = nullptr;
    engine::Sprite* timeBarCursor = nullptr;
    engine::Sprite* timeIcon = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Sprite* bossHpBar = nullptr;
    engine::Sprite* bossHpCursor = nullptr;
    engine::Sprite* targetHpBar = nullptr;
    engine::Sprite* targetHpCursor = nullptr;
    engine::Sprite* targetHpIcon = nullptr;
    engine::Label* targetHpLabel = nullptr;
    engine::Sprite* skillPanel = nullptr;
    engine::Sprite* skillBtn[3] = {};
    engine::Sprite* skillIcon[3] = {};
    engine::ProgressBar* skillBar[3] = {};
    engine::Sprite* boostBtn = nullptr;
    engine::Sprite* boostArrow = nullptr;
    engine::ProgressBar* boostBar = nullptr;
    engine::Sprite* itemBtn[4] = {};
    engine::Sprite* itemIcon[4] = {};
    engine::Label* itemCntLabel[4] = {};
    engine::Sprite* comboSprite = nullptr;
    engine::DigitLabel* comboLabel = nullptr;
    engine::ColorLayer* resultDim = nullptr;
    engine::Sprite* resultBox = nullptr;
    engine::Label* resultTitle = nullptr;
    engine::Label* resultStage = nullptr;
    engine::Sprite* starFrame[3] = {};
    engine::Sprite* starFill[3] = {};
    engine::Label* expLabel = nullptr;
    engine::Label* moneyLabel = nullptr;
    engine::Sprite* retryBtn = nullptr;
    engine::Sprite* nextBtn = nullptr;
    engine::Sprite* exitBtn = nullptr;
    engine::Sprite* rewardBox[8] = {};
    engine::Sprite* rewardIcon[8] = {};
    engine::Label* rewardCntLabel[8] = {};
    engine::Sprite* goExitBtn = nullptr;
    engine::Label* goExitLabel = nullptr;
    engine::Sprite* goContinueBtn = nullptr;
    engine::Label* goContinueLabel = nullptr;
    engine::Label* goInfoLabel = nullptr;
    engine::Sprite* goQelIcon = nullptr;
    engine::Label* shopQelLabel = nullptr;
    engine::Label* shopTitle = nullptr;
    engine::Sprite* shopPackBox[10] = {};
    engine::Sprite* shopPackIcon[10] = {};
    engine::Label* shopPackName[10] = {};
    engine::Label* shopPackPrice[10] = {};
    engine::Label* shopPackGet[10] = {};
    engine::Sprite* shopCloseBtn = nullptr;
    engine::ColorLayer* nukeFlash = nullptr;
    engine::Sprite* nukeSprite = nullptr;
    engine::ColorLayer* warnFlash = nullptr;
    engine::ColorLayer* warnLine[4] = {};
    engine::Sprite* warnBanner[4] = {};
    engine::Sprite* warnBigText = nullptr;
    engine::Sprite* bossCore = nullptr;
    engine::Sprite* bossHull = nullptr;
    engine::Sprite* bossHull2 = nullptr;
    engine::Sprite* bossWing[2] = {};
    engine::Sprite* bossHpIcon = nullptr;
    engine::Label* bossHpLabel = nullptr;
    engine::Sprite* tutoChar = nullptr;
    engine::Sprite* tutoCostume = nullptr;
    engine::Sprite* tutoBox = nullptr;
    engine::Sprite* tutoSkipBtn = nullptr;
    engine::Label* tutoText = nullptr;
    engine::ColorLayer* tutoHighlight = nullptr;
    engine::Label* infoLabel = nullptr;
    engine::ColorLayer* popupDim = nullptr;
    engine::Sprite* popupBox = nullptr;
    engine::Sprite* popupBtn = nullptr;
    engine::Label* popupBtnLabel = nullptr;
    engine::Label* popupText = nullptr;

    // Battle values.
    std::int32_t stageIndex = 0;      //!< selects the wave table
    std::int32_t myPower = 0;         //!< player attack power
    float gunTimer = 0.0f;            //!< seconds since the last shot
    std::int32_t cashPackIdx = 0;     //!< pack of the pending in-battle purchase
    float myFireInterval = 0.0f;      //!< seconds between two shots
    std::int32_t myCritical = 0;      //!< critical chance, percent
    float myCriticalPower = 0.0f;     //!< a critical adds 0.1 x this x the damage
    float timeItemSec = 0.0f;         //!< seconds the time item takes off the timer
    std::int32_t skillMult = 1;       //!< skill damage multiplier
    std::int32_t sweepLevelH = 1;     //!< support-fire level
    std::int32_t sweepLevelV = 1;     //!< rapid-fire level
    std::int32_t healLevel = 1;       //!< heal pickup level
    std::int32_t myDropChance = 10;   //!< drop chance, percent
    std::int32_t myHP = 0;
    std::int32_t myMaxHP = 0;
    std::int32_t continueCnt = 1;     //!< continue price multiplier
    std::int32_t clearStar = 0;       //!< stars of a won battle
    std::int32_t moneyBonus = 0;
    std::int32_t moneyBase = 0;

    // Player missile ring.
    std::uint8_t missileAlive[kRingSize] = {};   //!< entry holds a flying missile
    std::uint8_t missileSweep[kRingSize] = {};   //!< support-fire card: does not follow the gun
    std::int32_t missileKind[kRingSize] = {};    //!< 0 for every missile the game fires
    std::uint8_t missileBonusH[kRingSize] = {};  //!< one-shot skill bonus (support fire)
    std::uint8_t missileBonusV[kRingSize] = {};  //!< one-shot skill bonus (rapid fire)
    std::int32_t missileElement[kRingSize] = {}; //!< element 0..2 of the shooter, -1 none
    std::int32_t missileShooter[kRingSize] = {}; //!< character that fired it, -1 none
    std::int32_t missileIdx = 0;                 //!< next entry to use

    std::int32_t enemyIdx = 0; //!< next enemy entry
    float playTime = 60.0f;    //!< stage timer, seconds

    // Wave data.
    WaveSlot waveSlots[kWaveSlotCount] = {};
    float slotTimers[kWaveSlotCount] = {};

    // Enemy ring.
    std::uint8_t enemyAlive[kRingSize] = {};
    std::int32_t enemyHP[kRingSize] = {};
    std::int32_t enemyMaxHP[kRingSize] = {};
    std::int32_t enemyAttack[kRingSize] = {}; //!< damage at the bottom line
    std::int32_t enemyArmor[kRingSize] = {};  //!< written at each creation
    float enemyFxScale[kRingSize] = {};       //!< explosion grows to 1 + this

    // Battle state.
    std::uint8_t winFlag = 0;
    float touchStart[2] = {0.0f, 0.0f};
    std::int32_t combo = 0;
    std::int32_t maxCombo = 0;
    std::int32_t comboSum = 0;
    std::int32_t formationIdx = 0;
    std::int32_t dropIdx = 0;
    std::int32_t dropKind[kRingSize] = {}; //!< dropped item kind, -1 none
    std::int32_t tutoFlag = -1;            //!< the save's tutorial value, then the tutorial step
    float gunOffsetNear = 9.25f;
    float gunOffsetFar = 21.25f;
    float sweepStep = 0.25f;
    float gunY = 100.0f;
    std::uint8_t bossFlag = 0;
    std::int32_t bossShotKind = 0;
    std::int32_t bossMaxHP = 0;
    std::int32_t bossArmor = 0;
    std::int32_t bossHP = 0;
    float bossFireInterval = 0.0f;
    float bossTimer = 0.0f;
    float formationTimer = 0.0f;
    std::uint8_t boostReady = 0;
    float expTarget = 0.0f;
    float expShown = 0.0f;
    float moneyTarget = 0.0f;
    float moneyShown = 0.0f;
    std::int32_t killCnt = 0;
    std::int32_t bossType = 0;
    std::int32_t rewardKind[8] = {};
    std::int32_t rewardCnt[8] = {};
    std::int32_t formTier = 0;
    std::int32_t teamIdx = 0;
    std::int32_t bettleMain = 0;  //!< 0 Defence, 1 Attack, 2 Rescue
    std::int32_t bettleSub = 0;
    std::int32_t bettleMag = 0;   //!< act, from 0
    std::int32_t bettleStage = 1; //!< stage, from 1
    std::uint8_t nucleusFlag = 0;
    std::uint8_t hackSpawned = 0;
    std::uint8_t shieldFlag = 0;
    std::uint8_t damageUpFlag = 0;
    std::int32_t propertyList[kWaveSlotCount] = {};

    // Kept beside the rings: each entry's node (checked handles, null once
    // the node is gone) and each enemy's element, set from its kind.
    engine::NodeRef<engine::Sprite> enemyNode[kRingSize];
    engine::NodeRef<engine::Sprite> missileNode[kRingSize];
    engine::NodeRef<engine::Sprite> dropNode[kRingSize];
    std::int32_t enemyProperty[kRingSize] = {}; //!< element of the enemy, set from its kind

private:
    struct CollisionHooks;

    [[nodiscard]] BattleSelection selection() const;
    [[nodiscard]] waves::WaveTarget waveTarget();
    void startBossPhase();
    void gunHitEnemy(int enemy);
    bool afterHit(int enemy, bool nukePath);
    void killEnemy(int enemy, bool nukePath);
    void runComboDisplay();
    void spawnExplosion(engine::Vec2 at, float scale);
    /// The explosion of spawnExplosion with a ring that follows it 0.2 s later.
    void spawnBlast(engine::Vec2 at, float scale);
    void setTextureWidth(engine::Sprite* bar, float width, float height);

    // Controls, pause and shop.
    [[nodiscard]] BattleScreen screen() const;
    void openPause();
    void pressItems(engine::Vec2 p);
    void pressSkills(engine::Vec2 p);
    void closeShopPanel(bool sound);
    void closePurchasePopup();
    void setInputEnabled(bool on);
    // Skills, items, volleys.
    void runSkill(int skillIdx);
    void runNukeFlash();
    void refreshHp();
    void refreshBossHp();
    /// The boss's HP becomes `hp`; at 0 the battle is won (once).
    void damageBoss(std::int32_t hp);
    /// The one way a battle ends won: the flag, then the result.
    void winBattle();
    /// One tick of a result screen count-up (experience, money).
    void countUp(engine::Label* label, const char* pattern, float& shown, float target);
    void refreshTimeBar();
    void holdEnemy(int i, float seconds);
    void fireVolley(Volley v);
    void makeCard(const CardFlight& flight, CardFlags flags);
    engine::Sprite* shieldSprite();
    // Tutorial.
    void tutoPreBattleTouch(engine::Vec2 p);
    void tutoResultTouch(engine::Vec2 p);
    void setHighlight(float x, float y, float w, float h);
    void removeHighlight();
    void endTutorial();
    // End of battle.
    void buildResultHeader();
    void buildResultFrame(bool withRewards);
    void buildGameOver();
    void buildShopPanel();
    void continueBattle();
    void exitToHub();
    void clearResultNodes();
    void startStage(StageStart started);

    engine::TouchListener* touchListener_ = nullptr; //!< the battle's own, off while a purchase is pending
    engine::KeyListener* keyListener_ = nullptr;
    PurchasePoll purchase_;                          //!< answers only the purchase this battle posted

    std::unique_ptr<CollisionPass> collision_;            //!< scratch of the collision pass
    std::int32_t enemyTop_ = 0;   //!< see enemyTop()
    std::int32_t missileTop_ = 0; //!< see missileTop()
    std::int32_t dropTop_ = 0;    //!< see dropTop()
    std::unique_ptr<CollisionBox[]> enemyBoxes_;          //!< boxes of live enemies, per pass
    std::unique_ptr<CollisionBox[]> missileBoxes_;        //!< boxes of live missiles, per pass
};

// Example: a battle is started by storing the selection and switching to state 3.
//   PublicValue::callValue()->setBettleStageInfo(0, 0, act, stage);
//   sceneSwitch(3, false);   // builds a ShootingGame; ready/go, then the fight
