#pragma once
// The troops screen, hub menu 1: three pages chosen by the hub's title strip
// (MainMenuTroopsDate::MainState):
//   0 organizing  five teams of three; a member box opens the inventory to
//                 put a character in (TroopsOrganizing, TroopsInventory)
//   1 dormitory   the inventory; a character opens the dormitory view:
//                 talk, information, costumes, gifts (TroopsDormitory)
//   2 garage      the stock of gifts and items (TroopsGarage)
// Page 3 stands for the locked-team offer while its popup is open.
//
// The screen is built whole at once; pages are shown and hidden, never
// rebuilt. It is the data source and delegate of all its lists and answers
// each by page and by which layer shows. Its handlers do nothing while the
// hub's popup is open, so a popup can neither be left dead on screen nor be
// answered for another question; the back key deletes the screen last.

#include "menus/TroopsDormitory.hpp"
#include "menus/TroopsGarage.hpp"
#include "menus/TroopsInventory.hpp"
#include "menus/TroopsOrganizing.hpp"

#include "engine/Layer.hpp"
#include "engine/TableView.hpp"

namespace engine {
class Touch;
} // namespace engine

class MainUI;

class MainMenuTroops : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr int kOfferPage = 3;

    explicit MainMenuTroops(MainUI* hub);
    ~MainMenuTroops() override;

    // --- called by the hub -------------------------------------------------------------

    /// The title strip chose page i (0..2).
    void funcTitleMenu(int i);
    /// No of the locked-team offer: back to the organizing page.
    void funcTroopsBuyNo() { m_page = 0; }
    /// Yes of the offer is the hub's own route to the shop.
    void funcTroopsBuyYes() {}
    /// The hub tour: the screen takes no touches.
    void funcTouchOFF() { m_inputLock = true; }
    /// End of the sort panel's opening: touches again.
    void funcTouch() { m_inputLock = false; }
    /// Yes of the gift question.
    void funcGiftGiveYes();

    // --- pages --------------------------------------------------------------------------

    void funcMenuOn(int page);
    void funcMenuOff(int page);
    /// Shows team t on the organizing page.
    void changeTeam(int t) { m_organizing.changeTeam(t); }
    /// Puts character d into the member slot being filled (leaving any other
    /// team) and saves.
    void funcTeamInPut(int d);
    /// Gifts character d wants now.
    [[nodiscard]] static int funcGiftCount(int d);
    [[nodiscard]] static int funcDummyTeam(int d);
    [[nodiscard]] static bool funcDummyIng(int d);
    [[nodiscard]] static bool funcProcureTeamIdx(int team);
    /// Characters in the inventory's first 30 slots.
    [[nodiscard]] static int tableCnt();

    // --- state, for the hub and for tests ---------------------------------------------------

    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] int currentTeam() const { return m_organizing.team(); }
    [[nodiscard]] int memberSlot() const { return m_member; }
    [[nodiscard]] bool inputLocked() const { return m_inputLock; }
    [[nodiscard]] engine::Node* teamLayer() const { return m_teamLayer; }
    [[nodiscard]] engine::Node* listLayer() const { return m_listLayer; }
    [[nodiscard]] engine::Node* dormitoryLayer() const { return m_dormitoryLayer; }
    [[nodiscard]] engine::Node* garageLayer() const { return m_garageLayer; }
    [[nodiscard]] const TroopsOrganizing& organizing() const { return m_organizing; }
    [[nodiscard]] const TroopsInventory& inventory() const { return m_inventory; }
    [[nodiscard]] const TroopsDormitory& dormitory() const { return m_dormitory; }
    [[nodiscard]] const TroopsGarage& garage() const { return m_garage; }

    // --- lists ----------------------------------------------------------------------------

    engine::Size cellSize(engine::TableView* table) override;
    engine::TableViewCell* cellAt(engine::TableView* table, std::size_t index) override;
    std::size_t cellCount(engine::TableView* table) override;
    void onCellTapped(engine::TableView* table, engine::TableViewCell* cell) override;
    void onScroll(engine::ScrollView*) override {}
    void onZoom(engine::ScrollView*) override {}

private:
    bool touchBegan(const engine::Touch& t);
    void touchMoved(const engine::Touch& t);
    void touchEnded(const engine::Touch& t);
    void keyReleased(int code);
    /// The hub's popup is open: nothing here reacts.
    [[nodiscard]] bool popupOpen() const;
    /// The hub tour, the input lock or a stat-table drag holds the touch.
    [[nodiscard]] bool held() const;

    void teTeamButton(engine::Vec2 p);
    void teMemberBox(engine::Vec2 p);
    void teSortPanel(engine::Vec2 p);
    void closeSortPanel(int sound);
    /// Column of the list row under the touch-began point, or -1.
    [[nodiscard]] int touchedColumn() const;
    void chooseMember(engine::TableViewCell* cell);
    void openDormitory(engine::TableViewCell* cell);
    /// Leaves for the battle lobby; the screen is gone afterwards.
    void leave();

    int m_page = 0;
    MainUI* m_hub;
    engine::Node* m_teamLayer = nullptr;
    engine::Node* m_dormitoryLayer = nullptr;
    engine::Node* m_garageLayer = nullptr;
    engine::Node* m_listLayer = nullptr;
    TroopsOrganizing m_organizing;
    TroopsInventory m_inventory;
    TroopsDormitory m_dormitory;
    TroopsGarage m_garage;
    engine::Vec2 m_touchBegan;   //!< where the last touch began (the list's column test)
    int m_member = 0;            //!< member slot being filled, 0..2
    bool m_inputLock = false;    //!< the sort animations and the hub tour hold the touches
};
