// The troops screen. Index:
//   construction
//   pages
//   touch dispatch and the back key
//   lists
//   team moves and gifts
#include "menus/MainMenuTroops.hpp"

#include "menus/HubRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/MyTableView.hpp"
#include "menus/TroopsRules.hpp"

#include "data/GameFile.hpp"
#include "text/MainMenuTroopsDate.hpp"
#include "text/MainMenuTroopsText.hpp"

#include "engine/KeyListener.hpp"
#include "engine/TableViewCell.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"

using engine::Vec2;
using G = MenuGraphics;

namespace {
// cellSize hands out these sizes while the matching table is on show; a table that is not showing
// gets an empty size instead.
constexpr engine::Size kStatRowSize{131, 18};
constexpr engine::Size kListRowSize{500, 200};
} // namespace

// --- construction ---------------------------------------------------------------------

MainMenuTroops::MainMenuTroops(MainUI* hub) : m_hub(hub)
{
    setName("MainMenuTroops");
    // The four layers exist before anything is built on them, because cellSize and cellCount read
    // m_teamLayer and m_listLayer whenever a table asks. The team layer alone starts visible,
    // matching start page 0.
    m_teamLayer = addChild(engine::Layer::make(), -1);
    m_dormitoryLayer = addChild(engine::Layer::make(), -1);
    m_dormitoryLayer->setVisible(false);
    m_garageLayer = addChild(engine::Layer::make(), -1);
    m_garageLayer->setVisible(false);
    m_listLayer = addChild(engine::Layer::make(), -2);
    m_listLayer->setVisible(false);

    engine::TouchListener* touch = addTouchListener();
    touch->began = [this](const engine::Touch& t) { return touchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { touchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { touchEnded(t); };
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };

    m_organizing.build(m_teamLayer, this, this);
    m_inventory.build(m_listLayer, this, this);
    // teSortPanel and closeSortPanel set the input lock, and these two callbacks release it.
    // Without them touches and list taps would stay refused after the first sort animation.
    m_inventory.onOpened = [this] { funcTouch(); };
    m_inventory.onClosed = [this] {
        m_inputLock = false;
        m_inventory.callEnd();
    };
    // The dormitory is given the inventory's list, so the inventory has to be built first.
    m_dormitory.build(m_dormitoryLayer, hub, m_inventory.list());
    m_garage.build(m_garageLayer);

    m_inventory.funcDummyOrder();
    changeTeam(0);
}

MainMenuTroops::~MainMenuTroops() = default;

// --- pages ----------------------------------------------------------------------------------

void MainMenuTroops::funcTitleMenu(int i)
{
    if (i < MainMenuTroopsDate::MS_ORGANIZING || i > MainMenuTroopsDate::MS_GARAGE) {
        return;
    }
    // The old page is hidden under its own number, then m_page changes, then the new page is
    // shown. That order matters because funcMenuOn reloads the list and cellCount answers by
    // m_page. Choosing the current page again runs the same steps, which on the organizing page
    // leads from the inventory back to the team view.
    funcMenuOff(m_page);
    m_page = i;
    funcMenuOn(i);
}

// Shows the layers of one page but leaves m_page alone; funcTitleMenu sets it beforehand. The
// dormitory page opens on the inventory list, not on m_dormitoryLayer.
void MainMenuTroops::funcMenuOn(int page)
{
    switch (page) {
    case MainMenuTroopsDate::MS_ORGANIZING:
        m_teamLayer->setVisible(true);
        // The dormitory may have revealed a name or dressed a member since.
        changeTeam(currentTeam());
        m_organizing.showTables(true);
        break;
    case MainMenuTroopsDate::MS_DORMITORY:
        m_listLayer->setVisible(true);
        if (!m_inventory.list()->isVisible()) {
            m_inventory.showList(true);
        }
        m_inventory.list()->reload();
        break;
    case MainMenuTroopsDate::MS_GARAGE:
        m_garageLayer->setVisible(true);
        break;
    default:
        break;
    }
}

// Organizing and dormitory have two layers each that may be showing, so both are hidden without
// asking which one is.
void MainMenuTroops::funcMenuOff(int page)
{
    switch (page) {
    case MainMenuTroopsDate::MS_ORGANIZING:
        m_teamLayer->setVisible(false);
        m_listLayer->setVisible(false);
        m_inventory.showList(false);
        m_organizing.showTables(false);
        break;
    case MainMenuTroopsDate::MS_DORMITORY:
        m_dormitoryLayer->setVisible(false);
        m_listLayer->setVisible(false);
        if (m_inventory.list()->isVisible()) {
            m_inventory.showList(false);
        }
        break;
    case MainMenuTroopsDate::MS_GARAGE:
        m_garageLayer->setVisible(false);
        break;
    default:
        break;
    }
}

// --- touch dispatch and the back key ------------------------------------------------------------

bool MainMenuTroops::popupOpen() const
{
    const int s = m_hub->getMainMenuState();
    return s == MainUIDate::MU_POPUP || s == MainUIDate::MU_POPUP_NEW;
}

bool MainMenuTroops::held() const
{
    return HubRules::tourRunning() || m_inputLock || m_organizing.tableTouched();
}

bool MainMenuTroops::touchBegan(const engine::Touch& t)
{
    if (popupOpen()) {
        return true;
    }
    // Stored before the held() test, so even a held touch leaves its starting point for
    // touchedColumn. A touch begun under a popup does not reach this line.
    m_touchBegan = t.location();
    if (held()) {
        return true;
    }
    m_organizing.pressFeedback(m_touchBegan);
    if (m_page == MainMenuTroopsDate::MS_GARAGE) {
        m_garage.tbGarageInfoBox(m_touchBegan);
    }
    return true;
}

void MainMenuTroops::touchMoved(const engine::Touch& t)
{
    if (popupOpen() || held()) {
        return;
    }
    const Vec2 p = t.location();
    m_organizing.pressFeedback(p);
    if (m_page == MainMenuTroopsDate::MS_GARAGE) {
        m_garage.tbGarageInfoBox(p);
    }
}

// A release is used up in a fixed order: popup or hold, then a hidden dormitory interface, which
// the release merely brings back, and then the page.
void MainMenuTroops::touchEnded(const engine::Touch& t)
{
    if (popupOpen() || held()) {
        return;
    }
    const Vec2 p = t.location();
    m_garage.hideBubble();
    if (m_dormitory.interfaceHidden()) {
        m_dormitory.restoreInterface();
        return;
    }
    switch (m_page) {
    case MainMenuTroopsDate::MS_ORGANIZING:
        if (m_teamLayer->isVisible()) {
            teTeamButton(p);
            // The team button may just have opened the locked-team offer; asking again keeps the
            // same release from also opening the inventory behind it.
            if (!popupOpen()) {
                teMemberBox(p);
            }
        } else if (m_listLayer->isVisible()) {
            teSortPanel(p);
        }
        break;
    case MainMenuTroopsDate::MS_DORMITORY:
        if (m_dormitory.isOpen()) {
            m_dormitory.touchEnded(p);
        } else {
            teSortPanel(p);
        }
        break;
    default:
        break;
    }
}

// Button numbers below the owned team count select a team, the others raise the offer. With
// getTeamCnt() at 3, buttons 0 to 2 switch teams and button 3 asks about buying.
void MainMenuTroops::teTeamButton(Vec2 p)
{
    const int i = m_organizing.buttonAt(p);
    if (i < 0) {
        return;
    }
    if (i < GameFile::callFile()->getTeamCnt()) {
        changeTeam(i);
        G::effect(Sound::Click);
        return;
    }
    // Page 3 lasts while the question is open. No returns it to 0 through funcTroopsBuyNo; Yes
    // makes the hub replace this screen with the shop.
    m_page = kOfferPage;
    m_hub->funcPopupCall(MainMenuTroopsText::getMsg(10), "", 0, MainUIDate::PS_GO_TROOPS_BUY, "", true);
    G::effect(Sound::Warning);
}

void MainMenuTroops::teMemberBox(Vec2 p)
{
    const int m = m_organizing.memberBoxAt(p);
    if (m < 0) {
        return;
    }
    if (funcProcureTeamIdx(currentTeam())) {
        m_hub->funcMsg(MainMenuTroopsText::getMsg(0));
        G::effect(Sound::Warning);
        return;
    }
    // Remembered here because the character is chosen by a later touch; funcTeamInPut reads the
    // slot then.
    m_member = m;
    m_teamLayer->setVisible(false);
    m_listLayer->setVisible(true);
    m_organizing.showTables(false);
    m_inventory.showList(true);
    // The layers are swapped before the reload, since on this page cellCount gives the list rows
    // only with the team layer hidden and the list layer visible.
    m_inventory.list()->reload();
    G::effect(Sound::Click);
}

// With the panel closed, nothing but a hit on one of its buttons counts, and that opens it. With
// the panel open, any release closes it, and a hit applies that choice first.
void MainMenuTroops::teSortPanel(Vec2 p)
{
    const bool organizing = m_page == MainMenuTroopsDate::MS_ORGANIZING;
    const int k = m_inventory.buttonAt(p);
    if (!m_inventory.isOpen()) {
        if (k < 0) {
            return;
        }
        m_inventory.list()->setTouchEnabled(false);
        // Locked before open() so that onOpened has the last word, however soon it fires. The list
        // is switched off too, so its rows do not react while the panel is open.
        m_inputLock = true;
        m_inventory.open();
        G::effect(organizing ? Sound::MagMoveGo : Sound::TitleMenuMove);
        return;
    }
    if (k >= 0) {
        m_inventory.choose(k);
    }
    closeSortPanel(organizing ? Sound::TitleMenuMove : Sound::MagMoveGo);
}

// The list takes touches again at once, but onCellTapped still refuses taps through m_inputLock
// until onClosed fires.
void MainMenuTroops::closeSortPanel(int sound)
{
    m_inventory.list()->setTouchEnabled(true);
    m_inputLock = true;
    m_inventory.close();
    G::effect(sound);
}

void MainMenuTroops::leave()
{
    // The hub deletes this screen inside the call: nothing of it is touched after.
    G::effect(Sound::Click);
    MainUI* hub = m_hub;
    hub->funcDownMenuBox(MainUIDate::MU_BATTLE);
}

// A hidden dormitory interface comes back before the popup test, so Back restores it in either
// case. After that an open dormitory view handles the key itself, an open sort panel closes, and
// otherwise the screen is left. On page 3 Back does nothing.
void MainMenuTroops::keyReleased(int code)
{
    if (HubRules::tourRunning() || code != static_cast<int>(engine::KeyCode::Back)) {
        return;
    }
    if (m_dormitory.interfaceHidden()) {
        m_dormitory.restoreInterface();
        G::effect(Sound::Click);
        return;
    }
    if (popupOpen()) {
        return;
    }
    switch (m_page) {
    case MainMenuTroopsDate::MS_GARAGE:
        leave();
        return;
    case MainMenuTroopsDate::MS_DORMITORY:
        if (m_dormitory.isOpen()) {
            m_dormitory.backKey();
        } else if (m_inventory.isOpen()) {
            closeSortPanel(Sound::TitleMenuMove);
        } else {
            leave();
        }
        return;
    case MainMenuTroopsDate::MS_ORGANIZING:
        if (m_teamLayer->isVisible()) {
            leave();
        } else if (m_listLayer->isVisible()) {
            if (m_inventory.isOpen()) {
                closeSortPanel(Sound::TitleMenuMove);
            } else {
                leave();
            }
        }
        return;
    default:
        return;
    }
}

// --- lists ------------------------------------------------------------------------------------------

engine::Size MainMenuTroops::cellSize(engine::TableView* table)
{
    if (m_organizing.tableSlot(table) >= 0) {
        return m_page == MainMenuTroopsDate::MS_ORGANIZING && m_teamLayer->isVisible() ? kStatRowSize : engine::Size{};
    }
    return cellCount(table) > 0 ? kListRowSize : engine::Size{};
}

// Both kinds of table report zero rows while their page is not showing them, so page and layers
// have to be right before a reload. For the inventory the character count is turned into rows.
std::size_t MainMenuTroops::cellCount(engine::TableView* table)
{
    if (m_organizing.tableSlot(table) >= 0) {
        const bool shown = m_page == MainMenuTroopsDate::MS_ORGANIZING && m_teamLayer->isVisible();
        return shown ? TroopsOrganizing::kStatRows : 0;
    }
    if (table != m_inventory.list()) {
        return 0;
    }
    const bool shown = (m_page == MainMenuTroopsDate::MS_ORGANIZING && !m_teamLayer->isVisible() &&
                        m_listLayer->isVisible()) ||
                       (m_page == MainMenuTroopsDate::MS_DORMITORY && !m_dormitoryLayer->isVisible());
    return shown ? static_cast<std::size_t>(TroopsRules::rows(tableCnt())) : 0;
}

engine::TableViewCell* MainMenuTroops::cellAt(engine::TableView* table, std::size_t index)
{
    engine::TableViewCell* cell = table->reusableCell();
    if (cell == nullptr) {
        cell = engine::TableViewCell::make();
    }
    const int slot = m_organizing.tableSlot(table);
    if (slot >= 0) {
        // A reused stat cell may still hold the former row's nodes, so it is emptied. Inventory
        // cells go to rowCell as they are.
        cell->removeAllChildren();
        m_organizing.statCell(cell, slot, static_cast<int>(index));
    } else {
        TroopsInventory::rowCell(cell, static_cast<int>(index));
    }
    return cell;
}

void MainMenuTroops::onCellTapped(engine::TableView* table, engine::TableViewCell* cell)
{
    if (table != m_inventory.list() || popupOpen() || m_inputLock || HubRules::tourRunning()) {
        return;
    }
    if (m_page == MainMenuTroopsDate::MS_ORGANIZING && m_listLayer->isVisible()) {
        chooseMember(cell);
    } else if (m_page == MainMenuTroopsDate::MS_DORMITORY && !m_dormitory.isOpen()) {
        openDormitory(cell);
    }
}

int MainMenuTroops::touchedColumn() const
{
    MyTableView* list = m_inventory.list();
    // The starting point of the touch decides the column. Taking off the scroll offset turns a
    // view position into a content position: local x 130 with offset -40 gives 170.
    const Vec2 local = list->toNodeSpace(m_touchBegan);
    return TroopsRules::columnAt(local.x - list->offset().x);
}

// Inventory slots run row by row, so row 2, column 1 is slot 2 * kColumns + 1. Columns not shown,
// empty slots and characters on a run are refused, and the list stays open.
void MainMenuTroops::chooseMember(engine::TableViewCell* cell)
{
    const int c = touchedColumn();
    if (c < 0 || !TroopsInventory::columnShown(cell, c)) {
        return;
    }
    const int d = GameFile::callFile()->getDummyInven(TroopsRules::kColumns * static_cast<int>(cell->index()) + c);
    if (d < 0) {
        return;
    }
    if (funcDummyIng(d)) {
        m_hub->funcMsg(MainMenuTroopsText::getMsg(0));
        return;
    }
    // The team is changed and saved before changeTeam shows it again.
    funcTeamInPut(d);
    m_teamLayer->setVisible(true);
    m_listLayer->setVisible(false);
    m_inventory.showList(false);
    m_organizing.showTables(true);
    changeTeam(currentTeam());
}

void MainMenuTroops::openDormitory(engine::TableViewCell* cell)
{
    const int c = touchedColumn();
    if (c < 0) {
        return;
    }
    const int d = GameFile::callFile()->getDummyInven(TroopsRules::kColumns * static_cast<int>(cell->index()) + c);
    if (d >= 0) {
        m_dormitory.onDomitoryDummy(d);
    }
}

// --- team moves and gifts -----------------------------------------------------------------------------

void MainMenuTroops::funcTeamInPut(int d)
{
    GameFile* save = GameFile::callFile();
    TroopsRules::putIntoTeam(*save, currentTeam(), m_member, d);
    save->saveGame();
}

int MainMenuTroops::funcGiftCount(int d)
{
    return TroopsRules::giftCount(GameFile::callFile()->getDummyInfo(d).affection);
}

int MainMenuTroops::funcDummyTeam(int d) { return TroopsRules::dummyTeam(*GameFile::callFile(), d); }

bool MainMenuTroops::funcDummyIng(int d) { return TroopsRules::dummyOnRun(*GameFile::callFile(), d); }

bool MainMenuTroops::funcProcureTeamIdx(int team) { return TroopsRules::teamOnRun(*GameFile::callFile(), team); }

int MainMenuTroops::tableCnt() { return TroopsRules::inventoryCount(*GameFile::callFile()); }

void MainMenuTroops::funcGiftGiveYes()
{
    // The hub has already closed the popup when it calls this. Nothing is written unless the
    // dormitory call returns true; then the garage counts are refreshed and the game is saved.
    if (!m_dormitory.isOpen()) {
        return;
    }
    if (m_dormitory.funcGiftGiveYes()) {
        m_garage.writeGiftCounts();
        GameFile::callFile()->saveGame();
    }
}
