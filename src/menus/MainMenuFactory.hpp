#pragma once
// The factory, hub menu 2. Four pages picked on the hub's title strip:
//
//   0 aircraft   five stat lines, the one the next upgrade raises marked
//                " ->" and followed by its value after the upgrade; the
//                upgrade button pays money (FactoryRules has the numbers)
//   1 equipment  the equipment inventory in rows of five; a slot enhances
//   2 dummies    the dummy inventory in rows of five; a slot enhances
//   3 reset      the same list; a slot resets the dummy to level 1
//
// Pages 1..3 ask through the hub's shared popup, whose Yes and No come back
// to funcPopup...; pages 2 and 3 also carry the sort list (FactorySortList).
// All pages are built at once and shown or hidden, never rebuilt.
//
// While the hub tour runs no control acts (no touch end, no cell, no back
// key): the tour's touches only move its text on.
//
// Busy flags: `confirmPending` while a dummy confirmation is open (the sort
// button and the back key of pages 2 and 3 rest), `sortListOpen` while the
// sort list is out, `animLock` while page 2's sort list animates (touch ends
// ignored). Refusals are toasts with the warning sound; the aircraft page
// plays no sound at all.

#include "menus/FactorySortList.hpp"
#include "menus/MyTableView.hpp"

#include "text/MainMenuFactoryDate.hpp"

#include "engine/Layer.hpp"
#include "engine/TableView.hpp"

namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

class MainUI;
struct DummyInfo;

class MainMenuFactory : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    using MainState = MainMenuFactoryDate::MainState;

    static constexpr int kPages = 4;
    static constexpr int kDummySlots = 30;     //!< inventory slots the dummy list shows
    static constexpr int kEquipmentSlots = 60; //!< inventory slots the equipment list shows

    explicit MainMenuFactory(MainUI* hub);
    ~MainMenuFactory() override;

    // --- called by the hub -----------------------------------------------------------------

    /// The title strip chose page 0..3: the current page goes off, this one on.
    void funcTitleMenu(int page);
    void funcPopupPlusYes();
    void funcPopupRepairNo();
    void funcPopupEqPlusYes();
    void funcPopupEqPlusNo();
    void funcPopupReseetYes();
    void funcPopupReseetNo();
    /// The dummy list takes no touches (the hub tour).
    void funcPopupReseetNo1();

    // --- aircraft page ---------------------------------------------------------------------------

    [[nodiscard]] int funcAirSelect() const;
    [[nodiscard]] float funcAirUpgrede() const;
    /// The next upgrade's price, also written into the price label.
    int funcAirMoneyNumber();
    void funcAirLv();
    void funcAirInfoText();
    void funcAirUPInfoText();

    // --- lists -------------------------------------------------------------------------------------

    [[nodiscard]] static int tableCnt();
    [[nodiscard]] static int tableEquipmentCnt();
    /// Dummy `id` is in a team out on a procurement run.
    [[nodiscard]] static bool funcDummyIng(int id);
    /// The last team 0..5 holding `id`, or -1.
    [[nodiscard]] static int funcDummyTeam(int id);
    /// The saved order's sort button, shown and opaque.
    void funcDummyOrder();

    engine::Size cellSize(engine::TableView* table) override;
    engine::TableViewCell* cellAt(engine::TableView* table, std::size_t index) override;
    std::size_t cellCount(engine::TableView* table) override;
    void onCellTapped(engine::TableView* table, engine::TableViewCell* cell) override;
    void onScroll(engine::ScrollView*) override {}

    // --- state, for tests and tools ------------------------------------------------------------------

    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] bool sortListOpen() const { return m_sortListOpen; }
    [[nodiscard]] bool confirmPending() const { return m_confirmPending; }
    [[nodiscard]] bool animLock() const { return m_animLock; }
    [[nodiscard]] int selectedId() const { return m_selectedId; }
    [[nodiscard]] MyTableView* dummyList() const { return m_tableDummy; }
    [[nodiscard]] MyTableView* equipmentList() const { return m_tableEquipment; }
    [[nodiscard]] const FactorySortList& sortList() const { return m_sort; }
    [[nodiscard]] engine::Sprite* upgradeButton() const { return m_airBtn; }
    [[nodiscard]] engine::Label* statLine(int k) const { return m_airInfo[k]; }
    [[nodiscard]] engine::Label* previewLabel() const { return m_airUp; }
    [[nodiscard]] engine::Label* priceLabel() const { return m_airPrice; }
    [[nodiscard]] engine::Label* levelLabel() const { return m_airLv; }
    [[nodiscard]] engine::Node* airLayer() const { return m_layerAir; }

private:
    void initLayers();
    void onKeyAndTouch();
    void initTableDummy();
    void initTableEquipment();
    void initSortButtons();
    void initAir();

    void funcMenuOn();
    void funcMenuOff();

    bool touchBegan(const engine::Touch& t);
    void touchMoved(const engine::Touch& t);
    void touchEnded(const engine::Touch& t);
    void keyReleased(int code);
    /// The hub tour runs, the popup is open or the hub is locked: nothing acts.
    [[nodiscard]] bool inert() const;

    void tbmAirUpgrdeBtn(engine::Vec2 p);
    void teAirUpgrdeBtn(engine::Vec2 p);
    [[nodiscard]] bool inAirButton(engine::Vec2 p) const;

    void teSortBtn(engine::Vec2 p);
    void funcSortOpen();
    void funcSortClose(bool withLockAndSound);
    void funcTouch();
    void callEnd();

    void dummyPlusTouched(int id);
    void equipmentPlusTouched(int id);
    void resetTouched(int id);
    void refuse(const char* text);

    void cellDummyRow(engine::TableViewCell* cell, int row);
    void cellEquipmentRow(engine::TableViewCell* cell, int row);
    static void removeCell(engine::TableViewCell* cell);

    MainUI* m_hub; //!< the hub that built this screen; outlives it
    int m_page = MainMenuFactoryDate::MS_AIR;

    engine::Layer* m_layerDummy = nullptr;     //!< the dummy list and the sort buttons
    engine::Layer* m_layerEquipment = nullptr; //!< the equipment list
    engine::Layer* m_layerAir = nullptr;       //!< the aircraft panel

    MyTableView* m_tableDummy = nullptr;
    MyTableView* m_tableEquipment = nullptr;
    engine::Vec2 m_touchBeganPos;

    // Aircraft page.
    engine::Sprite* m_airBox = nullptr;
    engine::Sprite* m_airIconBox = nullptr;
    engine::Sprite* m_airImage = nullptr;
    engine::Sprite* m_airInfoBox = nullptr;
    engine::Label* m_airLv = nullptr;
    engine::Label* m_airInfo[5] = {};
    engine::Label* m_airUp = nullptr; //!< the preview after the marked line
    engine::Sprite* m_airBtn = nullptr;
    engine::Label* m_airBtnCaption = nullptr;
    engine::Sprite* m_airMoneyIcon = nullptr;
    engine::Label* m_airPrice = nullptr;

    FactorySortList m_sort;
    int m_selectedId = -1;
    bool m_sortListOpen = false;
    bool m_confirmPending = false;
    bool m_animLock = false;
};
