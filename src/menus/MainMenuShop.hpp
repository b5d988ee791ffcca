#pragma once
// The shop, hub menu 3: six pages, one per slot of the hub's title strip
// (MainMenuShopDate::MainState):
//   0 packages   ten one-time bundles for real money, one per page of a list
//   1 Qel        ten Qel packs for real money (packs 0 and 1 sell once)
//   2 dummies    the 30 characters and extra copies, for Qel
//   3 draw       equipment and costumes for toolboxes: one, or ten plus one
//   4 exchange   Qel for money
//   5 items      item boxes, gifts, one more team and the key refill, for Qel
//
// Every node is built in the constructor; pages are shown and hidden, and
// only the shown page's list takes touches. What a purchase does to the save
// is ShopRules'; this class is the nodes, the touches and the flows around
// them (confirmation popups, the real-money request, the draw's cards).
//
// Input locks. The shop's own busy flag makes it ignore its touches and the
// back key while a popup of its own, a Qel-pack request or a draw runs. The
// hub state MU_LOCK makes the hub ignore touches while a request is pending
// or the draw's cards are up. Purchases made from a list (packages, dummies)
// switch that list's touches off instead of setting the flag.
//
// Real money goes through PurchasePoll: an answer is granted only for the
// product this shop posted, once; the request dies with the shop, and an
// answer that comes later is dropped by whoever polls next.
//
// The shop is the data source and delegate of both its lists and answers each
// by the list that asks.

#include "menus/MyTableView.hpp"
#include "menus/ShopRules.hpp"

#include "app/PurchasePoll.hpp"

#include "engine/Layer.hpp"
#include "engine/TableView.hpp"

namespace engine {
class ColorLayer;
class Label;
class Sprite;
class Touch;
} // namespace engine

class MainUI;

class MainMenuShop : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static constexpr int kPages = 6;
    static constexpr int kQelBoxes = 10;
    static constexpr int kExchangeBoxes = 8;
    static constexpr int kEtcBoxes = 9;
    static constexpr int kCards = ShopRules::kDrawSlots;

    explicit MainMenuShop(MainUI* hub);
    ~MainMenuShop() override;

    // --- called by the hub -------------------------------------------------------------

    /// Hides the current page and shows `page`; outside 0..5 nothing is shown.
    void funcTitleMenu(int page);
    /// The hub tour shows the shop: no touches until the shop is left.
    void funcTouchOFF();
    /// Hub state back to the shop, not busy (end of a single draw).
    void funcTouchON();
    /// Reloads the package list on the page it shows.
    void funcPackageTableReLoad();
    /// The top bar's key shortcut: as a release on the key refill box.
    void funcGoKeyBuy();
    /// The locked-team popup's route: as a release on the team box.
    void funcGoTroopsBuy();

    // Popup answers, by the hub's PopupState.
    void popupBettleDownBuyYes() { buyItemBox(0); }
    void popupResetBuyYes() { buyItemBox(1); }
    void popupHorizontalBuyYes() { buyItemBox(2); }
    void popupVerticalBuyYes() { buyItemBox(3); }
    void popupHackBuyYes() { buyItemBox(4); }
    void popupToolBuyYes() { buyItemBox(5); }
    void popupGiftBuyYes();
    void popupTeamBuyYes();
    void popupKeyMaxYes();
    void popupEtcNo();
    void popupDummyBuyFirstYes();
    void popupDummyBuyYes();
    void popupDummyBuyFirstNo();
    void popupBuyQelOK();
    void popupPackageOK();
    void popupExYes();
    void popupExNo();

    // --- state, for the hub and for tests ---------------------------------------------

    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] const PurchasePoll& purchase() const { return m_purchase; }
    [[nodiscard]] engine::Layer* pageLayer(int page) const { return m_pageLayer[page]; }
    [[nodiscard]] MyTableView* packageTable() const { return m_tablePackage; }
    [[nodiscard]] MyTableView* dummyTable() const { return m_tableDummy; }
    [[nodiscard]] engine::Sprite* qelBox(int i) const { return m_qelBox[i]; }
    [[nodiscard]] engine::Sprite* qelSoldOut(int i) const { return m_qelSoldOut[i]; }
    [[nodiscard]] engine::Sprite* etcBox(int i) const { return m_etcBox[i]; }
    [[nodiscard]] engine::Sprite* etcSoldOut() const { return m_etcSoldOut; }
    [[nodiscard]] engine::Sprite* exchangeBox(int i) const { return m_exBox[i]; }
    [[nodiscard]] engine::Sprite* drawBox(int b) const { return m_drawBox[b]; }
    [[nodiscard]] engine::Label* toolboxCount() const { return m_toolCount; }
    [[nodiscard]] engine::Sprite* card(int i) const { return m_card[i]; }
    [[nodiscard]] const ShopRules::DrawResult& drawResult(int i) const { return m_results[i]; }

    // --- lists ------------------------------------------------------------------------------

    engine::Size cellSize(engine::TableView* table) override;
    engine::TableViewCell* cellAt(engine::TableView* table, std::size_t index) override;
    std::size_t cellCount(engine::TableView* table) override;
    void onCellTapped(engine::TableView* table, engine::TableViewCell* cell) override;
    void onScroll(engine::ScrollView* view) override;

    /// The purchase poll, running while a request is out.
    void update(float dt) override;

