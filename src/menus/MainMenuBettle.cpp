// The battle lobby. Index:
//   construction: layers, listeners, sub-mode buttons, act fly-outs, lists,
//                 procurement panel, team-select page, review check
//   modes, sub-modes and the fly-out
//   touch and back key
//   lists: stage rows and team rows
//   team select and the battle start
//   procurement
//   popup answers
#include "menus/MainMenuBettle.hpp"

#include "menus/BattleStart.hpp"
#include "menus/HubRules.hpp"
#include "menus/LobbyRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/Procurement.hpp"
#include "menus/ReviewRequest.hpp"
#include "menus/StageUnitIcon.hpp"

#include "app/SceneSwitch.hpp"
#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "text/MainMenuBettleDate.hpp"
#include "text/MainMenuBettleText.hpp"
#include "text/MainUIText.hpp"

#include "engine/Actions.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"

#include <cstdio>
#include <string>

using engine::Vec2;
using G = MenuGraphics;

namespace {


constexpr float kFlyOpenSeconds = 0.2f;
constexpr float kFlyCloseSeconds = 0.1f;

constexpr engine::Size kStageListSize{476, 571};
constexpr engine::Size kStageRowSize{476, 96};
constexpr engine::Size kTeamListSize{347, 97};
constexpr engine::Size kTeamRowSize{350, 97};
// Placing a list and reading its page back must use the same width. An offset of -347, which is
// team 1 here, would be read with width 350 as page 0, because that page reaches down to -350.
constexpr float kTeamSelectPage = 347.0f; //!< team t of the team-select list sits at -347 t
constexpr float kProcurePage = 350.0f;    //!< team t of the procurement list sits at -350 t

constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};

// Tags of the stage and team rows' elements; a reused row drops 0..23.
enum RowTag {
    kTagBox = 0,
    kTagModeIcon = 1,
    kTagCount = 2,
    kTagStarText = 4,
    // Elements that come in threes take this tag and the next two: stars 5 to 7, member boxes 12
    // to 14, portraits 16 to 18 and run badges 19 to 21. A new tag must stay clear of those
    // numbers too.
    kTagStar0 = 5,
    kTagStageNumber = 8,
    kTagTeamLabel = 9,
    // The same number as the team label: a cell is filled either as a stage row or as a team row,
    // so the two do not meet.
    kTagTitle = 9,
    kTagUnitIcon = 10,
    kTagLock = 11,
    kTagMemberBox = 12,
    kTagPortrait = 16,
    kTagIng = 19,
    kTagKeyCost = 22,
    kTagKeyIcon = 23,
    // removeCell() stops at this tag. An element with a higher one would stay on a reused cell and
    // show through the next row, so this value has to grow with the list.
    kTagLast = 23,
};

/// Acts of each sub-mode's fly-out: Defence 6, 5, 3; Attack 4, 3, 2.
constexpr int kActCount[2][3] = {{6, 5, 3}, {4, 3, 2}};

/// Reward icon scale by kind.
constexpr float kGiftScale[15] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.8f,
                                  0.6f, 0.6f, 0.5f, 1.0f, 0.7f};

Vec2 pt(const TablePoint& p) { return {p.x, p.y}; }

/// The arrays of act buttons are built for the fly-out modes only.
bool flyOutIndex(int mode, int sub)
{
    return mode >= 0 && mode < MainMenuBettle::kFlyModes && sub >= 0 && sub < MainMenuBettle::kSubs;
}

// `mode` indexes the array unchecked and must be 0..3; the caller appends the sub-mode's number to
// complete the picture name.
const char* subIconBase(int mode)
{
    static const char* const kBases[4] = {
        "mainUI/menuBattle/subMenuIcon/iconDef", "mainUI/menuBattle/subMenuIcon/iconAttack",
        "mainUI/menuBattle/subMenuIcon/iconRescue", "mainUI/menuBattle/subMenuIcon/iconProcure"};
    return kBases[mode];
}

// Three entries only: procurement has no stage rows, so `mode` must be 0..2 here.
const char* rowIconBase(int mode)
{
    static const char* const kBases[3] = {"mainUI/menuBattle/scrollMenuIcon/iconDef",
                                          "mainUI/menuBattle/scrollMenuIcon/iconAttack",
                                          "mainUI/menuBattle/scrollMenuIcon/iconRescue"};
    return kBases[mode];
}

} // namespace

// Hands out a reference to one static function, so another action can be put in place of the scene
// switch. It may also be set empty; teTeamSelect() tests for that before the call.
std::function<void()>& MainMenuBettle::enterBattle()
{
    static std::function<void()> enter = [] { sceneSwitch(GS_SHOOTING, false); };
    return enter;
}

// --- construction ---------------------------------------------------------------------

MainMenuBettle::MainMenuBettle(MainUI* hub) : m_hub(hub)
{
    // The order of the steps below matters. The act buttons are children of the sub-mode buttons
    // and are placed by their size, the team-select list goes onto a layer made here, and the
    // review question turns off a list that must exist by then. The refreshes at the end need the
    // finished nodes.
    setName("MainMenuBettle");
    m_mainLayer = addChild(engine::Layer::make(), -1);
    m_teamSelectLayer = addChild(engine::Layer::make(), -1);
    m_teamSelectLayer->setVisible(false);
    onKeyAndTouch();
    initSubMenu();
    initMag();
    initTableStage();
    initProcure();
    initTableTeam();
    initTeamSelect();
    initTableTeamSelect();
    initReplay();

    funcSubMenuVisible();
    funcProcureBtnSelect(0);
    funcProcurRefreshNumber(0);
    funcProcurRefreshIcon(0);
    funcProcureGift();
}

MainMenuBettle::~MainMenuBettle() = default;

void MainMenuBettle::onKeyAndTouch()
{
    engine::TouchListener* touch = addTouchListener();
    touch->began = [this](const engine::Touch& t) { return touchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { touchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { touchEnded(t); };
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };
}

void MainMenuBettle::initSubMenu()
{
    constexpr float kX[3] = {92, 272, 452};
    constexpr float kRescueX[2] = {145, 395};
    for (int m = 0; m < kModes; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            // Rescue has two wide-set buttons at 145 and 395. Its third button is still created,
            // at 452, so that the loops over the full array find a node; funcSubMenuVisible()
            // keeps it hidden.
            const float x = m == 2 ? (s < 2 ? kRescueX[s] : kX[s]) : kX[s];
            m_subBtn[m][s] = m_mainLayer->addChild(G::sprite("mainUI/publicUI/btnLarge", {x, 637}), 2);
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            const Vec2 p = m == 2 ? Vec2{30, 38} : Vec2{45, 38};
            m_subBtn[m][s]->addChild(G::sprite(subIconBase(m) + std::to_string(s), p), 2);
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            engine::Label* l = m_subBtn[m][s]->addChild(
                G::label(MainMenuBettleText::getTextSubMenuLocalName(m, s), {100, 48}, 24, G::kCentre, 1), 3);
            G::outlined(l, kBlack, kWhite, 1);
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            const Vec2 p = m == 2 ? Vec2{78, 24} : Vec2{100, 24};
            engine::Label* l = m_subBtn[m][s]->addChild(
                G::label(MainMenuBettleText::getTextSubMenuEnglisgName(m, s), p, 18, G::kCentre, 1), 4);
            G::outlined(l, kBlack, kWhite, 1);
        }
    }
}

