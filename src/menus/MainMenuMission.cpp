// The missions screen. Index:
//   construction and the back key
//   tabs
//   rows of the current tab
//   cells
//   claims
#include "menus/MainMenuMission.hpp"

#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/MissionRules.hpp"

#include "data/GameFile.hpp"
#include "text/MainMenuMissionText.hpp"

#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;
using Date = MainMenuMissionDate;

namespace {

// The list shows about seven rows at a time: 571 / 77 leaves 32 units, part of an eighth row. A
// cell is 10 units wider than the list.
constexpr engine::Size kListSize{476, 571};
constexpr engine::Size kCellSize{486, 77};
constexpr engine::Rgba kWhite{255, 255, 255, 255};

// One tag for each child a cell can hold, running without gaps from 0 to TagLast. removeCell walks
// that range, so a tag added after TagAmount must become the new TagLast, or its child stays on
// recycled cells and piles up.
enum Tag { TagBox, TagComplteBox, TagComplteText, TagNumber, TagTitle, TagInfo, TagCount, TagIcon, TagAmount, TagLast = TagAmount };

bool validTab(int tab) { return tab >= 0 && tab < MainMenuMission::kTables; }

engine::Label* whiteLabel(const std::string& text, Vec2 p, int size, Vec2 anchor, int weight)
{
    engine::Label* l = G::label(text, p, size, anchor, weight);
    l->setTextColor(kWhite);
    return l;
}

} // namespace

// --- construction and the back key ------------------------------------------------------------

MainMenuMission::MainMenuMission(MainUI* hub) : m_hub(hub)
{
    setName("MainMenuMission");
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };

    m_container = addChild(engine::Layer::make(), -1);
    for (int t = 0; t < kTables; ++t) {
        MyTableView* list = MyTableView::create(this, this, kListSize, engine::ScrollView::Direction::Vertical);
        list->setPosition(32, 111);
        list->setTableState(TS_NONE);
        m_container->addChild(list, -1);
        m_tables[t] = list;
    }
    // Only the first tab is filled here. The others start hidden and without touch, and get their
    // rows from the reload in funcMenuOn when first picked.
    m_tables[Date::MS_NOMAL]->reload();
    for (int t = Date::MS_REPEAT; t < kTables; ++t) {
        m_tables[t]->setVisible(false);
        m_tables[t]->setTouchEnabled(false);
    }
}

MainMenuMission::~MainMenuMission() = default;

void MainMenuMission::keyReleased(int code)
{
    if (HubRules::tourRunning()) {
        return;
    }
    // MU_POPUP_NEW ends the handler for any key, while MU_POPUP is tested together with the back
    // key. As Back is the only key acted on, neither state lets the screen close.
    const int state = m_hub->getMainMenuState();
    if (state == MainUIDate::MU_POPUP_NEW) {
        return;
    }
    if (code == static_cast<int>(engine::KeyCode::Back) && state != MainUIDate::MU_POPUP) {
        m_hub->funcDownMenuBox(MainUIDate::MU_BATTLE); // destroys this screen
    }
}

// --- tabs ---------------------------------------------------------------------------------------------

void MainMenuMission::funcTitleMenu(int tab)
{
    // A tab outside 0..kTables-1 leaves the current one showing and m_tab unchanged, so m_tab
    // stays usable as an index into m_tables.
    if (!validTab(tab)) {
        return;
    }
    // The order matters. The old list must be hidden while m_tab still names it, and m_tab must
    // change before funcMenuOn, whose reload calls cellCount and cellAt, and both read m_tab.
    // Picking the current tab again hides and shows the same list, which refreshes its rows.
    funcMenuOff(static_cast<MainState>(m_tab));
    m_tab = tab;
    funcMenuOn(static_cast<MainState>(tab));
}

void MainMenuMission::funcMenuOff(MainState tab)
{
    MyTableView* list = table(tab);
    if (list != nullptr && list->isVisible()) {
        list->setTouchEnabled(false);
        list->setVisible(false);
    }
}

void MainMenuMission::funcMenuOn(MainState tab)
{
    // A list already visible is left alone, without a reload. funcTitleMenu gets its refresh
    // because it calls funcMenuOff first.
    MyTableView* list = table(tab);
    if (list == nullptr || list->isVisible()) {
        return;
    }
    // Touch comes back with the list, except on the MS_NOMAL list once funcNomalTableTouchOFF has
    // been called.
    list->setTouchEnabled(!(tab == Date::MS_NOMAL && m_nomalTouchOff));
    list->setVisible(true);
    list->reload();
}

