// The hub. Index:
//   construction: layers, touch, frame nodes, popup nodes, first screen
//   menus: switching, building and destroying screens, the title strip
//   top bar: numbers, experience fill, shortcuts into the shop
//   touch dispatch (by HubState)
//   (the tour is in MainUITour.cpp)
//   popup: opening, buttons, quantity arrows, the route of every answer
//   toasts
#include "menus/MainUI.hpp"

#include "menus/MainMenuBettle.hpp"
#include "menus/MainMenuFactory.hpp"
#include "menus/MainMenuMission.hpp"
#include "menus/MainMenuOption.hpp"
#include "menus/MainMenuShop.hpp"
#include "menus/MainMenuTroops.hpp"
#include "menus/MenuGraphics.hpp"

#include "app/JniRet.hpp"
#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/StageInformation.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainUIText.hpp"

#include "engine/Actions.hpp"
#include "engine/Application.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"

#include <cstdio>
#include <string>

using engine::Vec2;
using G = MenuGraphics;

namespace {

constexpr int kMusicHub = 11;

constexpr float kSlotWidth = 102.0f;
constexpr float kSlotHeight = 64.0f;
constexpr float kCursorSeconds = 0.2f;

// Caption centres: the slot's left edge from slotPoint plus half of kSlotWidth, as in 251 + 51 =
// 302. The two sets have to change together.
constexpr float kSubX[3] = {302.0f, 394.0f, 484.0f};

constexpr int kKeyRefillQel = 20; //!< the shop's key refill price
constexpr int kShopQelPage = 1;
constexpr int kShopExchangePage = 4;
constexpr int kShopItemPage = 5;

constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Rgba kRed{255, 0, 0, 255};

// Meant for nodes that sit directly in a hub layer, whose bounding box can be compared with the
// touch point as it is. Popup buttons are nested in a box and go through inPopupNode.
bool inBox(const engine::Node* node, Vec2 p) { return node != nullptr && node->boundingBox().contains(p); }

} // namespace

// --- construction -------------------------------------------------------------------

MainUI* MainUI::create() { return engine::make<MainUI>(); }

// Order counts here. The nodes come first, the popup among them, because building the lobby can
// already open a popup. changeMenu is called directly, not through funcDownMenuBox, as there is no
// earlier screen to delete. The tour starts once the lobby exists, and the inventory repair and
// version step follow.
MainUI::MainUI()
{
    setName("MainUI");
    // Always line 0: the line shown is never saved, so a game stopped
    // mid-tour cannot come back to a line whose menu is not built.
    m_tutoStep = GameFile::callFile()->getTutoreal() < 0 ? -1 : 0;

    initLayers();
    initTouch();
    initBackground();
    initDownMenu();
    initUpMenu();
    initTitle();
    initPopup();

    changeMenu(MainUIDate::MU_BATTLE);
    // The lobby's constructor may have asked for a review: keep that popup.
    m_state.endMenuSwitch(MainUIDate::MU_BATTLE);
    if (m_tutoStep == 0) {
        startTour();
    }

    repairInventory();
    (void)StageInformation::callValue();
    chkGameVer();

    G::stopMusic();
    G::music(kMusicHub);
}

void MainUI::initLayers()
{
    m_layerBg = addChild(engine::Layer::make(), -2);
    m_layerTitle = addChild(engine::Layer::make());
    m_layerDown = addChild(engine::Layer::make());
    m_layerUp = addChild(engine::Layer::make());
    m_layerMenu = addChild(engine::Layer::make());
    m_layerPopup = addChild(engine::Layer::make());
    m_layerChar = addChild(engine::Layer::make());
}