void MainMenuBettle::initMag()
{
    GameFile* save = GameFile::callFile();
    for (int m = 0; m < 2; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            const engine::Size b = m_subBtn[m][s]->contentSize();
            for (int k = 0; k < kActs; ++k) {
                // Acts start transparent in the middle of their sub-mode button, the place they
                // fly out from and return to. As its children they are positioned in that button's
                // space, which teMag() has to undo for its hit test.
                engine::Sprite* act = m_subBtn[m][s]->addChild(
                    G::sprite("mainUI/publicUI/btnSmall", {b.width * 0.5f, b.height * 0.5f}, G::kCentre, true, 0));
                // Nodes beyond the sub-mode's number of acts exist but stay hidden: sub-mode 2 of
                // Attack shows acts 0 and 1. teMag() skips hidden ones, so this flag is also what
                // keeps them from being chosen.
                act->setVisible(k < kActCount[m][s]);
                m_actBtn[m][s][k] = act;
            }
        }
    }
    for (int m = 0; m < 2; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            for (int k = 0; k < kActs; ++k) {
                engine::Sprite* act = m_actBtn[m][s][k];
                const engine::Size a = act->contentSize();
                m_actSlash[m][s][k] =
                    act->addChild(G::sprite("mainUI/menuBattle/slash", {a.width * 0.5f, a.height * 0.5f}, G::kCentre, true, 0));
            }
        }
    }
    for (int m = 0; m < 2; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            for (int k = 0; k < kActs; ++k) {
                engine::Sprite* act = m_actBtn[m][s][k];
                const engine::Size a = act->contentSize();
                engine::Label* l = act->addChild(G::label(G::format(MainMenuBettleText::getTextMag(), k + 1),
                                                          {a.width * 0.5f, a.height * 0.5f}, 18, G::kCentre, 1));
                G::outlined(l, kBlack, kWhite, 1);
                l->setOpacity(0);
                m_actCaption[m][s][k] = l;
            }
        }
    }
    for (int m = 0; m < 2; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            for (int k = 0; k < kActs; ++k) {
                engine::Sprite* act = m_actBtn[m][s][k];
                const engine::Size a = act->contentSize();
                engine::Sprite* lock = act->addChild(
                    G::sprite("mainUI/publicUI/LockbtnSmall", {a.width * 0.5f, a.height * 0.5f}, G::kCentre, true, 0));
                // The lock is shown according to the save at construction. teMag() reads the count
                // again on a touch, so the picture decides nothing.
                lock->setVisible(save->getMagOpenCnt(m, s, k) == 0);
                m_actLock[m][s][k] = lock;
            }
        }
    }
}

void MainMenuBettle::initTableStage()
{
    // Addresses of the three members, so one loop can create the lists and store each under its
    // mode.
    MyTableView** lists[3] = {&m_tableDef, &m_tableAtt, &m_tableRes};
    for (int m = 0; m < 3; ++m) {
        MyTableView* t = MyTableView::create(this, this, kStageListSize, engine::ScrollView::Direction::Vertical);
        t->setPosition(32, 111);
        t->setTableState(TS_NONE);
        m_mainLayer->addChild(t);
        *lists[m] = t;
        // Only the Defence list is filled now; funcTitleMenu() reloads another one when it is
        // shown. The reload has to follow the assignment above, since cellCount() recognises a
        // table by comparing it with these members and answers 0 for a stranger.
        if (m == 0) {
            t->reload();
        } else {
            t->setVisible(false);
            t->setTouchEnabled(false);
        }
    }
}

void MainMenuBettle::initProcure()
{
    // Hidden until the procurement page is chosen. It is placed by its bottom left corner, and
    // inPanel() relies on that when it adds the bare position to a child's box.
    m_procPanel = m_mainLayer->addChild(
        G::sprite("mainUI/menuBattle/procureAndTraining/bgBox", {63, 141}, G::kBottomLeft, false));
    engine::Sprite* left = m_procPanel->addChild(G::sprite("mainUI/menuBattle/arrow", {16, 140}), 1);
    left->setFlippedX(true);
    m_procPanel->addChild(G::sprite("mainUI/menuBattle/arrow", {394, 140}), 1);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* icon = m_procPanel->addChild(G::sprite(
            "mainUI/menuBattle/scrollMenuIcon/iconTrainng0_" + std::to_string(i), {84, 368}, G::kCentre, i == 0));
        icon->setScale(2.0f);
    }
    m_procTitle = m_procPanel->addChild(
        G::label(MainMenuBettleText::getTextProcureTitle(0), {179, 367}, 30, G::kBottomLeft, 1));
    m_procTitle->setTextColor(kWhite);
    m_procInfoIcon = m_procPanel->addChild(
        G::sprite("mainUI/menuBattle/procureAndTraining/inforIcon", {159, 329}, G::kBottomLeft));
    m_procWinCnt = m_procPanel->addChild(G::label("", {182, 332}, 18, G::kBottomLeft, 0));
    m_procWinCnt->setTextColor(kWhite);
    m_procRewardBox = m_procPanel->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/subBox", {204, 253}));
    engine::Label* caption =
        m_procPanel->addChild(G::label(MainMenuBettleText::getTextProcureSub(), {46, 300}, 16, G::kBottomLeft, 2));
    caption->setTextColor(kWhite);
    // Needs the reward box made above, and m_sub, which decides whose icons are visible.
    initProcureGiftIcons();
    for (int j = 0; j < kRewardSlots; ++j) {
        const Vec2 p = pt(MainMenuBettleDate::getPosProcureGiftIcon(j)) + Vec2{26, -10};
        // The counts are made once, with warehouse 0's numbers, and rewritten by
        // funcProcureGift(). The icons, in contrast, exist once per warehouse.
        engine::Label* count = m_procRewardBox->addChild(
            G::label(G::number(GameFile::callFile()->getBettleGiftNumber(0, j)), p, 16, G::kBottomLeft, 2), 2);
        G::outlined(count, kWhite, kBlack, 2);
        m_procGiftCount[j] = count;
    }
    m_procPanel->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/teamBox", {204, 140}));

    m_procBtn = m_procPanel->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/btn", {298, 48}));
    const char* icons[3] = {"mainUI/menuBattle/procureAndTraining/startIcon",
                            "mainUI/menuBattle/procureAndTraining/clIcon",
                            "mainUI/menuBattle/procureAndTraining/comIcon"};
    for (int i = 0; i < 3; ++i) {
        // The index is the state that funcProcureBtnSelect() works out: 0 no run, 1 a run still
        // short of wins, 2 a run with enough wins. The three icons share one place, so one at a
        // time may be visible.
        m_procBtnIcon[i] = m_procBtn->addChild(G::sprite(icons[i], {13, 16}, G::kBottomLeft, i == 0));
    }
    m_procBtnCaption =
        m_procBtn->addChild(G::label(MainMenuBettleText::getTextProcureBtn(0), {98, 30}, 24, G::kCentre, 2));
    m_procBtnCaption->setTextColor(kBlack);

    m_refreshBtn = m_procPanel->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/btn", {110, 48}));
    m_refreshBtn->setFlippedX(true);
    // 0 or 1, used both as the caption's index and as the frame of the picture: the frames are 28
    // wide, so 1 starts at x = 28.
    const int f = GameFile::callFile()->getBettleProcureRefresh(0) != 0 ? 1 : 0;
    m_refreshIcon = m_refreshBtn->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/refresh",
                                                     engine::Rect(28.0f * static_cast<float>(f), 0, 28, 28), {13, 16},
                                                     G::kBottomLeft));
    m_refreshCaption =
        m_refreshBtn->addChild(G::label(MainMenuBettleText::getTextProcureRefreshBtn(f), {98, 30}, 24, G::kCentre, 2));
    m_refreshCaption->setTextColor(kBlack);
    m_refreshPrice = m_refreshBtn->addChild(G::label("", {26, 43}, 12, G::kMiddleBottom, 0));
    m_refreshPrice->setTextColor(kBlack);

    m_procInfoBox = m_procPanel->addChild(
        G::sprite("mainUI/menuBattle/procureAndTraining/infoBox", {180, 350}, G::kBottomLeft, false));
    const engine::Size ib = m_procInfoBox->contentSize();
    m_procInfoText = m_procInfoBox->addChild(G::label("", {ib.width * 0.5f, ib.height * 0.5f}, 14, G::kCentre, 1));
    m_procInfoText->setTextColor(kWhite);
    funcProcureInfoText(0);
    funcProcureWinCnt();
}