// The flag is kept as well as applied, because funcMenuOn would otherwise turn touch on again when
// the player leaves this tab and returns.
void MainMenuMission::funcNomalTableTouchOFF()
{
    m_nomalTouchOff = true;
    m_tables[Date::MS_NOMAL]->setTouchEnabled(false);
}

// --- rows of the current tab ---------------------------------------------------------------------------

bool MainMenuMission::funcComplteChk(int row) const { return MissionRules::complete(m_tab, row); }

// These six are tied to a fixed tab and answer the same whichever tab is showing, unlike
// funcComplteChk, which follows m_tab.
int MainMenuMission::funcNomalQuestInfoCnt(int row) { return MissionRules::goal(Date::MS_NOMAL, row); }
int MainMenuMission::funcNowNomalQuestInfoCnt(int row) { return MissionRules::progress(Date::MS_NOMAL, row); }
int MainMenuMission::funcRepeatQuestInfoCnt(int row) { return MissionRules::goal(Date::MS_REPEAT, row); }
int MainMenuMission::funcNowRepeatQuestInfoCnt(int row) { return MissionRules::progress(Date::MS_REPEAT, row); }
int MainMenuMission::funcStageQuestInfoCnt(int row) { return MissionRules::goal(Date::MS_STAGE, row); }
int MainMenuMission::funcNowStageQuestInfoCnt(int row) { return MissionRules::progress(Date::MS_STAGE, row); }

// --- cells -------------------------------------------------------------------------------------------------

engine::Size MainMenuMission::cellSize(engine::TableView* /*table*/) { return kCellSize; }

// The count follows m_tab and not the table that asks, so a list may be reloaded only while its
// own tab is current.
std::size_t MainMenuMission::cellCount(engine::TableView* /*table*/)
{
    return static_cast<std::size_t>(MissionRules::rows(m_tab));
}

// Builds a row from scratch each time, even on a recycled cell, which still carries the children
// of the row it showed before. removeCell therefore has to run before the cellList... calls.
// Progress and completion are read at this moment, so a later change shows only after a reload.
engine::TableViewCell* MainMenuMission::cellAt(engine::TableView* table, std::size_t index)
{
    engine::TableViewCell* cell = table->reusableCell();
    if (cell == nullptr) {
        cell = engine::TableViewCell::make();
    }
    const int row = static_cast<int>(index);
    removeCell(cell, row);
    cellListBox(cell, row);
    cellListQuestCnt(cell, row);
    cellListComplteBtn(cell, row);
    cellListComplteText(cell, row);
    cellListQuestNumber(cell, row);
    cellListQuestTitle(cell, row);
    cellListQuestInfo(cell, row);
    cellListQuestGetItemIcon(cell, row);
    cellListQuestGetItemNumber(cell, row);
    return cell;
}

void MainMenuMission::removeCell(engine::TableViewCell* cell, int /*row*/)
{
    for (int tag = 0; tag <= TagLast; ++tag) {
        // Repeats until no child with the tag is left, so duplicates go too and a tag the row
        // never used, such as a missing icon, costs nothing.
        while (cell->childWithTag(tag) != nullptr) {
            cell->removeChildWithTag(tag);
        }
    }
}

void MainMenuMission::cellListBox(engine::TableViewCell* cell, int /*row*/)
{
    cell->addChild(G::sprite("mainUI/menuMission/scrollBox", {0, 10}, G::kBottomLeft), 0, TagBox);
}

void MainMenuMission::cellListQuestCnt(engine::TableViewCell* cell, int row)
{
    // Progress before goal: 3 of 10 reads "3/10".
    const std::string text =
        std::to_string(MissionRules::progress(m_tab, row)) + "/" + std::to_string(MissionRules::goal(m_tab, row));
    cell->addChild(whiteLabel(text, {200, 22}, 16, G::kCentre, 1), 0, TagCount);
}

void MainMenuMission::cellListComplteBtn(engine::TableViewCell* cell, int row)
{
    cell->addChild(
        G::sprite("mainUI/menuMission/scrollComplteBox", {353, 18}, G::kBottomLeft, funcComplteChk(row)), 0,
        TagComplteBox);
}

