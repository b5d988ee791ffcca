#pragma once
// The hub: the layer of game state 2 once the tutorial battle was played.
//
// It draws the frame around the menus (background, title strip with the
// sub-menu cursor, bottom menu of six boxes, top bar with level, Qel, keys
// and money), keeps exactly one menu screen alive in its menu layer, owns the
// shared popup and the toasts, and routes every touch by its state (see
// HubState). Screens reach it through the pointer their constructor gets and
// call its services:
//
//   funcPopupCall / funcPopupGameExitNo   the shared popup (Yes and No come
//                                         back to the screen by PopupState)
//   funcMsg                               a toast
//   funcNumber                            thousands groups into a buffer
//   funcUpUINumberUpdate                  top bar re-read from the save
//   getMainMenuState / setMainMenuState   hub state (lock while modal)
//   funcDownMenuBox                       switch menus (the current screen is
//                                         destroyed, the new one built)
//
// The first hub after the training battle (save value 100) runs the tour of
// HubTour: a guide in the character layer, one line a touch, the menus
// switched for it; the hub's own controls are dead until it ends.
//
// Touches: the hub's own listener swallows and sits below the screen in the
// node tree, so a screen's handler sees every touch first; screens stay inert
// while getMainMenuState() is a popup state or the lock.

#include "menus/HubRules.hpp"
#include "menus/HubState.hpp"
#include "text/MainUIDate.hpp"

#include "engine/Layer.hpp"
#include "engine/Vec2.hpp"

#include <cstddef>

namespace engine {
class ColorLayer;
class Label;
class Node;
class Sprite;
class Touch;
} // namespace engine

class MainMenuBettle;
class MainMenuTroops;
class MainMenuFactory;
class MainMenuShop;
class MainMenuMission;
class MainMenuOption;

class MainUI : public engine::Layer {
public:
    using MU_STATE = MainUIDate::MU_STATE;
    using PopupState = MainUIDate::PopupState;

    static constexpr int kMenus = 6;
    static constexpr int kSlots = 6; //!< title-strip sub-menu slots

    /// Builds the whole hub and the battle lobby. Made by the scene switch.
    MainUI();
    /// An orphan hub for a new scene (`engine::make<MainUI>()`).
    [[nodiscard]] static MainUI* create();

    // --- menus ---------------------------------------------------------------

    /// Switches to menu i (0..5); the current menu only records i.
    void funcDownMenuBox(int i);
    /// Shows menu s: title strip, cursor, sub-menu texts, and builds its screen.
    void changeMenu(MU_STATE s);
    /// Destroys the screen of menu s.
    void delMenu(MU_STATE s);
    /// The title strip picked page i of menu s (screens 0..4).
    void funcTitleMenuCall(MU_STATE s, int i);

    [[nodiscard]] int getMainMenuState() const { return m_state.menuState(); }
    /// Sets the hub state; the popup kind becomes PS_NONE.
    void setMainMenuState(MU_STATE s) { m_state.setMainMenuState(s); }
    void setMainMenuState(int s) { m_state.setMainMenuState(static_cast<MU_STATE>(s)); }

    // --- top bar, numbers, toasts ----------------------------------------------

    /// Re-reads keys, Qel and money into the top bar.
    void funcUpUINumberUpdate();
    /// v with thousands groups into buf (`size` bytes, always terminated); returns buf.
    static const char* funcNumber(int v, char* buf, std::size_t size) { return GameUtil::funcNumber(v, buf, size); }
    template <std::size_t N>
    static const char* funcNumber(int v, char (&buf)[N])
    {
        return GameUtil::funcNumber(v, buf, N);
    }
    /// A toast: a dark band with the text, in and out in 1.4 s. Toasts overlap.
    void funcMsg(const char* text);

    // --- the shared popup --------------------------------------------------------

    /// Opens the popup. mode 0: Yes and No; 1: one button; 2: Yes and No
    /// with quantity arrows. Null texts count as empty.
    void funcPopupCall(const char* text, const char* warning, int mode, PopupState state, const char* text3 = "",
                       bool dim = true);
    /// Closes the popup without running a handler.
    void funcPopupGameExitNo();
    [[nodiscard]] PopupState getPopupState() const { return m_state.popupState(); }
    void setPopupState(PopupState s) { m_state.setPopupState(s); }
    /// The quantity chosen in a quantity popup.
    [[nodiscard]] int funcPopupItemCnt() const { return m_state.popupCount(); }
    /// One arrow step: 0 down, 1 up.
    void funcPopupItemCnt(int dir);

    // --- the live screen (only the current menu's is set) ---------------------------

    [[nodiscard]] MainMenuBettle* bettle() const { return m_bettle; }
    [[nodiscard]] MainMenuTroops* troops() const { return m_troops; }
    [[nodiscard]] MainMenuFactory* factory() const { return m_factory; }
    [[nodiscard]] MainMenuShop* shop() const { return m_shop; }
    [[nodiscard]] MainMenuMission* mission() const { return m_mission; }
    [[nodiscard]] MainMenuOption* option() const { return m_option; }

    // --- the hub tour ---------------------------------------------------------------