// Makes icons for all warehouses, so changing the warehouse is a matter of visibility alone. After
// rewards have changed, new icons are needed because the kind picks picture and scale;
// removeProcureGiftIcon() must run first, or the old ones would stay in the box while their
// pointers are overwritten.
void MainMenuBettle::initProcureGiftIcons()
{
    GameFile* save = GameFile::callFile();
    for (int w = 0; w < kWarehouses; ++w) {
        for (int j = 0; j < kRewardSlots; ++j) {
            // The kind also indexes kGiftScale, so it must lie in 0..14.
            const int kind = save->getBettleGiftKind(w, j);
            engine::Sprite* icon = m_procRewardBox->addChild(
                G::sprite(MainMenuBettleDate::getSrcProcureGiftIcon(kind), pt(MainMenuBettleDate::getPosProcureGiftIcon(j)),
                          G::kCentre, w == m_sub), 1);
            icon->setScale(kGiftScale[kind]);
            m_procGiftIcon[w][j] = icon;
        }
    }
}

void MainMenuBettle::removeProcureGiftIcon()
{
    for (auto& row : m_procGiftIcon) {
        // Taken by reference, so that clearing it clears the member. funcProcureGift() skips null
        // entries, and a second removal finds nothing to do.
        for (engine::Sprite*& icon : row) {
            if (icon != nullptr) {
                icon->removeFromParent();
                icon = nullptr;
            }
        }
    }
}

void MainMenuBettle::initTableTeam()
{
    m_tableTeam = MyTableView::create(this, kTeamListSize);
    m_tableTeam->setDelegate(this);
    m_tableTeam->setDirection(engine::ScrollView::Direction::Horizontal);
    m_tableTeam->setPosition(94, 236);
    m_tableTeam->setTableState(TS_PACKAGE_TEAM);
    m_tableTeam->setVisible(false);
    m_tableTeam->setTouchEnabled(false);
    m_mainLayer->addChild(m_tableTeam);
}

void MainMenuBettle::initTeamSelect()
{
    // Darkens the 540 by 960 area behind the panel. It is added first, so panel and close button
    // come after it.
    m_teamSelectLayer->addChild(G::rect({0, 0}, {540, 960}, {0, 0, 0, 180}));
    // Placed by its centre. The start button is its child, which is why teTeamSelect() takes half
    // the panel's size off the position before it tests the touch.
    m_tsPanel = m_teamSelectLayer->addChild(G::sprite("mainUI/menuBattle/bgBox", {270, 500}));
    const engine::Size panel = m_tsPanel->contentSize();
    m_tsPanel->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/teamBox", {panel.width * 0.5f, 140}));
    m_startBtn = m_tsPanel->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/btn", {panel.width * 0.5f, 48}));
    m_startBtn->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/startIcon", {13, 16}, G::kBottomLeft));
    engine::Label* start =
        m_startBtn->addChild(G::label(MainMenuBettleText::getTextProcureBtn(0), {98, 30}, 24, G::kCentre, 2));
    start->setTextColor(kBlack);
    // A child of the layer, not of the panel, so its box can be tested against the touch without a
    // shift.
    m_closeBtn = m_teamSelectLayer->addChild(G::sprite("mainUI/menuBattle/end", {490, 680}));
    m_tsModeName = m_tsPanel->addChild(G::label("", {panel.width * 0.5f, 330}, 44, G::kCentre, 2));
    m_tsStageTitle = m_tsPanel->addChild(G::label("", {20, 260}, 20, G::kBottomLeft, 1));
    engine::Sprite* left = m_tsPanel->addChild(G::sprite("mainUI/menuBattle/arrow", {24, 140}));
    left->setFlippedX(true);
    m_tsPanel->addChild(G::sprite("mainUI/menuBattle/arrow", {420, 140}));
}

void MainMenuBettle::initTableTeamSelect()
{
    m_tableTeamSelect = MyTableView::create(this, kTeamListSize);
    m_tableTeamSelect->setDelegate(this);
    m_tableTeamSelect->setDirection(engine::ScrollView::Direction::Horizontal);
    m_tableTeamSelect->setPosition(97, 412);
    m_tableTeamSelect->setTableState(TS_BATTLE_TEAM_SELECT);
    m_tableTeamSelect->setVisible(false);
    m_tableTeamSelect->setTouchEnabled(false);
    m_teamSelectLayer->addChild(m_tableTeamSelect);
}

void MainMenuBettle::initReplay()
{
    // A negative result means that there is no request to show.
    if (ReviewRequest::take() < 0) {
        return;
    }
    // The list must not scroll under the question. Both answers turn it on again: funcRePlayYes()
    // through funcMagTouch(), the refusal through funcExitNo().
    m_tableDef->setTouchEnabled(false);
    m_hub->funcPopupCall(MainUIText::getMsg(4), "", 0, MainUIDate::PS_REVIEW, "", true);
}

// --- modes, sub-modes and the fly-out ---------------------------------------------------------

engine::Sprite* MainMenuBettle::actButton(int mode, int sub, int act) const
{
    // Gives null for a mode without a fly-out and for an act out of range, so a caller has to test
    // the result.
    return flyOutIndex(mode, sub) && act >= 0 && act < kActs ? m_actBtn[mode][sub][act] : nullptr;
}

MyTableView* MainMenuBettle::stageList(int mode) const
{
    switch (mode) {
    case 0: return m_tableDef;
    case 1: return m_tableAtt;
    case 2: return m_tableRes;
    default: return nullptr;
    }
}

MyTableView* MainMenuBettle::currentList() const { return m_mode == 3 ? m_tableTeam : stageList(m_mode); }

bool MainMenuBettle::teamSelectShown() const { return m_teamSelectLayer->isVisible(); }

void MainMenuBettle::funcTitleMenu(int mode)
{
    if (mode < 0 || mode >= kModes) {
        return;
    }
    if (m_flyOpen) {
        // The hub's strip can change the page under an open fly-out: close it
        // now, so no later touch reads the new mode into the fly-out's arrays.
        funcMagClose();
        m_flyOpen = false;
    }
    // These three are reset before anything is redrawn: the visible buttons follow from m_mode,
    // and the rows that reload() asks for are built from m_sub and m_act.
    m_sub = 0;
    m_mode = mode;
    m_act = 0;
    funcSubMenuVisible();
    if (mode < 3) {
        for (int m = 0; m < 3; ++m) {
            MyTableView* t = stageList(m);
            // Touches and visibility go together, so that a hidden list cannot take a touch meant
            // for the one in the same place.
            t->setTouchEnabled(m == mode);
            t->setVisible(m == mode);
        }
        stageList(mode)->reload();
        m_tableTeam->setVisible(false);
        m_tableTeam->setTouchEnabled(false);
        m_procPanel->setVisible(false);
        return;
    }
    m_procPanel->setVisible(true);
    m_tableTeam->setVisible(true);
    // Provisional: refreshProcurePanel() at the end calls funcTableTeam(), which turns the touches
    // off again if warehouse 0 has a run. It also sets the list's offset, so it has to come after
    // the reload.
    m_tableTeam->setTouchEnabled(true);
    m_tableTeam->reload();
    for (int m = 0; m < 3; ++m) {
        stageList(m)->setTouchEnabled(false);
        stageList(m)->setVisible(false);
    }
    m_tableTeam->setScrollSelect(0);
    refreshProcurePanel(0);
}

