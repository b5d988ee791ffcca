// The shop: construction, pages, touch dispatch and the two lists. Index:
//   construction: page layers, listeners, lists, arrows, the box pages
//   pages
//   touch and back key
//   lists: package pages and dummy rows
// Purchases are in MainMenuShopBuy.cpp, the draw in MainMenuShopDraw.cpp.
#include "menus/MainMenuShop.hpp"

#include "menus/MainUI.hpp"
#include "menus/MainMenuShop_local.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/StageInformation.hpp"
#include "media/DummyRects.hpp"
#include "media/GameGraphics.hpp"
#include "text/MainMenuShopDate.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainUIDate.hpp"

#include "engine/Actions.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;
using namespace shoplocal;

namespace {

// As wide as one package cell, so a single page fills the window and the neighbours lie just
// outside it.
constexpr engine::Size kPackageTableSize{540, 594};
constexpr engine::Size kPackageCellSize{540, 544};
constexpr engine::Size kDummyTableSize{530, 571};
// Wide enough for five columns at a pitch of 105, the last of which starts at x 420. With a height
// of 200, a little under three rows fit the window.
constexpr engine::Size kDummyRowSize{500, 200};
constexpr float kDummyTableY = 111.0f;
constexpr float kDummyPitch = 105.0f; //!< layout of a row; hits are ShopRules::dummyColumn's
constexpr int kDummyColumns = 5;

constexpr engine::Rgba kGrey{80, 82, 87, 255};
constexpr engine::Rgba kSteel{134, 140, 171, 255};
constexpr engine::Rgba kYellow{255, 255, 0, 255};

// Tags of the list cells' children; a reused cell drops 0..198.
enum CellTag {
    // A "+ column" tag takes five numbers and a "+ slot" tag four, and the ranges must not
    // overlap: kTagDummyNumber owns 76 to 80, so kTagDummyPriceIcon can start at 81 and
    // kTagDummyPrice at 86. Check the whole span before putting a new tag into a gap.
    kTagDummyBox = 0,       // + column
    kTagDummyFrame = 5,     // + column
    kTagDummyProperty = 10, // + column
    kTagDummyLevel = 15,    // + column
    kTagDummyCount = 30,    // + column
    kTagPackageBg = 60,
    kTagPackagePage = 61,
    kTagPackageTitle = 62,
    kTagPackageBtn = 63,
    kTagPackageBtnText = 64,
    kTagPackagePriceBar = 65,
    kTagPackagePrice = 66,
    kTagPackageItemBox = 67, // + slot
    kTagDummyNumber = 76,    // + column
    kTagDummyPriceIcon = 81, // + column
    kTagDummyPrice = 86,     // + column
    kTagPackageIcon = 91,    // + slot
    kTagPackageName = 95,    // + slot
    kTagPackageAmount = 99,  // + slot
    kTagPackageSoldOut = 103,
    kTagDummyPortrait = 114, // + column
    kTagDummyCostume = 119,  // + column
    // Upper end of the sweep in removeCell. A part with a higher tag would survive in a reused
    // cell and show through the next row.
    kTagLast = 198,
};

// The four tables describe the same slots and must move together: the icon is 102 left of its box
// centre, the name 70 left and 2 down, the amount 70 left and 30 down. Slot 0 has its box at (220,
// 440), icon at (118, 440), name at (150, 438) and amount at (150, 410).
constexpr Vec2 kPackageBoxAt[4] = {{220, 440}, {330, 360}, {220, 280}, {330, 200}};
constexpr Vec2 kPackageIconAt[4] = {{118, 440}, {228, 360}, {118, 280}, {228, 200}};
constexpr Vec2 kPackageNameAt[4] = {{150, 438}, {260, 358}, {150, 278}, {260, 198}};
constexpr Vec2 kPackageAmountAt[4] = {{150, 410}, {260, 330}, {150, 250}, {260, 170}};

// Indexed by box number, like the titles, infos and prices of this page; an item moved here must
// be moved in those tables as well.
const char* const kEtcIcon[MainMenuShop::kEtcBoxes] = {
    "mainUI/menuShop/itemIcon0", "mainUI/menuShop/itemIcon1", "mainUI/menuShop/itemIcon2",
    "mainUI/menuShop/itemIcon3", "mainUI/menuShop/itemIcon4", "mainUI/menuTroops/giftIcon/itemIcon2",
    "mainUI/menuShop/itemIcon5", "mainUI/menuShop/itemIcon6", "mainUI/menuTroops/iconKey"};

} // namespace