void MainMenuMission::cellListComplteText(engine::TableViewCell* cell, int row)
{
    // The caption is added to each row and hidden until the mission is complete, by the same check
    // that cellListComplteBtn passes for its box.
    engine::Label* caption = G::label(MainMenuMissionText::getTextComplete(), {460, 44}, 18, G::kBottomRight, 2);
    caption->setVisible(funcComplteChk(row));
    cell->addChild(caption, 0, TagComplteText);
}

void MainMenuMission::cellListQuestNumber(engine::TableViewCell* cell, int row)
{
    // Rows count from 0 but are shown from 1.
    cell->addChild(whiteLabel(std::to_string(row + 1), {36, 32}, 30, G::kCentre, 1), 0, TagNumber);
}

void MainMenuMission::cellListQuestTitle(engine::TableViewCell* cell, int row)
{
    cell->addChild(whiteLabel(MissionRules::title(m_tab, row), {80, 52}, 18, G::kBottomLeft, 1), 0, TagTitle);
}

void MainMenuMission::cellListQuestInfo(engine::TableViewCell* cell, int row)
{
    cell->addChild(whiteLabel(MissionRules::description(m_tab, row), {80, 34}, 14, G::kBottomLeft, 0), 0, TagInfo);
}

void MainMenuMission::cellListQuestGetItemIcon(engine::TableViewCell* cell, int row)
{
    const int icon = MissionRules::rewardIcon(m_tab, row);
    // The range is tested first, since the text lookup takes the icon as its index. An id out of
    // range or with an empty name leaves the row without an icon; the amount is still drawn.
    if (icon < 0 || icon >= MainMenuMissionText::kIconIds || *MainMenuMissionText::getGetItemIcon(icon) == '\0') {
        return;
    }
    engine::Sprite* s = G::sprite(MainMenuMissionText::getGetItemIcon(icon), {368, 46}, G::kBottomLeft);
    s->setScale(Date::getItemIconSca(icon));
    cell->addChild(s, 0, TagIcon);
}

void MainMenuMission::cellListQuestGetItemNumber(engine::TableViewCell* cell, int row)
{
    // funcNumber writes the text into this buffer, which must hold kNumberChars. The label is
    // built from a string copy, so the buffer may end with the method.
    char amount[HubRules::kNumberChars];
    MainUI::funcNumber(MissionRules::rewardAmount(m_tab, row), amount);
    cell->addChild(whiteLabel(amount, {366, 20}, 20, G::kBottomLeft, 2), 0, TagAmount);
}

// --- claims ---------------------------------------------------------------------------------------------------

void MainMenuMission::onCellTapped(engine::TableView* table, engine::TableViewCell* cell)
{
    // claim works on m_tab, so a tap from another list would claim the wrong mission; it is
    // dropped, as are taps during the hub tour.
    if (table != m_tables[m_tab] || HubRules::tourRunning()) {
        return;
    }
    claim(static_cast<int>(cell->index()));
}

void MainMenuMission::claim(int row)
{
    // The claim is made inside this test. A refusal returns early with a toast and the warning
    // sound, and neither the hub's numbers nor the list are refreshed.
    if (MissionRules::claim(m_tab, row) == MissionRules::Claim::Refused) {
        m_hub->funcMsg(MainMenuMissionText::getMsg(0));
        G::effect(Sound::Warning);
        return;
    }
    // The hub's numbers are redrawn for rewards that pay into the balance, and for the MS_STAGE
    // tab whatever the reward.
    if (MissionRules::paysBalance(m_tab, row) || m_tab == Date::MS_STAGE) {
        m_hub->funcUpUINumberUpdate();
    }
    G::effect(Sound::Click);
    // Rebuilds the rows so that progress and the completion mark match the state after the claim,
    // while the player keeps the scroll position. The tapped cell may be reused here, which is why
    // claim takes a row number and not the cell.
    m_tables[m_tab]->reloadKeepingOffset();
    m_hub->funcMsg(MainMenuMissionText::getMsg(1));
}

// Scrolling needs no work here, as cellAt fills rows when the table asks for them.
void MainMenuMission::onScroll(engine::ScrollView* /*view*/) {}

void MainMenuMission::onZoom(engine::ScrollView* /*view*/) {}