void MainMenuBettle::funcSubMenuVisible()
{
    for (auto& row : m_subBtn) {
        for (engine::Sprite* b : row) {
            b->setVisible(false);
        }
    }
    for (int s = 0; s < kSubs; ++s) {
        // Rescue has two sub-modes, so its third button stays hidden.
        m_subBtn[m_mode][s]->setVisible(!(m_mode == 2 && s == 2));
    }
}

// The stage list takes touches exactly when the fly-out is closed. Procurement has no fly-out, and
// its list is governed by the run, so mode 3 is left alone.
void MainMenuBettle::funcMagTouch(bool open)
{
    if (m_mode < 3) {
        stageList(m_mode)->setTouchEnabled(!open);
    }
}

// Runs when a closing animation ends. It is called once per act button, which does no harm because
// it just clears the flag.
void MainMenuBettle::funcMagTouch1() { m_flyOpen = false; }

void MainMenuBettle::funcMagOpen(int sub)
{
    const int m = m_mode;
    if (!flyOutIndex(m, sub)) {
        return;
    }
    // Remembers the mode the acts belong to. The page can change before the fly-out closes, and
    // funcMagClose() must then still draw back these buttons and not those of the new mode. The
    // sub-mode is recorded by the caller in m_flySub.
    m_flyMode = m;
    for (int k = 0; k < kActs; ++k) {
        engine::Sprite* act = m_actBtn[m][sub][k];
        // Also drops a closing sequence still running on this button, along with its final call,
        // which would otherwise report the fly-out as closed while it opens.
        act->stopActions();
        act->run(engine::spawn(engine::moveTo(kFlyOpenSeconds, pt(MainMenuBettleDate::getPosMag(k))),
                               engine::fadeIn(kFlyOpenSeconds)));
        // Slash, caption and lock are faded one by one along with their button, as each was
        // created with an opacity of 0.
        engine::Node* parts[3] = {m_actSlash[m][sub][k], m_actCaption[m][sub][k], m_actLock[m][sub][k]};
        for (engine::Node* part : parts) {
            part->stopActions();
            part->run(engine::fadeIn(kFlyOpenSeconds));
        }
    }
}

void MainMenuBettle::funcMagClose()
{
    // Uses the recorded mode and sub-mode rather than m_mode and m_sub, which may have moved on
    // since the opening.
    const int m = m_flyMode;
    const int sub = m_flySub;
    if (!flyOutIndex(m, sub)) {
        return;
    }
    const engine::Size b = m_subBtn[m][sub]->contentSize();
    for (int k = 0; k < kActs; ++k) {
        engine::Sprite* act = m_actBtn[m][sub][k];
        act->stopActions();
        // m_flyOpen stays set for the 0.1 seconds of the way back and is cleared by the call at
        // the end. Until then stageRowTouched() refuses rows, so the touch that closes the fly-out
        // cannot also start a stage under it, although the list already takes touches again.
        act->run(engine::sequence(
            engine::spawn(engine::moveTo(kFlyCloseSeconds, {b.width * 0.5f, b.height * 0.5f}),
                          engine::fadeOut(kFlyCloseSeconds)),
            engine::call([this] { funcMagTouch1(); })));
        engine::Node* parts[3] = {m_actSlash[m][sub][k], m_actCaption[m][sub][k], m_actLock[m][sub][k]};
        for (engine::Node* part : parts) {
            part->stopActions();
            part->run(engine::fadeOut(kFlyCloseSeconds));
        }
    }
}

void MainMenuBettle::tbmSubMenuBtn(Vec2 p)
{
    for (auto& row : m_subBtn) {
        for (engine::Sprite* b : row) {
            // Buttons of other modes share the same places, so the hidden ones are left alone.
            if (b->isVisible()) {
                b->setScale(b->boundingBox().contains(p) ? 0.9f : 1.0f);
            }
        }
    }
}

void MainMenuBettle::teSubMenuBtn(Vec2 p)
{
    for (auto& row : m_subBtn) {
        // Every button returns to full size first, because the finger may have left the one it
        // pressed.
        for (engine::Sprite* b : row) {
            b->setScale(1.0f);
        }
    }
    for (int m = 0; m < kModes; ++m) {
        for (int s = 0; s < kSubs; ++s) {
            if (!G::inBox(m_subBtn[m][s], p)) {
                continue;
            }
            // A fly-out mode keeps m_sub as it is: the button just opens its acts, and teMag()
            // takes over the sub-mode once an open act is picked. Closing without a choice thus
            // leaves the list as it was.
            if (m < 2) {
                m_flyOpen = true;
                m_flySub = s;
                funcMagTouch(true);
                funcMagOpen(s);
                G::effect(Sound::MagMoveGo);
            } else if (m == 2) {
                // Rescue has no acts, so the button changes the list directly. m_sub must be set
                // before the reload, which builds the rows from it.
                m_sub = s;
                m_tableRes->reload();
            } else {
                m_sub = s;
                refreshProcurePanel(s);
            }
            return;
        }
    }
}

void MainMenuBettle::teMag(Vec2 p)
{
    // Without this check a page changed under the fly-out would have its own buttons tested with
    // the old sub-mode.
    if (m_flyMode != m_mode || !flyOutIndex(m_mode, m_flySub)) {
        return;
    }
    engine::Sprite* sub = m_subBtn[m_mode][m_flySub];
    const engine::Size bs = sub->contentSize();
    // The bottom left corner of the sub-mode button, which is placed by its centre. Added to an
    // act's box it turns the button's space into the layer's: for the first button, centred at x =
    // 92, the boxes move right by 92 less half its width.
    const Vec2 origin = sub->position() - Vec2{bs.width * 0.5f, bs.height * 0.5f};
    for (int k = 0; k < kActs; ++k) {
        engine::Sprite* act = m_actBtn[m_mode][m_flySub][k];
        if (!act->isVisible()) {
            continue;
        }
        engine::Rect r = act->boundingBox();
        r.origin += origin;
        if (!r.contains(p)) {
            continue;
        }
        // A locked act gives the message and leaves act, sub-mode and list unchanged. For an open
        // one both values are set before the reload that shows them.
        if (GameFile::callFile()->getMagOpenCnt(m_mode, m_flySub, k) != 0) {
            m_act = k;
            m_sub = m_flySub;
            stageList(m_mode)->reload();
        } else {
            m_hub->funcMsg(MainMenuBettleText::getMsg(0));
        }
        return;
    }
}

// --- touch and back key -------------------------------------------------------------------------

bool MainMenuBettle::inert() const
{
    // The locked state is deliberately not part of this test: the team-select page sets it itself
    // to keep the hub quiet and still needs its own touches handled here.
    return m_hub->getMainMenuState() == MainUIDate::MU_POPUP || HubRules::tourRunning();
}