private:
    // Construction (MainMenuShop.cpp), in the order the constructor calls them.
    void initLayer();
    void onKeyAndTouch();
    void initTablePackage();
    void initTableDummy();
    void initTableEpuipment();
    void initPackageArrow();
    void runPackageArrow();
    void initQELBox();
    void initQELSolOut();
    void initEtcItemBox();
    void initExchangeBox();

    void funcMenuOn(int page);
    void funcMenuOff(int page);

    bool touchBegan(const engine::Touch& t);
    void touchMoved(const engine::Touch& t);
    void touchEnded(const engine::Touch& t);
    void keyReleased(int code);
    void pressFeedback(engine::Vec2 p);
    /// The busy flag or the hub tour: the shop's own touches do nothing.
    [[nodiscard]] bool resting() const;

    void cellPackage(engine::TableViewCell* cell, int k);
    void cellDummy(engine::TableViewCell* cell, int row);
    static void removeCell(engine::TableViewCell* cell);

    // Purchases (MainMenuShopBuy.cpp).
    void teQELBox(engine::Vec2 p);
    /// A tap on package page `cell`: buys when it began in the buy area or
    /// on the page's button.
    void packageTouched(engine::TableViewCell* cell);
    /// The screen point lies on the buy button of package page `cell`.
    [[nodiscard]] static bool packageButtonHit(const engine::TableViewCell* cell, engine::Vec2 world);
    void dummyTouched(int row);
    void teEtcItemBox(engine::Vec2 p);
    void funcExchangeBox(engine::Vec2 p);
    void buyItemBox(int box);
    void purchaseAnswered(const PurchasePoll::Answer& a);
    void refusal(int message);

    // The draw (MainMenuShopDraw.cpp).
    void teDraw(engine::Vec2 p);
    void initEqAni(bool single);
    [[nodiscard]] engine::Sprite* makeCard(const ShopRules::DrawResult& r, engine::Vec2 at);
    void fanOut();
    void nodeRem2();
    void nodeRem3();
    void removeCard(int i);

    MainUI* m_hub; //!< not owned; outlives the shop
    int m_page = 0;
    engine::Layer* m_pageLayer[kPages] = {};

    MyTableView* m_tablePackage = nullptr;
    MyTableView* m_tableDummy = nullptr;

    // Qel page.
    engine::Sprite* m_qelBox[kQelBoxes] = {};
    engine::Sprite* m_qelSoldOut[ShopRules::kLimitedPacks] = {};

    // Package page.
    engine::Sprite* m_arrow[2] = {};

    // Exchange page.
    engine::Sprite* m_exBox[kExchangeBoxes] = {};

    // Other-items page.
    engine::Sprite* m_etcBox[kEtcBoxes] = {};
    engine::Sprite* m_etcSoldOut = nullptr;

    // Draw page.
    engine::ColorLayer* m_toolBar = nullptr;
    engine::Label* m_toolCount = nullptr;
    engine::Sprite* m_drawBox[2] = {};
    engine::Sprite* m_card[kCards] = {}; //!< result cards while shown

    bool m_busy = false;             //!< the shop ignores its own touches and the back key
    engine::Vec2 m_touchBegan;       //!< where the current touch began, screen points
    int m_selectDummy = 0;           //!< dummy of the open dummy popup
    int m_selectExchange = 0;        //!< box of the open exchange popup
    ShopRules::DrawResult m_results[kCards]; //!< the draw shown; empty slots -1
    PurchasePoll m_purchase;         //!< the real-money request of this shop
};