// --- construction -----------------------------------------------------------------------

MainMenuShop::MainMenuShop(MainUI* hub) : m_hub(hub)
{
    setName("MainMenuShop");
    // The layers come first because every later step hangs its nodes on one of them. The arrows
    // must exist before they are run, and the boxes before initQELSolOut puts signs on them.
    initLayer();
    onKeyAndTouch();
    initTablePackage();
    initTableDummy();
    initTableEpuipment();
    initPackageArrow();
    runPackageArrow();
    initQELBox();
    initQELSolOut();
    initEtcItemBox();
    initExchangeBox();
}

// A request still out when the shop goes is forgotten with it: the record's
// late answer is dropped by the next poll, and the hub's menu switch has
// already put its state on the new menu.
MainMenuShop::~MainMenuShop() = default;

void MainMenuShop::initLayer()
{
    for (int i = 0; i < kPages; ++i) {
        m_pageLayer[i] = addChild(engine::Layer::make(), -1);
        // Page 0 is open from the start; the others stay hidden until funcMenuOn shows them.
        m_pageLayer[i]->setVisible(i == 0);
    }
}

void MainMenuShop::onKeyAndTouch()
{
    engine::TouchListener* touch = addTouchListener();
    touch->began = [this](const engine::Touch& t) { return touchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { touchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { touchEnded(t); };
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };
}

void MainMenuShop::initTablePackage()
{
    m_tablePackage = MyTableView::create(this, this, kPackageTableSize, engine::ScrollView::Direction::Horizontal);
    m_tablePackage->setPosition(0, ShopRules::kPackageTableY);
    m_tablePackage->setTableState(TS_PACKAGE);
    m_pageLayer[MainMenuShopDate::MS_PACKAGE]->addChild(m_tablePackage);
    // m_tablePackage is already set at this point, and it has to be: cellSize, cellCount and
    // cellAt tell the lists apart by comparing pointers, and an unknown list gets no cells.
    m_tablePackage->reload();
}

void MainMenuShop::initTableDummy()
{
    m_tableDummy = MyTableView::create(this, this, kDummyTableSize, engine::ScrollView::Direction::Vertical);
    m_tableDummy->setPosition(ShopRules::kDummyTableX, kDummyTableY);
    m_tableDummy->setTableState(TS_NONE);
    m_tableDummy->setVisible(false);
    // Hidden, deaf and not yet loaded: funcMenuOn shows the list, turns its touches on and fills
    // it when its page is opened.
    m_tableDummy->setTouchEnabled(false);
    m_pageLayer[MainMenuShopDate::MS_DUMMY]->addChild(m_tableDummy);
}

void MainMenuShop::initTableEpuipment()
{
    engine::Layer* layer = m_pageLayer[MainMenuShopDate::MS_EQUIPMENT];
    // z 10 keeps the bar over the draw boxes, which are added to the same layer later at the
    // default z.
    m_toolBar = layer->addChild(G::rect({0, 620}, {150, 30}, {0, 0, 0, 180}), 10);
    m_toolBar->addChild(G::sprite(kToolboxIcon, {10, 1}, G::kBottomLeft))->setScale(0.5f);
    // Kept in a member because the number goes stale while other pages are open; funcMenuOn writes
    // it anew.
    m_toolCount = m_toolBar->addChild(
        G::outlined(G::label(G::number(GameFile::callFile()->getItemCnt(kToolboxItem)), {46, 4}, 18, G::kBottomLeft, 1),
                 kBlack, kWhite, 2));

    const char* const kBoxes[2] = {"mainUI/menuShop/shopChaBox", "mainUI/menuShop/shopChaBox1"};
    constexpr float kBoxY[2] = {480, 280};
    // b picks the picture, height, price, title and info of one draw, so all these tables need the
    // same order.
    for (int b = 0; b < 2; ++b) {
        m_drawBox[b] = layer->addChild(G::sprite(kBoxes[b], {270, kBoxY[b]}));
        m_drawBox[b]->addChild(G::sprite(kToolboxIcon, {364, 99}, G::kBottomLeft))->setScale(0.4f);
        m_drawBox[b]->addChild(G::outlined(
            G::label(std::to_string(MainMenuShopDate::getEqBuyMoney(b)), {394, 99}, 16, G::kBottomLeft, 1), kBlack,
            kWhite, 2));
        m_drawBox[b]->addChild(
            G::outlined(G::label(MainMenuShopText::getTitleEqBuy(b), {84, 86}, 20, G::kBottomLeft, 1), kBlack, kWhite, 2));
        m_drawBox[b]->addChild(
            G::outlined(G::label(MainMenuShopText::getInfoEqBuy(b), {84, 76}, 16, G::kTopLeft, 1), kRed, kWhite, 2));
    }
}

void MainMenuShop::initPackageArrow()
{
    engine::Layer* layer = m_pageLayer[MainMenuShopDate::MS_PACKAGE];
    m_arrow[0] = layer->addChild(G::sprite("mainUI/menuShop/arrow", {30, 400}));
    // One picture serves both sides, mirrored for the left. The arrows are signs rather than
    // buttons: touchEnded does nothing on this page.
    m_arrow[0]->setFlippedX(true);
    m_arrow[1] = layer->addChild(G::sprite("mainUI/menuShop/arrow", {510, 400}));
}

void MainMenuShop::runPackageArrow()
{
    // Each arrow fades out over one second and then jumps back to full opacity, endlessly. Without
    // the jump it would stay invisible after the first round. The callback is handed its node, so
    // one lambda serves both arrows.
    for (engine::Sprite* arrow : m_arrow) {
        arrow->run(engine::repeatForever(
            engine::sequence(engine::fadeOut(1.0f), engine::callN([](engine::Node* n) { n->setOpacity(255); }))));
    }
}

void MainMenuShop::initQELBox()
{
    engine::Layer* layer = m_pageLayer[MainMenuShopDate::MS_QEL];
    for (int i = 0; i < kQelBoxes; ++i) {
        // Limited packs use a different box picture, and their price starts 40 further right, at
        // 180 instead of 140.
        const bool limited = ShopRules::limitedPack(i);
        engine::Sprite* box = layer->addChild(
            G::sprite(limited ? "mainUI/menuShop/shopCashBox1" : "mainUI/menuShop/shopCashBox", ShopRules::gridPoint(i)));
        m_qelBox[i] = box;
        box->addChild(G::sprite("mainUI/menuShop/qelIcon" + std::to_string(i), {43, 43}));
        box->addChild(G::label(MainMenuShopText::getTextQelTitle(i), {75, 46}, 14, G::kBottomLeft, 1));
        engine::Label* price = box->addChild(
            G::label(MainMenuShopText::getTextQelPirce(i), {limited ? 180.0f : 140.0f, 46}, 14, G::kBottomLeft, 1));
        price->setTextColor(kYellow);
        // Both amounts go into the text as ready-made strings, base first and bonus second, so
        // each pack's text needs two string placeholders in that order.
        const std::string base = G::number(MainMenuShopDate::getQelBuyGet(i));
        const std::string bonus = G::number(MainMenuShopDate::getQelBuyBonus(i));
        box->addChild(G::label(G::format(MainMenuShopText::getTextQelGet(i), base.c_str(), bonus.c_str()), {76, 20}, 14,
                               G::kBottomLeft, 1));
    }
}

// Takes the limited packs to be the first kLimitedPacks boxes of the page, and needs initQELBox to
// have built them.
void MainMenuShop::initQELSolOut()
{
    // Built once; called again after a limited pack was bought, it only
    // shows the signs by the new flags.
    for (int i = 0; i < ShopRules::kLimitedPacks; ++i) {
        if (m_qelSoldOut[i] == nullptr) {
            const engine::Size s = m_qelBox[i]->contentSize();
            // z 1 lays the sign over the icon and labels of the box, which are all at 0.
            m_qelSoldOut[i] =
                m_qelBox[i]->addChild(G::sprite(kSoldOut, {s.width * 0.5f, s.height * 0.5f}), 1);
            m_qelSoldOut[i]->setScale(0.4f);
        }
        m_qelSoldOut[i]->setVisible(ShopRules::qelPackSoldOut(i));
    }
}

void MainMenuShop::initEtcItemBox()
{
    engine::Layer* layer = m_pageLayer[MainMenuShopDate::MS_ETC];
    for (int i = 0; i < kEtcBoxes; ++i) {
        engine::Sprite* box = layer->addChild(G::sprite("mainUI/menuShop/shopEquipmentBox", ShopRules::gridPoint(i)));
        m_etcBox[i] = box;
        box->addChild(G::sprite(kEtcIcon[i], {44, 44}))->setScale(0.8f);
        engine::Label* title = box->addChild(G::label(ShopRules::itemTitle(i), {80, 45}, 16, G::kBottomLeft, 1));
        title->setTextColor(kGrey);
        engine::Label* info =
            box->addChild(G::label(MainMenuShopText::getItemEtcInfo(i), {78, 26}, 14, {0.0f, 0.5f}, 1));
        info->setTextColor(kGrey);
        // The cash icon hangs on the title and the price on the icon, so both follow the length of
        // the item's name: a title 100 wide puts the icon at x 110, counted from the title's own
        // left edge.
        engine::Sprite* icon =
            title->addChild(G::sprite("popup/iconCash", {title->contentSize().width + 10, 2}, G::kBottomLeft));
        icon->setScale(0.5f);
        engine::Label* price = icon->addChild(G::outlined(
            G::label(std::to_string(MainMenuShopDate::getQelEtcItemPrice(i)), {icon->contentSize().width + 4, 2}, 16,
                     G::kBottomLeft, 2),
            kWhite, kSteel, 1));
        // The price inherits the icon's scale of 0.5, so 1.6 here gives 0.8 on the screen. A
        // change of the icon's scale changes the price's size too.
        price->setScale(1.6f);
    }
    const engine::Size s = m_etcBox[kTeamBox]->contentSize();
    // Only the kTeamBox item gets a sold-out sign on this page, shown when no further team can be
    // had.
    m_etcSoldOut = m_etcBox[kTeamBox]->addChild(G::sprite(kSoldOut, {s.width * 0.5f, s.height * 0.5f}), 1);
    m_etcSoldOut->setScale(0.4f);
    m_etcSoldOut->setVisible(ShopRules::teamsFull());
}

void MainMenuShop::initExchangeBox()
{
    engine::Layer* layer = m_pageLayer[MainMenuShopDate::MS_EXCHANGE];
    for (int i = 0; i < kExchangeBoxes; ++i) {
        m_exBox[i] = layer->addChild(G::sprite("mainUI/menuShop/shopEquipmentBox", ShopRules::gridPoint(i)));
    }
    for (int i = 0; i < kExchangeBoxes; ++i) {
        // The icon belongs to the page layer, not to the box. At z 1 it is drawn over the box and
        // over everything the next loop puts inside it.
        layer->addChild(G::sprite("mainUI/menuShop/exIcon", ShopRules::gridPoint(i)), 1);
    }
    for (int i = 0; i < kExchangeBoxes; ++i) {
        engine::Sprite* box = m_exBox[i];
        box->addChild(G::sprite("mainUI/menuTroops/moneyIcon1", {92, 28}));
        engine::Label* money = box->addChild(
            G::label(G::number(MainMenuShopDate::getExchangeMoney(i)), {108, 19}, 16, G::kBottomLeft, 2));
        money->setTextColor(kSteel);
        box->addChild(G::sprite("popup/iconCash", {80, 47}, G::kBottomLeft))->setScale(0.5f);
        box->addChild(G::outlined(G::label(G::number(MainMenuShopDate::getExchangeQel(i)), {104, 47}, 14, G::kBottomLeft, 1),
                               kWhite, kSteel, 1));
    }
}

// --- pages ---------------------------------------------------------------------------------

void MainMenuShop::funcTitleMenu(int page)
{
    // The old page goes off before the new one comes on, even when both are the same. Choosing the
    // open tab again therefore hides and shows it, which makes funcMenuOn take its refreshing
    // branch.
    funcMenuOff(m_page);
    m_page = page;
    funcMenuOn(page);
}

void MainMenuShop::funcMenuOn(int page)
{
    if (page < 0 || page >= kPages) {
        return;
    }
    engine::Layer* layer = m_pageLayer[page];
    switch (page) {
    case MainMenuShopDate::MS_PACKAGE:
    case MainMenuShopDate::MS_DUMMY: {
        // The two list pages differ only in their table; showing, touch and reload are the same
        // for both.
        MyTableView* table = page == MainMenuShopDate::MS_PACKAGE ? m_tablePackage : m_tableDummy;
        if (!layer->isVisible()) {
            layer->setVisible(true);
            table->setVisible(true);
            table->setTouchEnabled(true);
        }
        // Purchases made on another page show up.
        table->reload();
        break;
    }
    case MainMenuShopDate::MS_EQUIPMENT:
        if (!layer->isVisible()) {
            layer->setVisible(true);
            // Toolboxes may have been gained or spent since the page was built, so the count is
            // read again whenever the page comes into view.
            m_toolCount->setString(G::number(GameFile::callFile()->getItemCnt(kToolboxItem)));
        }
        break;
    default:
        // These pages keep what they were built with; nothing is read from the save again when
        // they open.
        layer->setVisible(true);
        break;
    }
}

void MainMenuShop::funcMenuOff(int page)
{
    if (page < 0 || page >= kPages) {
        return;
    }
    engine::Layer* layer = m_pageLayer[page];
    // Hiding the layer is not enough for a list page: the table has its own touch switch, which
    // must go off as well or a list that is not shown could still be tapped.
    if (page == MainMenuShopDate::MS_PACKAGE || page == MainMenuShopDate::MS_DUMMY) {
        MyTableView* table = page == MainMenuShopDate::MS_PACKAGE ? m_tablePackage : m_tableDummy;
        if (layer->isVisible()) {
            layer->setVisible(false);
            table->setVisible(false);
            table->setTouchEnabled(false);
        }
        return;
    }
    layer->setVisible(false);
}

void MainMenuShop::funcTouchOFF()
{
    // The flag stops the page handlers, the press feedback and the back key. The package list gets
    // its touches directly, without passing through touchEnded, so it is switched off separately.
    m_busy = true;
    m_tablePackage->setTouchEnabled(false);
}

void MainMenuShop::funcTouchON()
{
    // keyReleased ignores the back key while the hub is in a popup or locked state, so the hub has
    // to be back in MU_SHOP before the player can leave the shop.
    m_hub->setMainMenuState(MainUIDate::MU_SHOP);
    m_busy = false;
}

// Keeps the scroll position, so the player stays on the package just looked at while its cell is
// built again.
void MainMenuShop::funcPackageTableReLoad() { m_tablePackage->reloadKeepingOffset(); }

// --- touch and back key -----------------------------------------------------------------------

bool MainMenuShop::touchBegan(const engine::Touch& t)
{
    // The lists' purchases test where the gesture began, busy or not.
    m_touchBegan = t.location();
    if (!resting()) {
        pressFeedback(m_touchBegan);
    }
    return true;
}

void MainMenuShop::touchMoved(const engine::Touch& t)
{
    // The feedback follows the finger: sliding off a box lets it grow back and sliding onto
    // another shrinks that one.
    if (!resting()) {
        pressFeedback(t.location());
    }
}

// One gate for the press feedback and the page handlers. The lists and the back key do not pass
// through it and make their own tests.
bool MainMenuShop::resting() const { return m_busy || HubRules::tourRunning(); }

void MainMenuShop::pressFeedback(Vec2 p)
{
    if (m_page == MainMenuShopDate::MS_ETC) {
        // Every box is set on each call, not just the one under the finger; that is how the box
        // the finger has left returns to full size.
        for (engine::Sprite* box : m_etcBox) {
            box->setScale(G::inBox(box, p) ? 0.9f : 1.0f);
        }
    } else if (m_page == MainMenuShopDate::MS_QEL) {
        for (engine::Sprite* box : m_qelBox) {
            box->setScale(G::inBox(box, p) ? 0.9f : 1.0f);
        }
    }
}

void MainMenuShop::touchEnded(const engine::Touch& t)
{
    if (resting()) {
        return;
    }
    const Vec2 p = t.location();
    // Only the open page's handler sees the point. Three pages lay their boxes out with the same
    // gridPoint, so testing a hidden page as well would hit two boxes with one tap.
    switch (m_page) {
    case MainMenuShopDate::MS_QEL: teQELBox(p); break;
    case MainMenuShopDate::MS_EQUIPMENT: teDraw(p); break;
    case MainMenuShopDate::MS_EXCHANGE: funcExchangeBox(p); break;
    case MainMenuShopDate::MS_ETC: teEtcItemBox(p); break;
    default: break; // the lists take their own touches
    }
}

void MainMenuShop::keyReleased(int code)
{
    if (HubRules::tourRunning()) {
        return;
    }
    const int state = m_hub->getMainMenuState();
    // In these three states back is not the shop's to answer; leaving now would delete the shop
    // underneath the popup or the pending work.
    if (state == MainUIDate::MU_POPUP_NEW || state == MainUIDate::MU_POPUP || state == MainUIDate::MU_LOCK) {
        return;
    }
    if (code != static_cast<int>(engine::KeyCode::Back) || m_busy) {
        return;
    }
    // The switch deletes this shop: nothing of it may be touched afterwards.
    m_hub->funcDownMenuBox(MainUIDate::MU_BATTLE);
}

// --- lists ---------------------------------------------------------------------------------------

engine::Size MainMenuShop::cellSize(engine::TableView* table)
{
    return table == m_tablePackage ? kPackageCellSize : kDummyRowSize;
}

std::size_t MainMenuShop::cellCount(engine::TableView* table)
{
    // Counts come from the shop's tables, not from the save, so a bought package keeps its page
    // and is only marked as sold out.
    if (table == m_tablePackage) {
        return static_cast<std::size_t>(MainMenuShopDate::getTableCellCount(MainMenuShopDate::MS_PACKAGE));
    }
    if (table == m_tableDummy) {
        return static_cast<std::size_t>(MainMenuShopDate::getTableCellCount(MainMenuShopDate::MS_DUMMY));
    }
    return 0;
}

engine::TableViewCell* MainMenuShop::cellAt(engine::TableView* table, std::size_t index)
{
    engine::TableViewCell* cell = table->reusableCell();
    // A recycled cell still carries the parts of the row it showed before; they go first, or the
    // new parts would be added on top of them.
    if (cell != nullptr) {
        removeCell(cell);
    } else {
        cell = engine::TableViewCell::make();
    }
    if (table == m_tablePackage) {
        cellPackage(cell, static_cast<int>(index));
    } else if (table == m_tableDummy) {
        cellDummy(cell, static_cast<int>(index));
    }
    return cell;
}

void MainMenuShop::onCellTapped(engine::TableView* table, engine::TableViewCell* cell)
{
    if (HubRules::tourRunning()) {
        return;
    }
    const int index = static_cast<int>(cell->index());
    // A package needs the cell itself, because only its buy button counts and packageButtonHit
    // finds that button inside the cell. A row of dummies is passed on by its number.
    if (table == m_tablePackage) {
        packageTouched(cell);
    } else if (table == m_tableDummy) {
        dummyTouched(index);
    }
}

void MainMenuShop::onScroll(engine::ScrollView* /*view*/) {}

void MainMenuShop::removeCell(engine::TableViewCell* cell)
{
    for (int tag = 0; tag <= kTagLast; ++tag) {
        // childWithTag hands out one child at a time, so the loop repeats until the tag is gone.
        // Each round removes the child it found, which guarantees an end.
        while (engine::Node* child = cell->childWithTag(tag)) {
            child->setVisible(false);
            cell->removeChild(child);
        }
    }
}

void MainMenuShop::cellPackage(engine::TableViewCell* cell, int k)
{
    // Returns the node with its own type, so a colour or scale can be set on the result.
    // Everything goes in at z 0 and is therefore drawn in the order of the calls: the price bar
    // must come before the price, and the sold-out sign last.
    auto add = [cell](auto* node, int tag) {
        cell->addChild(node, 0, tag);
        return node;
    };
    add(G::sprite("mainUI/menuShop/popupBox", {67, 20}, G::kBottomLeft), kTagPackageBg);
    // k counts from 0 and the player's page number from 1, so the first package shows 1 before the
    // slash.
    add(G::outlined(G::label(G::format("%d/%d", k + 1, MainMenuShopDate::getTableCellCount(MainMenuShopDate::MS_PACKAGE)),
                          {270, 10}, 24, G::kCentre, 1),
                 kBlack, kWhite, 1),
        kTagPackagePage);
    add(G::label(MainMenuShopText::getPackageTitle(k), {270, 500}, 30, G::kCentre, 1), kTagPackageTitle);
    add(G::sprite("popup/popupBtnO", {270, 70}), kTagPackageBtn);
    add(G::label(MainMenuShopText::getPackageBtnText(), {280, 70}, 24, G::kCentre, 2), kTagPackageBtnText)
        ->setTextColor(kBlack);
    add(G::rect({76, 120}, {394, 40}, {255, 255, 255, 255}), kTagPackagePriceBar);
    add(G::outlined(G::label(MainMenuShopText::getPackageBuy_Price(k), {270, 140}, 24, G::kCentre, 2), kRed, kBlack, 1),
        kTagPackagePrice);
    // One loop per kind of part instead of one per slot, so that all boxes are drawn before any
    // icon and no box can cover a neighbour's icon or text.
    for (int j = 0; j < MainMenuShopDate::kPackageSlots; ++j) {
        add(G::sprite("mainUI/menuShop/packageBox", kPackageBoxAt[j]), kTagPackageItemBox + j);
    }
    for (int j = 0; j < MainMenuShopDate::kPackageSlots; ++j) {
        const int id = MainMenuShopDate::getItemIdx(k, j);
        engine::Sprite* icon = add(G::sprite(MainUIDate::getGetItemIcon(id), kPackageIconAt[j]), kTagPackageIcon + j);
        // The scale belongs to the item, not the slot, since the icons are borrowed from pictures
        // of different sizes.
        icon->setScale(MainMenuShopDate::getPackageItemIcon(id));
        if (id == 12) {
            icon->setColor({0, 0, 0}); // drawn black, as it always was
        }
    }
    for (int j = 0; j < MainMenuShopDate::kPackageSlots; ++j) {
        const int id = MainMenuShopDate::getItemIdx(k, j);
        add(G::outlined(G::label(ShopRules::packageItemName(id), kPackageNameAt[j], 18, G::kBottomLeft, 2), kWhite,
                     kBlack, 1),
            kTagPackageName + j);
        // The amount is turned into a string first, so an item's text needs a string placeholder,
        // not a number one.
        const std::string amount = G::number(MainMenuShopDate::getPackageItemCnt(k, j));
        add(G::outlined(G::label(G::format(MainMenuShopText::getPackageItemEa(id), amount.c_str()), kPackageAmountAt[j], 18,
                              G::kBottomLeft, 2),
                     kWhite, kBlack, 1),
            kTagPackageAmount + j);
    }
    // The flag is read each time the cell is built. After a purchase the sign appears only once
    // the list is reloaded, as funcPackageTableReLoad does.
    add(G::sprite(kSoldOut, {270, 340}, G::kCentre, GameFile::callFile()->getShopPackageSolout(k) != 0),
        kTagPackageSoldOut);
}

bool MainMenuShop::packageButtonHit(const engine::TableViewCell* cell, Vec2 world)
{
    // The button is looked up by tag on each tap because cells are recycled and a stored pointer
    // would go stale. The cell moves with the scrolling, so the point is given in world
    // coordinates.
    return G::hits(cell->childWithTag(kTagPackageBtn), world);
}

void MainMenuShop::cellDummy(engine::TableViewCell* cell, int row)
{
    GameFile* save = GameFile::callFile();
    StageInformation* info = StageInformation::callValue();
    for (int c = 0; c < kDummyColumns; ++c) {
        const float x0 = kDummyPitch * static_cast<float>(c);
        // Dummies run left to right, then down: row 2, column 3 is 5 * 2 + 3 = 13, drawn at x 315
        // and labelled No. 14.
        const int d = kDummyColumns * row + c;
        const bool owned = ShopRules::dummyOwned(d);
        const DummyInfo record = save->getDummyInfo(d);
        // A number outside the table gets an empty rect instead of a read past the end of
        // dummyRects.
        const engine::Rect window = d >= 0 && d < kDummyKinds ? dummyRects[static_cast<std::size_t>(d)] : engine::Rect{};

        cell->addChild(G::sprite("mainUI/menuTroops/dormitiryDummyBox4", {x0, 4}, G::kBottomLeft), 0,
                       kTagDummyBox + c);
        // Body and costume are two pictures cut with the same window and put at the same point, so
        // they fit over each other; the costume is added second and lies on top.
        const std::string body[2] = {"dummy/b" + std::to_string(d) + "_0", "cos/cos" + std::to_string(d) + "_0"};
        const int bodyTag[2] = {kTagDummyPortrait + c, kTagDummyCostume + c};
        for (int k = 0; k < 2; ++k) {
            engine::Sprite* s =
                GameGraphics::loadSprite(body[k], window, {x0 + 7, 20}, G::kBottomLeft, true, 100, true);
            s->setScale(0.25f);
            if (!owned) {
                // Black tint leaves only the outline of a dummy the player does not own, and it
                // must cover both pictures or the costume would still show.
                s->setColor({0, 0, 0});
            }
            cell->addChild(s, 0, bodyTag[k]);
        }
        // At z 100 the frame covers the portrait, costume, property and number, all at 0; the
        // level, price and count go in at 101 to stay readable over it.
        cell->addChild(G::sprite("mainUI/menuTroops/dormitiryDummyBox5", {x0, 4}, G::kBottomLeft), 100,
                       kTagDummyFrame + c);
        // A negative property falls back to picture 0, so no picture name with a minus sign is
        // ever asked for.
        const int property = info->getDummyInfo(d).property;
        engine::Sprite* prop = G::sprite("mainUI/publicUI/property" + std::to_string(property < 0 ? 0 : property),
                                         {x0 + 14, 170}, G::kBottomLeft);
        prop->setScale(0.4f);
        cell->addChild(prop, 0, kTagDummyProperty + c);
        cell->addChild(G::label(G::format("No. %d", d + 1), {x0 + 56, 180}, 14, G::kCentre, 1), 0, kTagDummyNumber + c);
        // The level is the fixed text 1 for every dummy; the player's record is not consulted for
        // it.
        cell->addChild(G::label("1", {x0 + 102, 12}, 14, G::kBottomRight, 1), 101, kTagDummyLevel + c)
            ->setTextColor(kBlack);
        engine::Sprite* cash = G::sprite("popup/iconCash", {x0 + 12, 28}, G::kBottomLeft);
        cash->setScale(0.6f);
        cell->addChild(cash, 101, kTagDummyPriceIcon + c);
        cell->addChild(G::label(G::number(ShopRules::dummyPrice(d)), {x0 + 34, 28}, 16, G::kBottomLeft, 1), 101,
                       kTagDummyPrice + c);
        // The record's copies count only for an owned dummy; otherwise 0 is shown, whatever the
        // record holds.
        cell->addChild(G::label(G::format(MainMenuShopText::getDummyCnt(), owned ? record.copies : 0), {x0 + 12, 12}, 12,
                                G::kBottomLeft, 1),
                       101, kTagDummyCount + c);
    }
}