bool MainMenuBettle::touchBegan(const engine::Touch& t)
{
    // The press does nothing here but is still accepted. The fly-out and the team-select page act
    // on the release alone.
    if (inert() || m_flyOpen || teamSelectShown()) {
        return true;
    }
    const Vec2 p = t.location();
    tbmSubMenuBtn(p);
    if (m_mode == 3) {
        tbProcure(p);
    }
    return true;
}

void MainMenuBettle::touchMoved(const engine::Touch& t)
{
    if (inert() || m_flyOpen || teamSelectShown()) {
        return;
    }
    const Vec2 p = t.location();
    tbmSubMenuBtn(p);
    if (m_mode == 3) {
        tbmProcureBtn(p);
    }
}

void MainMenuBettle::touchEnded(const engine::Touch& t)
{
    if (inert()) {
        return;
    }
    const Vec2 p = t.location();
    if (m_flyOpen) {
        // The act is looked up before the close starts to draw the boxes back. A release beside
        // the acts picks nothing and closes the fly-out all the same.
        teMag(p);
        funcMagClose();
        funcMagTouch(false);
        G::effect(Sound::TitleMenuMove);
        return;
    }
    if (teamSelectShown()) {
        // The page covers the lobby, so the return below keeps the buttons behind it from being
        // released.
        teTeamSelect(p);
        return;
    }
    teSubMenuBtn(p);
    if (m_mode == 3) {
        // The info box shows only while the finger is down, wherever the touch ends.
        m_procInfoBox->setVisible(false);
        teProcureBtn(p);
        teProcureRefreshBtn(p);
    }
}

void MainMenuBettle::keyReleased(int code)
{
    if (HubRules::tourRunning()) {
        return;
    }
    const int state = m_hub->getMainMenuState();
    // A popup that no touch has reached yet is handled before the key is looked at. The exit and
    // review questions are answered with no, and funcExitNo() gives the list its touches back;
    // popups of other kinds stay open.
    if (state == MainUIDate::MU_POPUP_NEW) {
        const MainUIDate::PopupState kind = m_hub->getPopupState();
        if (kind == MainUIDate::PS_GAME_EXIT || kind == MainUIDate::PS_REVIEW) {
            funcExitNo();
            m_hub->funcPopupGameExitNo();
        }
        return;
    }
    if (code != static_cast<int>(engine::KeyCode::Back) || state == MainUIDate::MU_POPUP) {
        return;
    }
    // Each press of Back undoes one layer: an open fly-out first, then the team-select page. With
    // neither of them open it asks whether to leave the game.
    if (m_flyOpen) {
        funcMagClose();
        funcMagTouch(false);
        return;
    }
    if (teamSelectShown()) {
        funcGameTeamSelectBack();
        return;
    }
    // Keeps the list from moving under the question; funcExitNo() turns it on again.
    currentList()->setTouchEnabled(false);
    m_hub->funcPopupCall(MainMenuBettleText::getMsg(13), "", 0, MainUIDate::PS_GAME_EXIT, "", true);
}

// --- lists ----------------------------------------------------------------------------------------

engine::Size MainMenuBettle::cellSize(engine::TableView* table)
{
    return table == m_tableTeam || table == m_tableTeamSelect ? kTeamRowSize : kStageRowSize;
}

std::size_t MainMenuBettle::cellCount(engine::TableView* table)
{
    // Both team lists have one row per team. A negative count gives 0, since the conversion to an
    // unsigned type would make it huge.
    if (table == m_tableTeam || table == m_tableTeamSelect) {
        const int teams = GameFile::callFile()->getTeamCnt();
        return teams > 0 ? static_cast<std::size_t>(teams) : 0;
    }
    for (int m = 0; m < 3; ++m) {
        if (table == stageList(m)) {
            // The number of rows depends on the sub-mode, so a change of m_sub has to be followed
            // by a reload.
            return static_cast<std::size_t>(MainMenuBettleDate::getSubStateMax(m, m_sub));
        }
    }
    return 0;
}

engine::TableViewCell* MainMenuBettle::cellAt(engine::TableView* table, std::size_t index)
{
    engine::TableViewCell* cell = table->reusableCell();
    if (cell != nullptr) {
        // A reused cell still carries the elements of its former row, and the code below adds new
        // ones without looking.
        removeCell(cell);
    } else {
        cell = engine::TableViewCell::make();
    }
    const int i = static_cast<int>(index);
    if (table == m_tableTeam || table == m_tableTeamSelect) {
        cellTeamRow(cell, i);
    } else {
        for (int m = 0; m < 3; ++m) {
            if (table == stageList(m)) {
                cellStageRow(cell, m, i);
            }
        }
    }
    return cell;
}

void MainMenuBettle::removeCell(engine::TableViewCell* cell)
{
    for (int tag = 0; tag <= kTagLast; ++tag) {
        // Repeats until the tag is gone, in case several children carry it. Unused numbers such as
        // 3 and 15 find nothing.
        while (cell->childWithTag(tag) != nullptr) {
            cell->removeChildWithTag(tag);
        }
    }
}

void MainMenuBettle::cellStageRow(engine::TableViewCell* cell, int mode, int row)
{
    GameFile* save = GameFile::callFile();
    const int sub = m_sub;
    // Rescue has no acts, so 0 is passed on, whatever m_act holds.
    const int act = mode == 2 ? 0 : m_act;
    const int stage = row - 1; // index in the save tables
    // Row 0 just takes up space. Its elements are created like those of the other rows but stay
    // hidden.
    const bool spacer = row < 1;
    const bool rescue = mode == 2;
    const bool open = LobbyRules::stageRowOpen(mode, sub, act, row);

    auto add = [&](engine::Node* n, int tag) {
        // Can hide an element but does not show one, so stars not earned and the lock of an open
        // row keep the hidden state they were made with.
        n->setVisible(!spacer && n->isVisible());
        cell->addChild(n, 0, tag);
        return n;
    };

    add(G::sprite("mainUI/menuBattle/scrollBox", {0, 16}, G::kBottomLeft), kTagBox);
    add(G::sprite(rowIconBase(mode) + std::to_string(sub), {34, 60}), kTagModeIcon);

    std::string count;
    if (rescue) {
        count = G::format(MainMenuBettleText::getTextScrollCount(2),
                       static_cast<double>(PublicValue::callValue()->getRescueDummyGetPer(sub, stage)));
    } else {
        count = G::format(MainMenuBettleText::getTextScrollCount(mode),
                       G::number(save->getStageClearCnt(mode, sub, act, stage)).c_str());
    }
    static_cast<engine::Label*>(add(G::label(count, {356, 80}, 12, G::kBottomLeft, 0), kTagCount))->setTextColor(kWhite);

    if (!rescue) {
        engine::Label* starText =
            static_cast<engine::Label*>(add(G::label(MainMenuBettleText::getaStarText(), {358, 24}, 12, G::kBottomLeft, 0), kTagStarText));
        starText->setTextColor(kWhite);
        const float starX[3] = {405, 426, 448};
        const int stars = save->getStageClearStar(mode, sub, act, stage);
        for (int i = 0; i < 3; ++i) {
            // With two stars earned, the ones at 405 and 426 show and the third stays hidden.
            engine::Sprite* star = G::sprite("mainUI/menuBattle/scrollStar", {starX[i], 32}, G::kCentre, i < stars);
            star->setScale(1.1f);
            add(star, kTagStar0 + i);
        }
    }

    // Rescue numbers its rounds of five: a counter of 12 gives 12 / 5 + 1 = 3, so row 2 reads
    // "3-2". In the other modes the first number is the act counted from 1.
    const int first = rescue ? save->getRescueStageCnt(sub) / 5 + 1 : act + 1;
    engine::Label* num = static_cast<engine::Label*>(
        add(G::label(G::format("%d-%d", first, row), {148, 68}, 18, G::kBottomLeft, 0), kTagStageNumber));
    num->setTextColor(kWhite);

    const char* title = spacer      ? ""
                        : mode == 0 ? MainMenuBettleText::getDefenseTitle(sub, act, stage)
                        : mode == 1 ? MainMenuBettleText::getAttackTitle(sub, act, stage)
                                    : MainMenuBettleText::getTextSubMenuLocalName(2, sub);
    engine::Label* titleLabel =
        static_cast<engine::Label*>(add(G::label(title, {148, 38}, 18, G::kBottomLeft, 1), kTagTitle));
    titleLabel->setTextColor(kWhite);

    add(G::sprite("mainUI/menuBattle/icon/m" + std::to_string(StageUnitIcon::get(mode, sub, act, stage)), {106, 58}),
        kTagUnitIcon);
    engine::Sprite* key = G::sprite("mainUI/menuTroops/iconKey", {360, 50}, G::kBottomLeft);
    key->setScale(0.6f);
    add(key, kTagKeyIcon);
    // The spacer gets a plain 0, so no price is looked up for a row that is no stage.
    const int keys = spacer ? 0 : LobbyRules::stageRowKeyCost(mode, sub, act, row);
    engine::Label* cost =
        static_cast<engine::Label*>(add(G::label(G::format("x%d", keys), {382, 48}, 16, G::kBottomLeft, 1), kTagKeyCost));
    cost->setTextColor(kWhite);
    add(G::sprite("mainUI/menuBattle/scrollBoxLock", {0, 16}, G::kBottomLeft, !open), kTagLock);
}