    /// The guide of character id slides in from the left.
    void createChar(int id);
    /// The text box with line 0 and the skip button grow in.
    void initTutoBox();
    /// End of a leaving animation: the node goes from the character layer.
    void removeNode1(engine::Node* node);
    /// The line on display, -1 when no tour runs.
    [[nodiscard]] int tutoStep() const { return m_tutoStep; }
    /// The tour's nodes while it runs (null otherwise).
    [[nodiscard]] engine::Sprite* tutoBox() const { return m_tutoBox; }
    [[nodiscard]] engine::Label* tutoText() const { return m_tutoText; }
    [[nodiscard]] engine::Sprite* tutoSkip() const { return m_tutoSkip; }
    [[nodiscard]] engine::Sprite* tutoChar() const { return m_tutoChar; }

    /// The state machine behind the hub (tests and tools read it).
    [[nodiscard]] const HubState& hubState() const { return m_state; }

    /// Bottom-left corner of title-strip slot i, also its touch rectangle's.
    [[nodiscard]] static engine::Vec2 slotPoint(int i);
    /// Sub-menu slots of menu s: 4, 3, 4, 6, 3, 0.
    [[nodiscard]] static int slotCount(int s);

private:
    void initLayers();
    void initTouch();
    void initBackground();
    void initDownMenu();
    void initUpMenu();
    void initTitle();
    void initPopup();
    void funcUpMenuLvBar();
    void repairInventory();
    void chkGameVer();

    void initClassBettle();
    void initClassTroops();
    void initClassFactory();
    void initClassShop();
    void initClassMission();
    void initClassOption();
    void delClassScreen(engine::Node*& screen);

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    void tbmDownMenuBox(engine::Vec2 p);
    bool teDownMenuBox(engine::Vec2 p);
    bool teTitleMenuCur(engine::Vec2 p);
    bool teUIQel(engine::Vec2 p);
    bool teUIKey(engine::Vec2 p);
    bool teUIMoney(engine::Vec2 p);
    /// Opens the shop on `page` with the cursor moving to that slot.
    void goShopPage(int page);
    void moveCursor(int slot, bool animated);

    void startTour();
    /// One release while the tour runs: skip, the next line, or the end.
    void tutoTouchEnded(engine::Vec2 p);
    /// Saves the tour as seen and sends the guide away; then the lobby.
    void endTour();

    void tbmPopupBtn(engine::Vec2 p);
    void tePopupBtn(engine::Vec2 p);
    /// A node of the popup box in screen coordinates.
    [[nodiscard]] bool inPopupNode(const engine::Node* node, engine::Vec2 p) const;
    void closePopupNodes();
    void popupYes(PopupState s);
    void popupNo(PopupState s);

    HubState m_state;
    int m_tutoStep = -1; //!< the hub tour's line, -1 when none runs

    // Layers, in drawing order.
    engine::Node* m_layerBg = nullptr;
    engine::Node* m_layerTitle = nullptr;
    engine::Node* m_layerDown = nullptr;
    engine::Node* m_layerUp = nullptr;
    engine::Node* m_layerMenu = nullptr;
    engine::Node* m_layerPopup = nullptr;
    engine::Node* m_layerChar = nullptr;

    // The live screen: one of these is set, as the node it is.
    MainMenuBettle* m_bettle = nullptr;
    MainMenuTroops* m_troops = nullptr;
    MainMenuFactory* m_factory = nullptr;
    MainMenuShop* m_shop = nullptr;
    MainMenuMission* m_mission = nullptr;
    MainMenuOption* m_option = nullptr;
    engine::Node* m_screen = nullptr;

    // Frame.
    engine::Sprite* m_downBox[kMenus] = {};
    engine::Sprite* m_expFill = nullptr;
    engine::Label* m_lvLabel = nullptr;
    engine::Sprite* m_qelBar = nullptr;
    engine::Sprite* m_qelBtn = nullptr;
    engine::Label* m_qelLabel = nullptr;
    engine::Sprite* m_keyBar = nullptr;
    engine::Sprite* m_keyBtn = nullptr;
    engine::Label* m_keyLabel = nullptr;
    engine::Sprite* m_moneyBar = nullptr;
    engine::Label* m_moneyLabel = nullptr;
    engine::Sprite* m_titleBar = nullptr;
    engine::Sprite* m_strip[kMenus] = {};
    engine::Label* m_stripLocal[kMenus] = {};
    engine::Label* m_stripEnglish[kMenus] = {};
    engine::Label* m_subLocal[kSlots] = {};
    engine::Label* m_subEnglish[kSlots] = {};
    engine::Sprite* m_cursor = nullptr;

    // Popup.
    engine::ColorLayer* m_popupDim = nullptr;
    engine::Sprite* m_popupBox = nullptr;
    engine::Sprite* m_popupBtn[2] = {};
    engine::Label* m_popupMsg = nullptr;
    engine::Label* m_popupWarning = nullptr;
    engine::Label* m_popupArrowSign = nullptr;
    engine::Label* m_popupText3 = nullptr;
    engine::Sprite* m_popupArrow[2] = {}; //!< 0 decrease, 1 increase
    engine::Label* m_popupCountLabel = nullptr;

    // Tour, in the character layer.
    engine::Sprite* m_tutoChar = nullptr;
    engine::Sprite* m_tutoBox = nullptr;
    engine::Label* m_tutoText = nullptr;
    engine::Sprite* m_tutoSkip = nullptr;
};