// The hub has one listener for its bars, its popup and the tour; m_state decides afterwards which
// of them a touch belongs to.
void MainUI::initTouch()
{
    engine::TouchListener* touch = addTouchListener();
    touch->setSwallowing(true);
    touch->began = [this](const engine::Touch& t) { return touchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { touchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { touchEnded(t); };
}

void MainUI::initBackground()
{
    m_layerBg->addChild(G::sprite("mainUI/bg", {0, 0}, G::kBottomLeft));
}

// Boxes stand 90 apart with the first centre at 45, so box 1 is at 135 and box 5 at 495. The index
// is the menu number that teDownMenuBox passes on.
void MainUI::initDownMenu()
{
    m_layerDown->addChild(G::sprite("mainUI/menuDown/mainMenuBoxBG", {0, 0}, G::kBottomLeft));
    for (int i = 0; i < kMenus; ++i) {
        m_downBox[i] = m_layerDown->addChild(
            G::sprite("mainUI/menuDown/mainMenuBox", {45.0f + 90.0f * static_cast<float>(i), 53.0f}));
    }
    // Frame, icon and caption are children of the box, so the press scale in tbmDownMenuBox
    // shrinks them together.
    for (engine::Sprite* box : m_downBox) {
        box->addChild(G::sprite("mainUI/menuDown/mainUIDownBoxOutLine", {2, 4}, G::kBottomLeft));
    }
    for (int i = 0; i < kMenus; ++i) {
        engine::Sprite* icon =
            m_downBox[i]->addChild(G::sprite("mainUI/publicUI/menuIcon" + std::to_string(i), {46, 88}, G::kMiddleTop));
        icon->setScale(0.7f);
    }
    for (int i = 0; i < kMenus; ++i) {
        m_downBox[i]->addChild(G::label(MainUIText::getTextDownMenu(i), {52, 24}, 18, G::kCentre, 2));
    }
}

void MainUI::initUpMenu()
{
    GameFile* save = GameFile::callFile();
    m_layerUp->addChild(G::sprite("mainUI/menuUp/lvBar", {0, 890}, G::kBottomLeft));
    m_expFill = m_layerUp->addChild(G::sprite("mainUI/menuUp/lvExp", {0, 894}, G::kBottomLeft));
    engine::Sprite* lvIcon = m_layerUp->addChild(G::sprite("mainUI/menuUp/lvIcon", {12, 852}, G::kBottomLeft));
    m_lvLabel = lvIcon->addChild(G::label(std::to_string(save->getUserLv()), {52, 36}, 24, G::kCentre, 2));
    m_lvLabel->setTextColor(kBlack);
    funcUpMenuLvBar();

    m_qelBar = m_layerUp->addChild(G::sprite("mainUI/menuUp/cashBar", {0, 812}, G::kBottomLeft));
    m_qelBtn = m_layerUp->addChild(G::sprite("mainUI/menuUp/cashBtn", {164, 832}));
    m_qelLabel = m_qelBar->addChild(G::label("", {145, 8}, 24, G::kBottomRight, 0));
    m_qelLabel->setTextColor({167, 175, 214, 255});

    m_keyBar = m_layerUp->addChild(G::sprite("mainUI/menuUp/keyBar", {540, 903}, G::kBottomRight));
    m_keyBtn = m_layerUp->addChild(G::sprite("mainUI/menuUp/keyBtn", {272, 928}));
    m_keyLabel = m_keyBar->addChild(G::label("", {126, 22}, 24, G::kCentre, 0));
    m_keyLabel->setTextColor({215, 218, 14, 255});

    m_moneyBar = m_layerUp->addChild(G::sprite("mainUI/menuUp/moneyBar", {540, 830}, G::kBottomRight));
    m_moneyLabel = m_moneyBar->addChild(G::label("", {210, 8}, 24, G::kBottomRight, 0));
    m_moneyLabel->setTextColor({152, 152, 153, 255});
    funcUpUINumberUpdate();
}

// One strip per menu is built up front, and changeMenu later shows just one. The local names start
// hidden; changeMenu reveals the name of the menu it opens.
void MainUI::initTitle()
{
    m_titleBar = m_layerTitle->addChild(G::sprite("mainUI/menuTitle/menuBar", {0, 678}, G::kBottomLeft));
    for (int i = 0; i < kMenus; ++i) {
        m_strip[i] = m_titleBar->addChild(
            G::sprite("mainUI/menuTitle/menuMun" + std::to_string(i), {0, 3}, G::kBottomLeft, i == 0));
    }
    for (int i = 0; i < kMenus; ++i) {
        m_strip[i]->addChild(G::sprite("mainUI/publicUI/menuIcon" + std::to_string(i), {60, 62}));
    }
    for (int i = 0; i < kMenus; ++i) {
        m_stripLocal[i] = m_strip[i]->addChild(G::label(MainUIText::getTextDownMenu(i), {156, 76}, 48, G::kCentre, 1));
        m_stripLocal[i]->setVisible(false);
    }
    for (int i = 0; i < kMenus; ++i) {
        m_stripEnglish[i] =
            m_strip[i]->addChild(G::label(MainUIText::getTextTitleEnglish(i), {156, 38}, 24, G::kCentre, 1));
    }
    // Slots fill two rows of three: slot 4 has column 4 % 3 = 1 and the lower row, so x 394 and y
    // 720. The texts stay empty until changeMenu writes them.
    for (int s = 0; s < kSlots; ++s) {
        const Vec2 p{kSubX[s % 3], s < 3 ? 774.0f : 720.0f};
        m_subLocal[s] = m_layerTitle->addChild(G::label("", p, 18, G::kCentre, 0));
        m_subLocal[s]->setTextColor(kWhite);
    }
    for (int s = 0; s < kSlots; ++s) {
        const Vec2 p{kSubX[s % 3], s < 3 ? 756.0f : 703.0f};
        m_subEnglish[s] = m_layerTitle->addChild(G::label("", p, 12, G::kCentre, 0));
    }
    m_cursor = m_layerTitle->addChild(G::sprite("mainUI/menuTitle/menuCur", slotPoint(0), G::kBottomLeft));
}

// The popup is built once and reused for all questions; funcPopupCall sets its texts, buttons and
// arrows anew. The box starts hidden, and its children with it.
void MainUI::initPopup()
{
    m_popupDim = m_layerPopup->addChild(G::rect({0, 0}, {540, 960}, {0, 0, 0, 180}));
    m_popupDim->setVisible(false);
    m_popupBox = m_layerPopup->addChild(G::sprite("popup/popupBox", {270, 480}, G::kCentre, false));
    m_popupBtn[0] = m_popupBox->addChild(G::sprite("popup/popupBtn", {133, 62}));
    m_popupBtn[1] = m_popupBox->addChild(G::sprite("popup/popupBtn", {272, 62}));
    m_popupBtn[0]->addChild(G::sprite("popup/popupIconO", {17, 16}, G::kBottomLeft));
    m_popupBtn[1]->addChild(G::sprite("popup/popupIconX", {17, 16}, G::kBottomLeft));
    for (int i = 0; i < 2; ++i) {
        engine::Label* caption = m_popupBtn[i]->addChild(G::label(MainUIText::getPopupBtn(i), {75, 32}, 24, G::kCentre, 2));
        caption->setTextColor(kBlack);
    }
    m_popupMsg = m_popupBox->addChild(G::label("", {34, 380}, 20, G::kTopLeft, 2));
    m_popupMsg->setWrapWidth(350);
    m_popupMsg->setTextColor(kWhite);
    m_popupWarning = m_popupMsg->addChild(G::label("", {0, 0}, 18, G::kTopLeft, 2));
    m_popupWarning->setWrapWidth(360);
    m_popupWarning->setTextColor(kRed);
    m_popupArrowSign = m_popupMsg->addChild(G::label(">", {180, -100}, 18, G::kTopLeft, 2));
    m_popupArrowSign->setTextColor(kRed);
    m_popupArrowSign->setVisible(false);
    m_popupText3 = m_popupMsg->addChild(G::label("", {200, 0}, 18, G::kTopLeft, 2));
    m_popupText3->setWrapWidth(360);
    m_popupText3->setTextColor(kRed);
    // The array index is the direction funcPopupItemCnt receives: 0 is the left arrow, mirrored
    // from the same picture, and 1 the right one.
    m_popupArrow[0] = m_popupBox->addChild(G::sprite("popup/arrow", {157, 208}));
    m_popupArrow[0]->setFlippedX(true);
    m_popupArrow[1] = m_popupBox->addChild(G::sprite("popup/arrow", {257, 208}));
    m_popupCountLabel = m_popupBox->addChild(G::label("1", {207, 208}, 30, G::kCentre, 2));
    m_popupCountLabel->setTextColor(kWhite);
    m_popupArrow[0]->setVisible(false);
    m_popupArrow[1]->setVisible(false);
    m_popupCountLabel->setVisible(false);
}

void MainUI::repairInventory()
{
    // An owned dummy missing from the inventory (an old save, a crash between
    // two writes) goes into the first free slot, then the list is re-sorted.
    GameFile* save = GameFile::callFile();
    // One bound serves for both ids and slots. The search is a plain double loop, at worst 512 *
    // 512 = 262,144 slot reads, done once when the hub is built.
    constexpr int kSlotsInven = 512;
    for (int id = 0; id < kSlotsInven; ++id) {
        // A negative copy count marks a dummy that is not owned; a count of 0 is owned and gets a
        // slot.
        if (save->getDummyInfo(id).copies < 0) {
            continue;
        }
        // One pass looks for the id and notes the lowest free slot, marked -1. If the slots begin
        // 7, -1, 9, -1 and id 3 is nowhere, freeSlot ends up as 1.
        bool present = false;
        int freeSlot = -1;
        for (int slot = 0; slot < kSlotsInven; ++slot) {
            const int held = save->getDummyInven(slot);
            if (held == id) {
                present = true;
                break;
            }
            if (held == -1 && freeSlot < 0) {
                freeSlot = slot;
            }
        }
        // With no slot free the id is left out; nothing is overwritten.
        if (present || freeSlot < 0) {
            continue;
        }
        save->setDummyInven(freeSlot, id);
        save->saveGame();
        PublicValue::callValue()->funcDummyOrder(save->getDummyOrder());
    }
}

void MainUI::chkGameVer()
{
    GameFile* save = GameFile::callFile();
    const int now = PublicValue::callValue()->getGameNowVer();
    // A save of equal or newer version is left alone. Storing the version at the end makes the
    // reset below happen once per update, not at each start. It clears codes 20 to 511 and keeps
    // the marks of 0 to 19.
    if (save->getGameVer() >= now) {
        return;
    }
    // Gift codes past the first twenty were re-issued with version 3.
    for (int i = 20; i < 512; ++i) {
        save->setGiftCode(i, false);
    }
    save->setGameVer(now);
    save->saveGame();
}

// --- menus --------------------------------------------------------------------------

Vec2 MainUI::slotPoint(int i)
{
    // Bottom-left corner of title slot i, for i from 0 to 5. Slot 4 gives column 1 and the lower
    // row: (343, 680).
    constexpr float kX[3] = {251.0f, 343.0f, 433.0f};
    return {kX[i % 3], i < 3 ? 733.0f : 680.0f};
}

// Number of title slots a menu has. Entry 3 has 6, so slots 0 to 5 can be hit; entry 5 has none,
// and a number out of range counts as 0 too.
int MainUI::slotCount(int s)
{
    constexpr int kCounts[kMenus] = {4, 3, 4, 6, 3, 0};
    return s >= 0 && s < kMenus ? kCounts[s] : 0;
}

// Replaces the open screen. The range check protects the per-menu arrays; beginMenuSwitch may
// refuse, and then the old screen stays. Otherwise the old screen is deleted before the next is
// built, and endMenuSwitch completes the switch. A screen calling this, as the troops screen does
// in leave, must not use itself afterwards.
void MainUI::funcDownMenuBox(int i)
{
    if (i < 0 || i >= kMenus) {
        return;
    }
    if (!m_state.beginMenuSwitch(i)) {
        return;
    }
    delMenu(static_cast<MU_STATE>(m_state.menuState()));
    changeMenu(static_cast<MU_STATE>(i));
    m_state.endMenuSwitch(i);
}

// Sets the title strip and builds the screen for s, which must be a valid menu index. The cursor
// returns to slot 0 without a slide; a caller wanting another page moves it afterwards.
void MainUI::changeMenu(MU_STATE s)
{
    for (int i = 0; i < kMenus; ++i) {
        m_strip[i]->setVisible(i == s);
    }
    m_cursor->stopActions();
    // Hiding the cursor also switches off the title slots, since teTitleMenuCur tests its
    // visibility.
    m_cursor->setVisible(s != MainUIDate::MU_OPTION);
    m_cursor->setPosition(slotPoint(0));
    m_stripLocal[s]->setVisible(true);
    m_stripEnglish[s]->setVisible(true);
    for (int slot = 0; slot < kSlots; ++slot) {
        m_subLocal[slot]->setString(MainUIText::getTextMenuLocalName(s, slot));
        m_subEnglish[slot]->setString(MainUIText::getTextMenuEnglisgName(s, slot));
    }
    switch (s) {
    case MainUIDate::MU_BATTLE: initClassBettle(); break;
    case MainUIDate::MU_TROOPS: initClassTroops(); break;
    case MainUIDate::MU_FACTORY: initClassFactory(); break;
    case MainUIDate::MU_SHOP: initClassShop(); break;
    case MainUIDate::MU_MISSION: initClassMission(); break;
    case MainUIDate::MU_OPTION: initClassOption(); break;
    default: break;
    }
}

// Drops the live screen and clears the typed pointers with it. The one in use points to the same
// node as m_screen, and the popup and title handlers take a null pointer to mean that their screen
// is not open.
void MainUI::delMenu(MU_STATE /*s*/)
{
    // Whatever the state says, the live screen is the one to go.
    if (m_screen == nullptr) {
        return;
    }
    delClassScreen(m_screen);
    m_bettle = nullptr;
    m_troops = nullptr;
    m_factory = nullptr;
    m_shop = nullptr;
    m_mission = nullptr;
    m_option = nullptr;
}

// Takes the pointer by reference, so the caller's own m_screen is null on return.
void MainUI::delClassScreen(engine::Node*& screen)
{
    // Cleanup stops the screen's actions, timers and listeners at once; the
    // engine destroys it at the end of the frame.
    screen->removeAllChildren();
    screen->removeFromParent();
    screen = nullptr;
}

void MainUI::initClassBettle()
{
    // The pointer is kept before the lobby is added: its constructor may
    // call back into the hub (the review request).
    m_bettle = engine::make<MainMenuBettle>(this);
    m_screen = m_layerMenu->addChild(m_bettle);
}

// Two pointers to one node: m_troops for calls to this kind of screen, m_screen for delMenu, which
// need not know the kind. The other screens follow the same pattern.
void MainUI::initClassTroops()
{
    m_troops = engine::make<MainMenuTroops>(this);
    m_screen = m_layerMenu->addChild(m_troops);
}

void MainUI::initClassFactory()
{
    m_factory = engine::make<MainMenuFactory>(this);
    m_screen = m_layerMenu->addChild(m_factory);
}

// goShopPage and the locked-team answer use m_shop right after the switch, so it has to be set by
// the time this returns.
void MainUI::initClassShop()
{
    m_shop = engine::make<MainMenuShop>(this);
    m_screen = m_layerMenu->addChild(m_shop);
}

void MainUI::initClassMission()
{
    m_mission = engine::make<MainMenuMission>(this);
    m_screen = m_layerMenu->addChild(m_mission);
}

void MainUI::initClassOption()
{
    m_option = engine::make<MainMenuOption>(this);
    m_screen = m_layerMenu->addChild(m_option);
}

void MainUI::funcTitleMenuCall(MU_STATE s, int i)
{
    switch (s) {
    case MainUIDate::MU_BATTLE: if (m_bettle) m_bettle->funcTitleMenu(i); break;
    case MainUIDate::MU_TROOPS: if (m_troops) m_troops->funcTitleMenu(i); break;
    case MainUIDate::MU_FACTORY: if (m_factory) m_factory->funcTitleMenu(i); break;
    case MainUIDate::MU_SHOP: if (m_shop) m_shop->funcTitleMenu(i); break;
    case MainUIDate::MU_MISSION: if (m_mission) m_mission->funcTitleMenu(i); break;
    default: break;
    }
}

// Moves the picture and nothing else; telling the screen is left to the caller. A slide still
// running is stopped first, or it would go on pulling the cursor to its old target.
void MainUI::moveCursor(int slot, bool animated)
{
    m_cursor->stopActions();
    if (animated) {
        m_cursor->run(engine::moveTo(kCursorSeconds, slotPoint(slot)));
    } else {
        m_cursor->setPosition(slotPoint(slot));
    }
}

// --- top bar --------------------------------------------------------------------------

void MainUI::funcUpUINumberUpdate()
{
    GameFile* save = GameFile::callFile();
    char a[HubRules::kNumberChars];
    char b[HubRules::kNumberChars];
    m_qelLabel->setString(funcNumber(save->getQel(), a));
    m_moneyLabel->setString(funcNumber(save->getMoney(), a));
    // Both numbers are needed in one text, hence the second buffer: 3 keys of 10 read 3/10.
    funcNumber(save->getNowKey(), a);
    funcNumber(save->getMaxKey(), b);
    m_keyLabel->setString(std::string(a) + "/" + b);
}

void MainUI::funcUpMenuLvBar()
{
    GameFile* save = GameFile::callFile();
    // The fill is cropped, not stretched: the picture is cut to width w from its left edge at a
    // fixed height of 52.
    const float w = HubRules::expFillWidth(save->getUserExp(), PublicValue::callValue()->getUserExpUP());
    m_expFill->setTextureRect(engine::Rect(0, 0, w, 52));
}

// The switch comes first because changeMenu puts the cursor on slot 0. The null test covers a
// switch that was refused.
void MainUI::goShopPage(int page)
{
    funcDownMenuBox(MainUIDate::MU_SHOP);
    moveCursor(page, true);
    if (m_shop != nullptr) {
        m_shop->funcTitleMenu(page);
    }
}

bool MainUI::teUIQel(Vec2 p)
{
    if (!inBox(m_qelBar, p) && !inBox(m_qelBtn, p)) {
        return false;
    }
    goShopPage(kShopQelPage);
    G::effect(Sound::Click);
    return true;
}

bool MainUI::teUIMoney(Vec2 p)
{
    if (!inBox(m_moneyBar, p)) {
        return false;
    }
    goShopPage(kShopExchangePage);
    G::effect(Sound::Click);
    return true;
}

bool MainUI::teUIKey(Vec2 p)
{
    if (!inBox(m_keyBar, p) && !inBox(m_keyBtn, p)) {
        return false;
    }
    GameFile* save = GameFile::callFile();
    // Full keys are reported before the price is looked at. With keys missing, 19 qel gets the
    // second message and 20 goes on to the shop.
    if (save->getNowKey() >= save->getMaxKey()) {
        funcMsg(MainUIText::getMsg(2));
        G::effect(Sound::Warning);
    } else if (save->getQel() < kKeyRefillQel) {
        funcMsg(MainUIText::getMsg(3));
        G::effect(Sound::Warning);
    } else {
        goShopPage(kShopItemPage);
        if (m_shop != nullptr) {
            m_shop->funcGoKeyBuy();
        }
        G::effect(Sound::Click);
    }
    // True for the refusals as well: it means the bar was hit, not that the shop opened.
    return true;
}

// --- touch dispatch -----------------------------------------------------------------------

bool MainUI::touchBegan(const engine::Touch& touch)
{
    const Vec2 p = touch.location();
    // The route depends on the hub's state and on whether a tour runs; m_tutoStep is -1 without
    // one. Pressing gives feedback, and actions wait for touchEnded.
    switch (m_state.began(m_tutoStep != -1)) {
    case HubState::Route::PopupFeedback: tbmPopupBtn(p); break;
    case HubState::Route::BoxFeedback: tbmDownMenuBox(p); break;
    default: break;
    }
    return true;
}

// Repeats the feedback for the new point, so a button grows back when the finger slides off it.
void MainUI::touchMoved(const engine::Touch& touch)
{
    const Vec2 p = touch.location();
    switch (m_state.moved(m_tutoStep != -1)) {
    case HubState::Route::PopupFeedback: tbmPopupBtn(p); break;
    case HubState::Route::BoxFeedback: tbmDownMenuBox(p); break;
    default: break;
    }
}

// A release follows one route. On the popup or tour route none of the bar handlers below is called
// from here.
void MainUI::touchEnded(const engine::Touch& touch)
{
    const Vec2 p = touch.location();
    switch (m_state.ended(m_tutoStep != -1)) {
    case HubState::Route::PopupRelease:
        tePopupBtn(p);
        break;
    case HubState::Route::MenuRelease:
        // Each handler tests its own area; a switch made by one leaves the
        // next ones nothing to hit but their own nodes.
        teDownMenuBox(p);
        teTitleMenuCur(p);
        teUIQel(p);
        teUIKey(p);
        teUIMoney(p);
        break;
    case HubState::Route::TutorialStep:
        tutoTouchEnded(p);
        break;
    default:
        break;
    }
}

void MainUI::tbmDownMenuBox(Vec2 p)
{
    for (engine::Sprite* box : m_downBox) {
        box->setScale(inBox(box, p) ? 0.9f : 1.0f);
    }
}

bool MainUI::teDownMenuBox(Vec2 p)
{
    // Full size is restored before the hit test, which reads the bounding box; otherwise a release
    // on the rim of a shrunken box would miss.
    for (int i = 0; i < kMenus; ++i) {
        m_downBox[i]->setScale(1.0f);
    }
    for (int i = 0; i < kMenus; ++i) {
        if (inBox(m_downBox[i], p)) {
            funcDownMenuBox(i);
            G::effect(Sound::Click);
            return true;
        }
    }
    return false;
}

bool MainUI::teTitleMenuCur(Vec2 p)
{
    const int menu = m_state.menuState();
    if (menu < 0 || menu > MainUIDate::MU_MISSION || !m_cursor->isVisible()) {
        return false;
    }
    for (int slot = 0; slot < slotCount(menu); ++slot) {
        const Vec2 o = slotPoint(slot);
        // Neighbouring slots overlap a little and the lower number wins. At y 760, x 350 lies in
        // slot 0 (251 to 353) and in slot 1 (343 to 445), and slot 0 is taken.
        if (engine::Rect(o.x, o.y, kSlotWidth, kSlotHeight).contains(p)) {
            moveCursor(slot, true);
            funcTitleMenuCall(static_cast<MU_STATE>(menu), slot);
            G::effect(Sound::TitleMenuMove);
            return true;
        }
    }
    return false;
}

// --- popup ------------------------------------------------------------------------------

void MainUI::funcPopupCall(const char* text, const char* warning, int mode, PopupState state, const char* text3,
                           bool dim)
{
    // The state is set first, and the count shown below is read from it. mode picks the layout: 1
    // has a single button, 2 adds the quantity arrows to the two buttons, other values give two
    // buttons alone. The nodes are all reset because the last popup used the same ones, and a null
    // text becomes an empty one.
    m_state.openPopup(state);
    m_popupDim->setVisible(dim);
    m_popupBox->setVisible(true);
    m_popupMsg->setString(text != nullptr ? text : "");
    m_popupWarning->setString(warning != nullptr ? warning : "");
    m_popupText3->setString(text3 != nullptr ? text3 : "");
    m_popupArrowSign->setVisible(state == MainUIDate::PS_DUMMY_RESET);
    m_popupCountLabel->setVisible(false);
    m_popupArrow[0]->setVisible(false);
    m_popupArrow[1]->setVisible(false);
    m_popupCountLabel->setString(std::to_string(m_state.popupCount()));
    for (engine::Sprite* b : m_popupBtn) {
        b->setScale(1.0f);
    }
    if (mode == 1) {
        m_popupBtn[0]->setVisible(true);
        // About halfway between the two usual places, 133 and 272. The second button is hidden
        // here, so such a popup can end in popupYes but not in popupNo.
        m_popupBtn[0]->setPositionX(202);
        m_popupBtn[1]->setVisible(false);
        return;
    }
    if (mode == 2) {
        m_popupCountLabel->setVisible(true);
        m_popupArrow[0]->setVisible(true);
        m_popupArrow[1]->setVisible(true);
    }
    m_popupBtn[0]->setVisible(true);
    m_popupBtn[0]->setPositionX(133);
    m_popupBtn[1]->setVisible(true);
    m_popupBtn[1]->setPositionX(272);
}

// Hides the nodes alone; callers close the popup in m_state as well, since touches are routed by
// that state.
void MainUI::closePopupNodes()
{
    m_popupDim->setVisible(false);
    m_popupBox->setVisible(false);
}

// Closes the popup without an answer: neither popupYes nor popupNo runs.
void MainUI::funcPopupGameExitNo()
{
    m_state.closePopup();
    closePopupNodes();
    m_state.resetPopupCount();
}

bool MainUI::inPopupNode(const engine::Node* node, Vec2 p) const
{
    // Popup nodes sit in the box; the box is centred on its position.
    const engine::Size box = m_popupBox->contentSize();
    const Vec2 origin = m_popupBox->position() - Vec2(box.width * 0.5f, box.height * 0.5f);
    // As an example, a 400 by 400 box centred on (270, 480) has its corner at (70, 280), so the
    // button at (133, 62) lies around (203, 342) on screen.
    engine::Rect r = node->boundingBox();
    r.origin += origin;
    return r.contains(p);
}

void MainUI::tbmPopupBtn(Vec2 p)
{
    for (engine::Sprite* b : m_popupBtn) {
        // The visibility test keeps the hidden second button of a one-button popup from reacting.
        b->setScale(b->isVisible() && inPopupNode(b, p) ? 0.9f : 1.0f);
    }
}

void MainUI::tePopupBtn(Vec2 p)
{
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* b = m_popupBtn[i];
        b->setScale(1.0f);
        if (!b->isVisible() || !inPopupNode(b, p)) {
            continue;
        }
        // The kind is read before closing, and the popup is closed before its handler runs. So a
        // handler can open the next popup without it being closed again here.
        const PopupState kind = m_state.popupState();
        m_state.closePopup();
        closePopupNodes();
        if (i == 0) {
            popupYes(kind);
        } else {
            popupNo(kind);
        }
        // Reset after the handler, so the chosen quantity is still there while the purchase runs.
        m_state.resetPopupCount();
        G::effect(Sound::Click);
        // One release answers one popup: a handler may have opened the next
        // one, whose buttons this release must not press.
        return;
    }
    // Reached when no button was hit. An arrow changes the quantity and leaves the popup open.
    for (int dir = 0; dir < 2; ++dir) {
        if (m_popupArrow[dir]->isVisible() && inPopupNode(m_popupArrow[dir], p)) {
            funcPopupItemCnt(dir);
        }
    }
}

// HubRules gets the unit price and the qel held when it works out the next quantity. The warning
// then shows the total: 3 pieces at 10 make 30.
void MainUI::funcPopupItemCnt(int dir)
{
    const int price = HubRules::popupUnitPrice(m_state.popupState());
    const int count = HubRules::stepPopupCount(m_state.popupCount(), dir, price, GameFile::callFile()->getQel());
    m_state.setPopupCount(count);
    char amount[HubRules::kNumberChars];
    funcNumber(count * price, amount);
    char warning[128];
    // getMsg(1) serves as the format and must have a single %s for the amount. Text beyond 127
    // characters is cut off.
    std::snprintf(warning, sizeof warning, MainMenuShopText::getMsg(1), amount);
    m_popupWarning->setString(warning);
    m_popupCountLabel->setString(std::to_string(count));
}

// Sends Yes or OK to the screen concerned. Calls to a screen test its pointer first, as a
// different screen may be open; a kind without a case just leaves the popup closed.
void MainUI::popupYes(PopupState s)
{
    switch (s) {
    case MainUIDate::PS_PROCURE_CANCEL:
    case MainUIDate::PS_PROCURE_DONE:
        if (m_bettle) m_bettle->funcPopupProcureYes();
        break;
    case MainUIDate::PS_PROCURE_TEAM_BUSY:
        if (m_bettle) m_bettle->funcPopupProcureTableTouch();
        break;
    case MainUIDate::PS_GIFT_GIVE:
        if (m_troops) m_troops->funcGiftGiveYes();
        break;
    case MainUIDate::PS_DUMMY_PLUS:
        if (m_factory) m_factory->funcPopupPlusYes();
        break;
    case MainUIDate::PS_BUY_BETTLE_DOWN: if (m_shop) m_shop->popupBettleDownBuyYes(); break;
    case MainUIDate::PS_BUY_RESET: if (m_shop) m_shop->popupResetBuyYes(); break;
    case MainUIDate::PS_BUY_HORIZONTAL: if (m_shop) m_shop->popupHorizontalBuyYes(); break;
    case MainUIDate::PS_BUY_VERTICAL: if (m_shop) m_shop->popupVerticalBuyYes(); break;
    case MainUIDate::PS_BUY_HACK: if (m_shop) m_shop->popupHackBuyYes(); break;
    case MainUIDate::PS_BUY_TOOL: if (m_shop) m_shop->popupToolBuyYes(); break;
    case MainUIDate::PS_BUY_GIFT: if (m_shop) m_shop->popupGiftBuyYes(); break;
    case MainUIDate::PS_BUY_TEAM: if (m_shop) m_shop->popupTeamBuyYes(); break;
    case MainUIDate::PS_BUY_KEY: if (m_shop) m_shop->popupKeyMaxYes(); break;
    case MainUIDate::PS_DUMMY_BUY_FIRST: if (m_shop) m_shop->popupDummyBuyFirstYes(); break;
    case MainUIDate::PS_DUMMY_BUY: if (m_shop) m_shop->popupDummyBuyYes(); break;
    // OK on these kinds goes to the same shop method as No on a purchase.
    case MainUIDate::PS_SOLD_OUT:
    case MainUIDate::PS_NONE:
        if (m_shop) m_shop->popupEtcNo();
        break;
    case MainUIDate::PS_QEL_BUY_DONE:
    case MainUIDate::PS_QEL_BUY_END:
        if (m_shop) m_shop->popupBuyQelOK();
        break;
    case MainUIDate::PS_PACKAGE_DONE:
        if (m_shop) m_shop->popupPackageOK();
        break;
    case MainUIDate::PS_EQ_PLUS:
        if (m_factory) m_factory->funcPopupEqPlusYes();
        break;
    case MainUIDate::PS_DUMMY_RESET:
        if (m_factory) m_factory->funcPopupReseetYes();
        break;
    case MainUIDate::PS_GO_TROOPS_BUY:
        // This deletes the troops screen along with its page 3 state. The cursor and page follow
        // the switch because changeMenu starts at slot 0, and funcGoTroopsBuy comes last, on the
        // item page.
        funcDownMenuBox(MainUIDate::MU_SHOP);
        moveCursor(kShopItemPage, true);
        if (m_shop) {
            m_shop->funcTitleMenu(kShopItemPage);
            m_shop->funcGoTroopsBuy();
        }
        break;
    case MainUIDate::PS_EXCHANGE:
        if (m_shop) m_shop->popupExYes();
        break;
    case MainUIDate::PS_GAME_EXIT:
        // The save is always current: nothing more to write.
        engine::requestExit(0);
        break;
    case MainUIDate::PS_HELP:
        if (m_option) m_option->funcPopupOK();
        break;
    case MainUIDate::PS_REVIEW:
        if (m_bettle) {
            m_bettle->funcMagTouch(true);
            m_bettle->funcRePlayYes();
        }
        break;
    default:
        break;
    }
}

// Counterpart of popupYes with fewer cases: where No has no follow-up, as for a gift, the default
// leaves it at the closed popup.
void MainUI::popupNo(PopupState s)
{
    switch (s) {
    case MainUIDate::PS_DUMMY_PLUS: if (m_factory) m_factory->funcPopupRepairNo(); break;
    case MainUIDate::PS_BUY_BETTLE_DOWN:
    case MainUIDate::PS_BUY_RESET:
    case MainUIDate::PS_BUY_HORIZONTAL:
    case MainUIDate::PS_BUY_VERTICAL:
    case MainUIDate::PS_BUY_HACK:
    case MainUIDate::PS_BUY_TOOL:
    case MainUIDate::PS_BUY_GIFT:
    case MainUIDate::PS_BUY_TEAM:
    case MainUIDate::PS_BUY_KEY:
        if (m_shop) m_shop->popupEtcNo();
        break;
    case MainUIDate::PS_DUMMY_BUY_FIRST:
    case MainUIDate::PS_DUMMY_BUY:
        if (m_shop) m_shop->popupDummyBuyFirstNo();
        break;
    case MainUIDate::PS_EQ_PLUS: if (m_factory) m_factory->funcPopupEqPlusNo(); break;
    case MainUIDate::PS_DUMMY_RESET: if (m_factory) m_factory->funcPopupReseetNo(); break;
    // Takes the troops screen from page 3 back to 0. Left at 3, its touch and Back handlers would
    // find no case for the page.
    case MainUIDate::PS_GO_TROOPS_BUY: if (m_troops) m_troops->funcTroopsBuyNo(); break;
    case MainUIDate::PS_EXCHANGE: if (m_shop) m_shop->popupExNo(); break;
    case MainUIDate::PS_GAME_EXIT:
    case MainUIDate::PS_REVIEW:
        if (m_bettle) m_bettle->funcExitNo();
        break;
    default:
        break;
    }
}

// --- toasts -------------------------------------------------------------------------------

void MainUI::funcMsg(const char* text)
{
    // A toast lasts 0.2 + 1.0 + 0.2 = 1.4 seconds. Each call makes its own band and label, so a
    // second message does not replace the first; both stay until their own time is up.
    constexpr float kIn = 0.2f;
    constexpr float kHold = 1.0f;
    constexpr float kOut = 0.2f;
    engine::ColorLayer* band = m_layerPopup->addChild(G::rect({0, 460}, {540, 35}, {0, 0, 0, 100}), 10);
    band->setOpacity(0);
    const int size = sJniRet.languageIndex() == 0 ? 18 : 16;
    engine::Label* label = m_layerPopup->addChild(G::label(text != nullptr ? text : "", {270, 480}, size, G::kCentre, 2), 11);
    label->setOpacity(0);
    // The band removes itself as its last step, so no pointer to it has to be kept. The label
    // below runs the same steps with the same times, and both vanish together.
    band->run(engine::sequence(engine::fadeIn(kIn), engine::delay(kHold), engine::fadeOut(kOut),
                               engine::callN([](engine::Node* n) {
                                   n->setVisible(false);
                                   n->removeFromParent();
                               })));
    label->run(engine::sequence(engine::fadeIn(kIn), engine::delay(kHold), engine::fadeOut(kOut),
                                engine::callN([](engine::Node* n) {
                                    n->setVisible(false);
                                    n->removeFromParent();
                                })));
}