void MainMenuBettle::cellTeamRow(engine::TableViewCell* cell, int team)
{
    GameFile* save = GameFile::callFile();
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ids[i] = save->getTeam(team, i);
    }
    for (int i = 0; i < 3; ++i) {
        int frame = 3;
        // A negative id is an empty slot, which gets frame 3. So does a dummy whose property is
        // outside 0..2, since the number becomes part of the picture name.
        if (ids[i] >= 0) {
            const int property = save->getDummyInfo(ids[i]).property;
            frame = property >= 0 && property <= 2 ? property : 3;
        }
        cell->addChild(G::sprite("mainUI/menuBattle/procureAndTraining/charBox" + std::to_string(frame),
                                 {45.0f + 90.0f * static_cast<float>(i), 0}, G::kBottomLeft),
                       0, kTagMemberBox + i);
    }
    for (int i = 0; i < 3; ++i) {
        // An empty slot uses picture 0 for a node that stays hidden, so the name is built from a
        // real number and not from -1.
        const std::string name = "icon/sBg" + std::to_string(ids[i] >= 0 ? ids[i] : 0);
        cell->addChild(G::sprite(name, {80.0f + 90.0f * static_cast<float>(i), 35}, G::kCentre, ids[i] >= 0), 0,
                       kTagPortrait + i);
    }
    engine::Label* label =
        cell->addChild(G::label(G::format(MainMenuBettleText::getProcureTeam(), team + 1), {10, 56}, 16, G::kBottomLeft, 2), 0,
                       kTagTeamLabel);
    label->setTextColor(kWhite);
    std::string badge;
    for (int w = 0; w < kWarehouses; ++w) {
        // The first warehouse that has this team on a run supplies the badge. Without one the text
        // stays empty, and the three labels are created but show nothing.
        if (save->getProcureTeamIdx(w) == team) {
            badge = MainMenuBettleText::getProcureIng(w);
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        engine::Label* ing =
            cell->addChild(G::label(badge, {80.0f + 90.0f * static_cast<float>(i), 35}, 16, G::kCentre, 2), 0, kTagIng + i);
        G::outlined(ing, kWhite, kBlack, 1);
    }
}

void MainMenuBettle::onCellTapped(engine::TableView* table, engine::TableViewCell* cell)
{
    if (HubRules::tourRunning()) {
        return;
    }
    // Only stage rows react to a tap. In the team lists the choice is the page scrolled to, so a
    // tap there finds no match.
    for (int m = 0; m < 3; ++m) {
        if (table == stageList(m)) {
            stageRowTouched(m, static_cast<int>(cell->index()));
        }
    }
}

void MainMenuBettle::onScroll(engine::ScrollView* view)
{
    if (view == m_tableTeam && m_mode == 3) {
        funcProcureBtnSelect(m_sub);
    }
}

void MainMenuBettle::stageRowTouched(int mode, int row)
{
    // Drops taps on the spacer and taps that come while something else has the screen: a fly-out
    // open or still closing, the procurement page, the team-select page, or a list other than the
    // current mode's.
    if (row < 1 || m_flyOpen || m_mode == 3 || teamSelectShown() || mode != m_mode) {
        return;
    }
    if (!LobbyRules::stageRowOpen(mode, m_sub, mode == 2 ? 0 : m_act, row)) {
        m_hub->funcMsg(MainMenuBettleText::getMsg(0));
        G::effect(Sound::Warning);
        return;
    }
    const int act = mode == 2 ? 0 : m_act;
    // The stage is handed on through PublicValue, since teTeamSelect() passes nothing but the team
    // to BattleStart::start().
    PublicValue::callValue()->setBettleStageInfo(mode, m_sub, act, row);
    // The first sub-mode of Defence and Attack skips the key check; Rescue is checked in each of
    // its sub-modes.
    const bool free = mode < 2 && m_sub == 0;
    if (!free && GameFile::callFile()->getNowKey() < LobbyRules::stageRowKeyCost(mode, m_sub, act, row)) {
        m_hub->funcMsg(MainMenuBettleText::getMsg(9));
        G::effect(Sound::Warning);
        return;
    }
    // The titles are written first, then the page is shown.
    funcTeamSelect(row);
    funcGameTeamSelect();
    G::effect(Sound::Click);
}

// --- team select and the battle start --------------------------------------------------------------

void MainMenuBettle::funcTeamSelect(int row)
{
    m_tsModeName->setString(MainUIText::getTextMenuLocalName(MainUIDate::MU_BATTLE, m_mode));
    if (m_mode == 0) {
        m_tsStageTitle->setString(MainMenuBettleText::getDefenseTitle(m_sub, m_act, row - 1));
    } else if (m_mode == 1) {
        m_tsStageTitle->setString(MainMenuBettleText::getAttackTitle(m_sub, m_act, row - 1));
    } else {
        // Rescue is titled by round and row, with the round worked out as on the row itself: a
        // counter of 12 is round 3.
        m_tsStageTitle->setString(
            G::format(MainMenuBettleText::getReTitle(m_sub), GameFile::callFile()->getRescueStageCnt(m_sub) / 5 + 1, row));
    }
}

void MainMenuBettle::funcGameTeamSelect()
{
    for (int m = 0; m < 3; ++m) {
        // At most one stage list takes touches, so the search ends at the first;
        // funcGameTeamSelectBack() turns on the list of the current mode again.
        if (stageList(m)->isTouchEnabled()) {
            stageList(m)->setTouchEnabled(false);
            break;
        }
    }
    m_teamSelectLayer->setVisible(true);
    m_tableTeamSelect->setVisible(true);
    m_tableTeamSelect->setTouchEnabled(true);
    m_tableTeamSelect->reload();
    // After the reload, so that the offset is set on a list that already has its rows.
    setTabTeamIdx();
    // In this state the hub ignores touches, so its menu cannot be changed behind the page.
    // funcGameTeamSelectBack() must set the battle state again, or the hub would stay deaf.
    m_hub->setMainMenuState(MainUIDate::MU_LOCK);
}

void MainMenuBettle::setTabTeamIdx()
{
    int t = GameFile::callFile()->getSelectTeam(m_mode, m_sub);
    const int teams = GameFile::callFile()->getTeamCnt();
    // With three teams left, a stored team 4 becomes 2, the last one; with no team at all it
    // becomes 0.
    if (t >= teams) {
        t = teams > 0 ? teams - 1 : 0; // a team bought back by the shop is gone
    }
    // Team 2 lies at -694. The vertical offset is kept as it is.
    m_tableTeamSelect->setOffset({-kTeamSelectPage * static_cast<float>(t), m_tableTeamSelect->offset().y});
    m_tableTeamSelect->setScrollSelect(t);
}

int MainMenuBettle::funcTabTeamIdx() const
{
    // Reads the team back from the position, since the player may have scrolled. Exactly -694
    // counts as page 2, so a list left untouched gives the team that setTabTeamIdx() chose.
    return LobbyRules::shownPage(m_tableTeamSelect->offset().x, kTeamSelectPage, GameFile::callFile()->getTeamCnt());
}

int MainMenuBettle::funcTeamAllNull(int team) { return BattleStart::teamEmpty(team) ? -1 : 0; }

int MainMenuBettle::funcChkTeam(int team) { return Procurement::warehouseOfTeam(team); }

void MainMenuBettle::funcGameTeamSelectBack()
{
    if (m_mode < 3) {
        stageList(m_mode)->setTouchEnabled(true);
    }
    m_teamSelectLayer->setVisible(false);
    m_tableTeamSelect->setVisible(false);
    m_tableTeamSelect->setTouchEnabled(false);
    m_hub->setMainMenuState(MainUIDate::MU_BATTLE);
}

void MainMenuBettle::teTeamSelect(Vec2 p)
{
    if (G::inBox(m_closeBtn, p)) {
        funcGameTeamSelectBack();
        return;
    }
    const engine::Size panel = m_tsPanel->contentSize();
    engine::Rect r = m_startBtn->boundingBox();
    // Moves the button's box from the panel's space to the layer's, starting from the panel's
    // bottom left corner.
    r.origin += m_tsPanel->position() - Vec2{panel.width * 0.5f, panel.height * 0.5f};
    if (!r.contains(p)) {
        return;
    }
    // The team is the page now on display. A refusal shows its message and leaves the page open,
    // so another team can be tried or the page closed.
    switch (BattleStart::start(funcTabTeamIdx())) {
    case BattleStart::Result::EmptyTeam: m_hub->funcMsg(MainMenuBettleText::getMsg(12)); break;
    case BattleStart::Result::TeamOnRun: m_hub->funcMsg(MainMenuBettleText::getMsg(8)); break;
    case BattleStart::Result::TooFewKeys: m_hub->funcMsg(MainMenuBettleText::getMsg(9)); break;
    case BattleStart::Result::Start:
        m_hub->funcUpUINumberUpdate();
        // The function can be empty, and calling an empty std::function throws.
        if (enterBattle()) {
            enterBattle()();
        }
        break;
    }
}

// --- procurement -------------------------------------------------------------------------------------

int MainMenuBettle::funcProcureMaxCnt(int w) { return Procurement::neededWins(w); }

bool MainMenuBettle::funcTeamFull(int team) { return Procurement::teamFull(team); }

bool MainMenuBettle::funcTeamLvAverage(int w, int team) { return Procurement::teamLevelOk(w, team); }

int MainMenuBettle::funcTabCellIdx() const
{
    return LobbyRules::shownPage(m_tableTeam->offset().x, kProcurePage, GameFile::callFile()->getTeamCnt());
}

int MainMenuBettle::funcEqTeam() const { return Procurement::relation(m_sub, funcTabCellIdx()); }

void MainMenuBettle::funcProcureBtnSelect(int w)
{
    for (engine::Sprite* icon : m_procBtnIcon) {
        icon->setVisible(false);
    }
    int state = 0;
    // With 17 wins needed, 12 counted give state 1 and 17 give state 2; without a team on a run it
    // is 0.
    if (Procurement::runningTeam(w) >= 0) {
        state = Procurement::countedWins(w) < Procurement::neededWins(w) ? 1 : 2;
    }
    m_procBtnIcon[state]->setVisible(true);
    m_procBtnCaption->setString(MainMenuBettleText::getTextProcureBtn(state));
}

void MainMenuBettle::funcProcureRefreshBtn(int w)
{
    m_refreshCaption->setString(MainMenuBettleText::getTextProcureRefreshBtn(Procurement::runFlag(w) ? 1 : 0));
}

void MainMenuBettle::funcProcurRefreshIcon(int w)
{
    const float f = Procurement::runFlag(w) ? 1.0f : 0.0f;
    m_refreshIcon->setTextureRect(engine::Rect(28.0f * f, 0, 28, 28));
}

void MainMenuBettle::funcProcurRefreshNumber(int w)
{
    // One label serves both uses of the button: during a run it shows the items a quick finish
    // costs, otherwise the Qel of a re-roll.
    const int price = Procurement::runFlag(w) ? Procurement::quickFinishPrice(w) : Procurement::rerollPrice(w);
    m_refreshPrice->setString(G::format("x%d", price));
}

void MainMenuBettle::funcProcureTitleText() { m_procTitle->setString(MainMenuBettleText::getTextProcureTitle(m_sub)); }

void MainMenuBettle::funcProcureWinCnt()
{
    // 17 needed and 12 counted show 5; once enough are counted it stays at 0.
    const int left = LobbyRules::winsLeft(Procurement::neededWins(m_sub), Procurement::countedWins(m_sub));
    m_procWinCnt->setString(G::format(MainMenuBettleText::getTextProcureWinCnt(), G::number(left).c_str()));
}

void MainMenuBettle::funcProcureInfoText(int w)
{
    // Shows the items of kind 8 owned next to the price. Both change with payments and wins, so
    // the text has to be set again after a start, a finish or a cancel.
    m_procInfoText->setString(G::format(MainMenuBettleText::getProcureInfo(w), GameFile::callFile()->getItemCnt(8),
                                     Procurement::quickFinishPrice(w)));
}

// Shows the icons and numbers of the warehouse in m_sub. It does not notice changed kinds: after
// new rewards the icons must be rebuilt first.
void MainMenuBettle::funcProcureGift()
{
    for (int w = 0; w < kWarehouses; ++w) {
        for (int j = 0; j < kRewardSlots; ++j) {
            if (m_procGiftIcon[w][j] != nullptr) {
                m_procGiftIcon[w][j]->setVisible(w == m_sub);
            }
        }
    }
    for (int j = 0; j < kRewardSlots; ++j) {
        m_procGiftCount[j]->setString(G::number(GameFile::callFile()->getBettleGiftNumber(m_sub, j)));
    }
}

void MainMenuBettle::funcTableTeam(int w)
{
    const int t = Procurement::runningTeam(w);
    // Without a run the list is free and starts at the first team. With one it is locked on the
    // running team, so the page shown and the buttons speak of the same team: team 2 lies at -700.
    if (t < 0) {
        if (!m_tableTeam->isTouchEnabled()) {
            m_tableTeam->setTouchEnabled(true);
        }
        m_tableTeam->setOffset({0, 0});
        return;
    }
    m_tableTeam->setTouchEnabled(false);
    m_tableTeam->setScrollSelect(t);
    m_tableTeam->setOffset({-kProcurePage * static_cast<float>(t), 0});
}

void MainMenuBettle::refreshProcurePanel(int w)
{
    // Set before the refreshes, because the title, the win count and the rewards read m_sub and
    // not the parameter.
    m_sub = w;
    funcProcureTitleText();
    funcProcureWinCnt();
    funcProcureInfoText(w);
    funcProcureGift();
    funcTableTeam(w);
    funcProcureBtnSelect(w);
    funcProcureRefreshBtn(w);
    funcProcurRefreshNumber(w);
    funcProcurRefreshIcon(w);
}

// Works for direct children of the procurement panel. The panel is placed by its bottom left
// corner, so its position alone moves a child's box into the layer's space, without the half size
// that the centred team-select panel needs.
bool MainMenuBettle::inPanel(const engine::Node* node, Vec2 p) const
{
    engine::Rect r = node->boundingBox();
    r.origin += m_procPanel->position();
    return r.contains(p);
}

void MainMenuBettle::tbProcure(Vec2 p)
{
    m_procBtn->setScale(inPanel(m_procBtn, p) ? 0.9f : 1.0f);
    m_refreshBtn->setScale(inPanel(m_refreshBtn, p) ? 0.9f : 1.0f);
    if (inPanel(m_procInfoIcon, p)) {
        m_procInfoBox->setVisible(true);
    }
}

void MainMenuBettle::tbmProcureBtn(Vec2 p) { m_procBtn->setScale(inPanel(m_procBtn, p) ? 0.9f : 1.0f); }

void MainMenuBettle::teProcureBtn(Vec2 p)
{
    m_procBtn->setScale(1.0f);
    if (!inPanel(m_procBtn, p)) {
        return;
    }
    const int w = m_sub;
    const int shown = funcTabCellIdx();
    // 1 means that the team on display is on this warehouse's run, 2 that it is busy elsewhere.
    // Otherwise the press tries to start a run with it.
    switch (Procurement::relation(w, shown)) {
    case 1:
        if (Procurement::countedWins(w) < Procurement::neededWins(w)) {
            m_tableTeam->setTouchEnabled(false);
            // This only asks; the run goes on until funcPopupProcureYes() ends it. The list is
            // turned off meanwhile.
            m_hub->funcPopupCall(MainMenuBettleText::getMsg(5), MainMenuBettleText::getMsg(6), 0,
                                 MainUIDate::PS_PROCURE_CANCEL, "", true);
        } else {
            // The save is changed first, as funcPopupProcureGift() redraws rewards, price and run
            // flag from it.
            Procurement::complete(w);
            funcPopupProcureGift();
            m_hub->funcPopupCall(MainMenuBettleText::getMsg(7), "", 1, MainUIDate::PS_PROCURE_DONE, "", true);
        }
        return;
    case 2:
        // The list stays still under the message until funcPopupProcureTableTouch() frees it.
        m_tableTeam->setTouchEnabled(false);
        m_hub->funcPopupCall(MainMenuBettleText::getMsg(8), "", 1, MainUIDate::PS_PROCURE_TEAM_BUSY, "", true);
        return;
    default:
        break;
    }
    switch (Procurement::start(w, shown)) {
    case Procurement::Start::NotFull:
        m_hub->funcMsg(MainMenuBettleText::getMsg(1));
        break;
    case Procurement::Start::LevelTooLow:
        // Each warehouse has its own message about the level: 2, 3 and 4.
        m_hub->funcMsg(MainMenuBettleText::getMsg(2 + w));
        break;
    case Procurement::Start::Busy:
        break;
    case Procurement::Start::Started:
        funcProcureBtnSelect(w);
        m_tableTeam->setTouchEnabled(false);
        // Draws the badge on the team's row. The offset is kept so that the page does not jump
        // away from the team just sent out, whose list is now locked.
        m_tableTeam->reloadKeepingOffset();
        funcProcureWinCnt();
        funcProcureRefreshBtn(w);
        funcProcurRefreshIcon(w);
        funcProcurRefreshNumber(w);
        funcProcureInfoText(w);
        break;
    }
}

void MainMenuBettle::teProcureRefreshBtn(Vec2 p)
{
    m_refreshBtn->setScale(1.0f);
    if (!inPanel(m_refreshBtn, p)) {
        return;
    }
    const int w = m_sub;
    // The button has two jobs: during a run it finishes it at once for items, otherwise it draws
    // new rewards for Qel. A refusal shows a message and returns before anything is redrawn.
    if (Procurement::runFlag(w)) {
        if (Procurement::quickFinish(w) == Procurement::QuickFinish::TooFewItems) {
            m_hub->funcMsg(MainMenuBettleText::getMsg(11));
            return;
        }
        funcPopupProcureGift();
        m_hub->funcPopupCall(MainMenuBettleText::getMsg(7), "", 1, MainUIDate::PS_PROCURE_DONE, "", true);
        return;
    }
    if (Procurement::reroll(w) == Procurement::Reroll::TooFewQel) {
        m_hub->funcMsg(MainMenuBettleText::getMsg(10));
        return;
    }
    funcProcureWinCnt();
    m_hub->funcUpUINumberUpdate();
    // Old icons out, new ones in, then the numbers. Without the removal, the pictures of the
    // former rewards would stay in the box.
    removeProcureGiftIcon();
    initProcureGiftIcons();
    funcProcureGift();
}

void MainMenuBettle::funcPopupProcureGift()
{
    // The save side (payment, new rewards, run over) is done; show it.
    const int w = m_sub;
    m_hub->funcUpUINumberUpdate();
    removeProcureGiftIcon();
    initProcureGiftIcons();
    funcProcureGift();
    funcProcureRefreshBtn(w);
    funcProcurRefreshIcon(w);
    funcProcurRefreshNumber(w);
    funcProcureInfoText(w);
}

// --- popup answers --------------------------------------------------------------------------------------

void MainMenuBettle::funcPopupProcureYes()
{
    const int w = m_sub;
    // The run ends first, since the refreshes below read the button state, the flag and the prices
    // from it.
    Procurement::end(w);
    funcProcureWinCnt();
    m_tableTeam->setTouchEnabled(true);
    // Takes the badge off the row while the player stays on the same page.
    m_tableTeam->reloadKeepingOffset();
    funcProcureBtnSelect(w);
    funcProcureRefreshBtn(w);
    funcProcurRefreshIcon(w);
    funcProcurRefreshNumber(w);
    funcProcureInfoText(w);
}

void MainMenuBettle::funcPopupProcureTableTouch() { m_tableTeam->setTouchEnabled(true); }

void MainMenuBettle::funcPopupProcureTableTouch1() { m_tableTeam->setTouchEnabled(false); }

void MainMenuBettle::funcExitNo()
{
    // In the three stage modes nothing but the question itself had stopped the list, so it is
    // turned on without a condition.
    if (m_mode < 3) {
        stageList(m_mode)->setTouchEnabled(true);
        return;
    }
    // A warehouse on a run keeps its list locked on the team's page.
    m_tableTeam->setTouchEnabled(Procurement::runningTeam(m_sub) < 0);
}

void MainMenuBettle::funcRePlayYes()
{
    ReviewRequest::accept();
    // The question is answered: the list it blocked takes touches again.
    funcMagTouch(false);
}
