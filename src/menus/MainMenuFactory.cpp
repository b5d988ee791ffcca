// The factory. Index:
//   construction: layers, listeners, lists, sort buttons, aircraft page
//   pages
//   touch and back key
//   aircraft page
//   lists: counts, badges, rows, the slot under a touch
//   enhancement and reset: the checks, the popups' answers
//   sort list
#include "menus/MainMenuFactory.hpp"

#include "menus/FactoryRules.hpp"
#include "menus/HubRules.hpp"
#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"
#include "menus/TroopsRules.hpp"

#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/StageInformation.hpp"
#include "media/DummyRects.hpp"
#include "media/GameGraphics.hpp"
#include "text/MainMenuFactoryText.hpp"
#include "text/MainMenuTroopsText.hpp"

#include "engine/Actions.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"

#include <climits>
#include <cstdio>
#include <string>

using engine::Vec2;
using G = MenuGraphics;

namespace {

// The view is 571 high and a row 200, so a little under three rows fit and the rest is reached by
// scrolling.
constexpr engine::Size kListSize{530, 571};
constexpr Vec2 kListPosition{5, 111};
constexpr engine::Size kRowSize{500, 200};
// onCellTapped turns a touch back into a slot number through FactoryRules::slotAt, so this drawing
// pitch and that hit test have to agree.
constexpr float kSlotPitch = 105.0f; //!< slot i of a row is drawn at x = 105 i
constexpr float kIngBlinkSeconds = 0.4f;

constexpr Vec2 kMiddleLeft{0.0f, 0.5f};
constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Rgba kYellow{255, 255, 0, 255};
constexpr engine::Rgba kGrey{128, 128, 128, 255};
constexpr engine::Rgba kPriceGrey{121, 121, 121, 255};

// Repeat-quest progress words the factory counts.
constexpr int kRepeatDummyPlus = 8;
constexpr int kRepeatEquipmentPlus = 9;
constexpr int kRepeatAirUpgrade = 10;
constexpr int kRepeatDummyReset = 11;

// Tags of a row's elements, base + slot; a reused row drops 0..219.
enum RowTag {
    // The bases are five apart, so tags stay distinct only while a row has at most five slots:
    // portrait 5 + 4 gives 9, and the costumes start at 10. A wider row needs a wider spacing.
    kTagFrame = 0,
    kTagPortrait = 5,
    kTagCostume = 10,
    kTagOverlay = 15,
    kTagProperty = 20,
    kTagLevel = 25,
    kTagIng = 30,
    kTagTeam = 35,
    kTagNumber = 40,
    kTagType = 45,
    kTagCopies = 50,
    kTagPriceIcon = 55,
    kTagPrice = 60,
    kTagItemIcon = 65,
    kTagItemCount = 70,
    kTagEqFrame = 100,
    kTagEqNumber = 105,
    kTagEqImage = 110,
    kTagEqLevel = 115,
    kTagEqBonus = 120,
    kTagEqOwned = 125,
    kTagEqCopies = 130,
    // Upper bound of the sweep in removeCell. The highest tag in use is kTagEqCopies plus its
    // slot, well below 219; a new base must stay under the bound too, or its elements would
    // survive when a row is reused.
    kTagLast = 219,
};

// Reads the whole progress record, raises one word and writes the record back. The word stops at
// INT_MAX instead of overflowing. Nothing is saved to storage here: each caller runs saveGame
// afterwards.
void countRepeat(int word)
{
    GameFile* save = GameFile::callFile();
    QuestRepeatChk q = save->getQuestRepeatSave();
    if (q.word[word] < INT_MAX) {
        ++q.word[word];
    }
    save->setQuestRepeatSave(q);
}

// Hands the label back so that the colour can be set inside a nested addChild or add call.
engine::Label* coloured(engine::Label* l, engine::Rgba c)
{
    l->setTextColor(c);
    return l;
}

/// The stored record, bytes as they are: what a change is written over, so
/// that the fields the factory does not own stay exactly as stored.
DummyInfo storedDummy(int id) { return GameFile::callFile()->getSaveData().dummyInfo[id]; }
EquipmentInfo storedEquipment(int id) { return GameFile::callFile()->getSaveData().equipmentInfo[id]; }

} // namespace

// --- construction ----------------------------------------------------------------------------

MainMenuFactory::MainMenuFactory(MainUI* hub) : m_hub(hub)
{
    setName("MainMenuFactory");
    // The layers come first because the lists, the sort buttons and the aircraft box are all
    // attached to them. No page is opened here; that happens in funcTitleMenu.
    initLayers();
    onKeyAndTouch();
    initTableDummy();
    initTableEquipment();
    initSortButtons();
    initAir();
}

MainMenuFactory::~MainMenuFactory() = default;

void MainMenuFactory::initLayers()
{
    // Below the screen's own listener (z < 0), so that a touch ending on the
    // sort button reaches the screen before the list under it.
    m_layerDummy = addChild(engine::Layer::make(), -1);
    m_layerEquipment = addChild(engine::Layer::make(), -1);
    // onCellTapped also reads this flag: a tap on an equipment row counts only while the layer is
    // visible.
    m_layerEquipment->setVisible(false);
    m_layerAir = addChild(engine::Layer::make(), -1);
}

void MainMenuFactory::onKeyAndTouch()
{
    engine::TouchListener* touch = addTouchListener();
    touch->began = [this](const engine::Touch& t) { return touchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { touchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { touchEnded(t); };
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };
}

void MainMenuFactory::initTableDummy()
{
    m_tableDummy = MyTableView::create(this, this, kListSize, engine::ScrollView::Direction::Vertical);
    m_tableDummy->setPosition(kListPosition);
    m_tableDummy->setTableState(TS_NONE);
    // The list starts hidden and deaf to touches; funcMenuOn switches on both when a page that
    // uses it opens.
    m_tableDummy->setVisible(false);
    m_tableDummy->setTouchEnabled(false);
    m_layerDummy->addChild(m_tableDummy);
    // Must follow the assignment of m_tableDummy: cellCount recognises the list by comparing it
    // with that member and answers 0 rows for a list it doesn't know.
    m_tableDummy->reload();
}

// Unlike the dummy list, this one isn't loaded here; its rows first come from the reload in
// funcMenuOn.
void MainMenuFactory::initTableEquipment()
{
    m_tableEquipment = MyTableView::create(this, this, kListSize, engine::ScrollView::Direction::Vertical);
    m_tableEquipment->setPosition(kListPosition);
    m_tableEquipment->setTableState(TS_NONE);
    m_tableEquipment->setVisible(false);
    m_tableEquipment->setTouchEnabled(false);
    m_layerEquipment->addChild(m_tableEquipment);
}

void MainMenuFactory::initSortButtons() { m_sort.build(m_layerDummy); }

void MainMenuFactory::initAir()
{
    m_airBox = m_layerAir->addChild(G::sprite("mainUI/menuFactory/airBox", {60, 270}, G::kBottomLeft));
    m_airIconBox = m_airBox->addChild(G::sprite("mainUI/menuFactory/airIconBox", {14, 120}, G::kBottomLeft));
    const engine::Size icon = m_airIconBox->contentSize();
    m_airImage = m_airIconBox->addChild(G::sprite("shooting/air0_1", {icon.width * 0.5f, icon.height * 0.5f}));
    m_airInfoBox = m_airBox->addChild(G::sprite("mainUI/menuFactory/airInfoBox", {164, 120}, G::kBottomLeft));
    m_airLv = m_airInfoBox->addChild(coloured(G::label("", {10, 170}, 18, G::kTopLeft, 1), kWhite));
    // The labels are made empty and filled by the same functions that refresh them after an
    // upgrade. Each function needs its label to exist already, so these calls are mixed in with
    // the creation of the elements.
    funcAirLv();
    for (int i = 0; i < FactoryRules::kAirStats; ++i) {
        m_airInfo[i] = m_airInfoBox->addChild(
            coloured(G::label("", {10, 120.0f - 20.0f * static_cast<float>(i)}, 16, G::kBottomLeft, 0), kWhite));
    }
    funcAirInfoText();
    m_airUp = m_airInfoBox->addChild(coloured(G::label("", {0, 0}, 16, G::kBottomLeft, 0), kYellow));
    // Needs funcAirInfoText to have run, because the preview is placed by the measured width of
    // the finished stat line.
    funcAirUPInfoText();
    m_airBtn = m_airBox->addChild(G::sprite("popup/popupBtnO", {210, 50}));
    m_airBtnCaption = m_airBtn->addChild(G::label(MainMenuFactoryText::getAirBtn(), {75, 30}, 24, G::kCentre, 2));
    m_airBtnCaption->setTextColor(kBlack);
    m_airBtnCaption->enableOutline(kWhite, 1);
    m_airMoneyIcon = m_airInfoBox->addChild(G::sprite("mainUI/menuTroops/moneyIcon", {10, 10}, G::kBottomLeft));
    m_airPrice = m_airInfoBox->addChild(coloured(G::label("", {40, 21}, 20, kMiddleLeft, 2), kPriceGrey));
    funcAirMoneyNumber();
}

// --- pages -------------------------------------------------------------------------------------

void MainMenuFactory::funcTitleMenu(int page)
{
    // An unknown page number leaves the current page open and untouched.
    if (page < 0 || page >= kPages) {
        return;
    }
    // Has to run before m_page changes, since funcMenuOff picks what to hide by m_page. Choosing
    // the page that is already open hides and shows it again, which also reloads its list.
    funcMenuOff();
    m_page = page;
    funcMenuOn();
}

// Shows the page in m_page. Coming from funcTitleMenu the list is hidden at this point, so it is
// shown and takes touches; when the list is already visible, its touch flag is left as it is and
// only the rows are rebuilt.
void MainMenuFactory::funcMenuOn()
{
    switch (m_page) {
    case MainMenuFactoryDate::MS_AIR:
        m_layerAir->setVisible(true);
        break;
    case MainMenuFactoryDate::MS_EQUIPMENT:
        if (!m_tableEquipment->isVisible()) {
            m_layerEquipment->setVisible(true);
            m_tableEquipment->setVisible(true);
            m_tableEquipment->setTouchEnabled(true);
        }
        m_tableEquipment->reload();
        break;
    // The enhancement page and the reset page share one list. cellDummyRow looks at m_page while
    // it builds a row, so the reload below is what swaps copies and prices for the reset cost.
    default:
        if (!m_tableDummy->isVisible()) {
            m_tableDummy->setVisible(true);
            m_tableDummy->setTouchEnabled(true);
        }
        // funcMenuOff hid all the sort buttons, so the one for the saved order has to be brought
        // back.
        funcDummyOrder();
        m_tableDummy->reload();
        break;
    }
}

// Hides the page in m_page. For the dummy pages only the list and the sort buttons are hidden,
// while m_layerDummy itself stays visible; that is why funcMenuOn doesn't touch that layer.
void MainMenuFactory::funcMenuOff()
{
    switch (m_page) {
    case MainMenuFactoryDate::MS_AIR:
        m_layerAir->setVisible(false);
        break;
    case MainMenuFactoryDate::MS_EQUIPMENT:
        m_layerEquipment->setVisible(false);
        m_tableEquipment->setVisible(false);
        m_tableEquipment->setTouchEnabled(false);
        break;
    default:
        // An open sort list stays open in the flags: the next touch end on a
        // dummy page closes it.
        m_tableDummy->setVisible(false);
        m_tableDummy->setTouchEnabled(false);
        m_sort.hideAll();
        break;
    }
}

// --- touch and back key ---------------------------------------------------------------------------

bool MainMenuFactory::inert() const
{
    // During the hub tour a touch only moves the guide's text on: the
    // upgrade button would spend money on every line the tour shows here.
    if (HubRules::tourRunning()) {
        return true;
    }
    // In these three hub states touch ends, row taps and the back key do nothing here, so a touch
    // made while a popup is up can't also start an upgrade underneath it.
    const int s = m_hub->getMainMenuState();
    return s == MainUIDate::MU_POPUP || s == MainUIDate::MU_POPUP_NEW || s == MainUIDate::MU_LOCK;
}

bool MainMenuFactory::touchBegan(const engine::Touch& t)
{
    // Stored before any check and on every page, because onCellTapped later works out the touched
    // slot from this position.
    m_touchBeganPos = t.location();
    if (m_page == MainMenuFactoryDate::MS_AIR && !m_animLock && !inert()) {
        tbmAirUpgrdeBtn(m_touchBeganPos);
    }
    return true;
}

// Keeps the button's pressed look in step with the finger: sliding off restores its full size,
// sliding back on shrinks it again.
void MainMenuFactory::touchMoved(const engine::Touch& t)
{
    if (m_page == MainMenuFactoryDate::MS_AIR && !m_animLock && !inert()) {
        tbmAirUpgrdeBtn(t.location());
    }
}

void MainMenuFactory::touchEnded(const engine::Touch& t)
{
    // m_animLock is set while the sort list opens or closes by touch on the enhancement page. A
    // touch that ends in that time is dropped, not kept for later.
    if (m_animLock || inert()) {
        return;
    }
    const Vec2 p = t.location();
    switch (m_page) {
    case MainMenuFactoryDate::MS_AIR: teAirUpgrdeBtn(p); break;
    case MainMenuFactoryDate::MS_DUMMY:
    case MainMenuFactoryDate::MS_RESET: teSortBtn(p); break;
    // The equipment page has no buttons of its own; its touches arrive as row taps in
    // onCellTapped.
    default: break;
    }
}

void MainMenuFactory::keyReleased(int code)
{
    if (code != static_cast<int>(engine::KeyCode::Back) || inert()) {
        return;
    }
    // Back undoes one step at a time: an open sort list is closed first, a pending question
    // swallows the key, and only then is the screen left. The test of the page matters because
    // m_sortListOpen can still be set after a switch to another page.
    if (m_page == MainMenuFactoryDate::MS_DUMMY || m_page == MainMenuFactoryDate::MS_RESET) {
        if (m_sortListOpen) {
            funcSortClose(false);
            return;
        }
        if (m_confirmPending) {
            return;
        }
    }
    // The hub destroys this screen here: nothing of it may run afterwards.
    m_hub->funcDownMenuBox(MainUIDate::MU_BATTLE);
}

// --- aircraft page ------------------------------------------------------------------------------------

int MainMenuFactory::funcAirSelect() const { return FactoryRules::airSelect(GameFile::callFile()->getAirInfo().level); }

float MainMenuFactory::funcAirUpgrede() const { return FactoryRules::airStep(GameFile::callFile()->getAirInfo().level); }

// Writes the price on the page and returns it, so the figure the player sees and the sum
// teAirUpgrdeBtn charges come from one calculation. The label may still be null.
int MainMenuFactory::funcAirMoneyNumber()
{
    const int price = FactoryRules::airPrice(GameFile::callFile()->getAirInfo().level);
    if (m_airPrice != nullptr) {
        m_airPrice->setString(G::number(price));
    }
    return price;
}

void MainMenuFactory::funcAirLv()
{
    m_airLv->setString(G::format(MainMenuFactoryText::getAirLv(), GameFile::callFile()->getAirInfo().level));
}

void MainMenuFactory::funcAirInfoText()
{
    const AirInfo air = GameFile::callFile()->getAirInfo();
    const int next = FactoryRules::airSelect(air.level);
    for (int i = 0; i < FactoryRules::kAirStats; ++i) {
        std::string line = G::format(MainMenuFactoryText::getAirInfo(i), static_cast<double>(FactoryRules::airShown(air, i)));
        // Only the stat that the next upgrade raises gets the arrow. funcAirUPInfoText picks the
        // same line through airSelect and puts the new value behind it.
        if (i == next) {
            line = G::format("%s ->", line.c_str());
        }
        m_airInfo[i]->setString(line);
    }
}

void MainMenuFactory::funcAirUPInfoText()
{
    const AirInfo air = GameFile::callFile()->getAirInfo();
    const int k = FactoryRules::airSelect(air.level);
    // Attack and HP are shown without decimals, the other stats with one: a preview of 30 reads
    // "30" for attack but "30.0" for the others.
    const bool whole = k == FactoryRules::kAirAttack || k == FactoryRules::kAirHp;
    m_airUp->setString(G::format(whole ? "%.0f" : "%.1f", static_cast<double>(FactoryRules::airPreview(air))));
    // Right behind the marked line, as the engine measures it.
    const engine::Label* line = m_airInfo[k];
    // The width includes the arrow added by funcAirInfoText, so that function has to run first;
    // otherwise the yellow value would be placed by the old text or behind the wrong width.
    m_airUp->setPosition(line->position().x + line->contentSize().width, line->position().y);
}

bool MainMenuFactory::inAirButton(Vec2 p) const
{
    // The button's box is relative to m_airBox, the touch is not, so the position of m_airBox is
    // added. With that box at (60, 270), the button's place (210, 50) becomes (270, 320). Moving
    // the button to another parent would break this sum.
    engine::Rect r = m_airBtn->boundingBox();
    r.origin += m_airBox->position();
    return r.contains(p);
}

void MainMenuFactory::tbmAirUpgrdeBtn(Vec2 p) { m_airBtn->setScale(inAirButton(p) ? 0.9f : 1.0f); }

void MainMenuFactory::teAirUpgrdeBtn(Vec2 p)
{
    // Done before any of the returns below, so the button doesn't stay shrunk after a release
    // outside it or a refused upgrade.
    m_airBtn->setScale(1.0f);
    if (!inAirButton(p)) {
        return;
    }
    GameFile* save = GameFile::callFile();
    AirInfo air = save->getAirInfo();
    // One more level would wrap the int: the record stays as it is.
    if (!FactoryRules::airCanUpgrade(air.level)) {
        m_hub->funcMsg(MainMenuFactoryText::getMsg(7));
        return;
    }
    const int price = funcAirMoneyNumber();
    // Money equal to the price is enough; only a shortage is refused.
    if (price > save->getMoney()) {
        m_hub->funcMsg(MainMenuFactoryText::getMsg(10));
        return;
    }
    // The price was read for the old level and is paid before the level goes up. After that the
    // record is written, and only then are the labels refreshed, since they read the level and
    // stats back from GameFile.
    save->addMoney(-price);
    air = FactoryRules::airUpgraded(air);
    save->setAirInfo(air);
    funcAirLv();
    funcAirInfoText();
    funcAirMoneyNumber();
    // Comes after funcAirInfoText because the arrow may have moved to another line, and this call
    // measures that line.
    funcAirUPInfoText();
    countRepeat(kRepeatAirUpgrade);
    m_hub->funcUpUINumberUpdate();
    // Saved once at the end, so the payment, the new aircraft record and the quest progress are
    // stored together.
    save->saveGame();
}

// --- lists ---------------------------------------------------------------------------------------------

int MainMenuFactory::tableCnt()
{
    return FactoryRules::rows(TroopsRules::inventoryCount(*GameFile::callFile()));
}

// Counts the slots that hold an id; a negative entry is empty. Rows are filled from slot 0
// upwards, so the number of rows fits only while the owned ids stand at the front of the inventory
// without gaps.
int MainMenuFactory::tableEquipmentCnt()
{
    GameFile* save = GameFile::callFile();
    int owned = 0;
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        owned += save->getEquipmentInven(slot) >= 0 ? 1 : 0;
    }
    return FactoryRules::rows(owned);
}

bool MainMenuFactory::funcDummyIng(int id) { return TroopsRules::dummyOnRun(*GameFile::callFile(), id); }

int MainMenuFactory::funcDummyTeam(int id) { return TroopsRules::dummyTeam(*GameFile::callFile(), id); }

// Sorts nothing, it only shows the sort button that belongs to the saved order. The sorting is
// done by the PublicValue method of the same name, called from teSortBtn.
void MainMenuFactory::funcDummyOrder() { m_sort.showSaved(GameFile::callFile()->getDummyOrder()); }

engine::Size MainMenuFactory::cellSize(engine::TableView* /*table*/) { return kRowSize; }

std::size_t MainMenuFactory::cellCount(engine::TableView* table)
{
    // By list rather than by page: a list asked while another page is up
    // still gets its own rows.
    if (table == m_tableDummy) {
        return static_cast<std::size_t>(tableCnt());
    }
    if (table == m_tableEquipment) {
        return static_cast<std::size_t>(tableEquipmentCnt());
    }
    return 0;
}

// A reused row is emptied and then filled from scratch, so nothing of the dummy or equipment it
// showed before remains. Any list other than the equipment list gets dummy rows.
engine::TableViewCell* MainMenuFactory::cellAt(engine::TableView* table, std::size_t index)
{
    engine::TableViewCell* cell = table->reusableCell();
    if (cell != nullptr) {
        removeCell(cell);
    } else {
        cell = engine::TableViewCell::make();
    }
    if (table == m_tableEquipment) {
        cellEquipmentRow(cell, static_cast<int>(index));
    } else {
        cellDummyRow(cell, static_cast<int>(index));
    }
    return cell;
}

void MainMenuFactory::removeCell(engine::TableViewCell* cell)
{
    for (int tag = 0; tag <= kTagLast; ++tag) {
        // Repeats until no child has the tag, so elements that share one are all removed. The
        // sweep covers both row layouts, since they use the same tag range.
        while (cell->childWithTag(tag) != nullptr) {
            cell->removeChildWithTag(tag);
        }
    }
}

void MainMenuFactory::cellDummyRow(engine::TableViewCell* cell, int row)
{
    GameFile* save = GameFile::callFile();
    const PublicValue* rules = PublicValue::callValue();
    const bool reset = m_page == MainMenuFactoryDate::MS_RESET;
    for (int i = 0; i < FactoryRules::kRowSlots; ++i) {
        const int slot = row * FactoryRules::kRowSlots + i;
        // The last row can reach past the end of the inventory; those slots count as empty and are
        // not read.
        const int id = slot < kDummySlots ? save->getDummyInven(slot) : -1;
        const bool has = id >= 0;
        const float x = kSlotPitch * static_cast<float>(i);
        auto add = [&](engine::Node* n, int tag, bool shown = true) {
            // This can hide an element but never show one: it stays visible only if the slot is
            // filled, the caller wants it shown, and it was visible to begin with.
            n->setVisible(has && shown && n->isVisible());
            cell->addChild(n, 0, tag + i);
            return n;
        };

        add(G::sprite("mainUI/menuTroops/dormitiryDummyBox4", {x, 4}, G::kBottomLeft), kTagFrame);
        if (has) {
            // id is used as an index here, which is why this is done only for a filled slot.
            // Portrait and costume share the rectangle, position and scale, so that the costume
            // lies exactly over the body.
            const engine::Rect rect = dummyRects[static_cast<std::size_t>(id)];
            engine::Sprite* portrait = GameGraphics::loadSprite("dummy/b" + std::to_string(id) + "_0", rect,
                                                                {x + 7, 20}, G::kBottomLeft, true, 100, true);
            portrait->setScale(0.25f);
            add(portrait, kTagPortrait);
            engine::Sprite* costume = GameGraphics::loadSprite(
                "cos/cos" + std::to_string(id) + "_" + std::to_string(TroopsRules::wornCostume(*save, id)), rect, {x + 7, 20},
                G::kBottomLeft, true, 100, true);
            costume->setScale(0.25f);
            add(costume, kTagCostume);
        } else {
            // An empty slot keeps its two picture places, drawn as nothing.
            for (int tag : {kTagPortrait, kTagCostume}) {
                engine::Sprite* placeholder = G::sprite("icon/sBg0", {0, 0}, G::kBottomLeft, true, 0);
                cell->addChild(placeholder, 0, tag + i);
            }
        }
        add(G::sprite("mainUI/menuTroops/dormitiryDummyBox5", {x, 4}, G::kBottomLeft), kTagOverlay);

        // An empty slot gets a default record, so the labels below can be built the same way for
        // each slot; add then hides them.
        const DummyInfo d = has ? save->getDummyInfo(id) : DummyInfo{};
        const int shownProperty = TroopsRules::property(d);
        // A negative property has no picture. Picture 0 is loaded in its place so that the file
        // name is valid, and add keeps it hidden.
        const bool knownProperty = shownProperty >= 0;
        engine::Sprite* property = G::sprite(
            "mainUI/publicUI/property" + std::to_string(knownProperty ? shownProperty : 0), {x + 14, 170}, G::kBottomLeft);
        property->setScale(0.4f);
        add(property, kTagProperty, knownProperty);
        add(coloured(G::label(std::to_string(d.level), {x + 102, 12}, 14, G::kBottomRight, 1), kBlack), kTagLevel);

        engine::Label* ing = G::label(MainMenuTroopsText::getIng(), {x + 40, 104}, 20, G::kCentre, 1);
        ing->enableOutline(kBlack, 1);
        add(ing, kTagIng, has && funcDummyIng(id));
        // add has already decided the visibility, so the endless blink runs only for a dummy that
        // is on a run. One cycle takes 0.8 seconds: 0.4 out and 0.4 in.
        if (ing->isVisible()) {
            ing->run(engine::repeatForever(
                engine::sequence(engine::fadeOut(kIngBlinkSeconds), engine::fadeIn(kIngBlinkSeconds))));
        }
        // Ids count from 0 and the player's numbers from 1, so id 0 is shown as No.1.
        add(coloured(G::label(G::format("No.%d", id + 1), {x + 60, 180}, 14, G::kCentre, 1), kWhite), kTagNumber);

        if (reset) {
            engine::Sprite* item = G::sprite("mainUI/menuTroops/giftIcon/itemIcon1", {x + 4, 9}, G::kBottomLeft);
            item->setScale(0.9f);
            add(item, kTagItemIcon);
            // A fixed text, matching the single item that funcPopupReseetYes takes; if one
            // changes, the other has to follow.
            add(coloured(G::label("1", {x + 50, 14}, 14, G::kBottomLeft, 2), kWhite), kTagItemCount);
            engine::Sprite* money = G::sprite("mainUI/menuTroops/moneyIcon", {x + 9, 32}, G::kBottomLeft);
            money->setScale(0.8f);
            add(money, kTagPriceIcon);
            add(coloured(G::label(G::number(FactoryRules::kResetMoney), {x + 28, 32}, 14, G::kBottomLeft, 1), kGrey),
                kTagPrice);
            // A reset row ends here, so team, type, copies and enhancement price appear only on
            // the enhancement page.
            continue;
        }
        // Team -1 means the dummy is in no team and hides the label. Teams also count from 0, so
        // team 0 is shown as 1.
        const int team = has ? funcDummyTeam(id) : -1;
        add(coloured(G::label(G::format(MainMenuTroopsText::getTeamNumber(), team + 1), {x + 24, 23}, 20, G::kCentre, 1),
                     kWhite),
            kTagTeam, team >= 0);
        const int shownType = TroopsRules::type(d);
        const bool knownType = shownType >= 0;
        engine::Sprite* type =
            G::sprite("mainUI/publicUI/icon" + std::to_string(knownType ? shownType : 0), {x + 78, 53}, G::kBottomLeft);
        type->setScale(0.9f);
        add(type, kTagType, knownType);
        // Copies owned against copies needed for the next level, for example 3/5. The need depends
        // on the dummy's present level.
        add(coloured(G::label(G::format("%s%d/%d", MainMenuFactoryText::getBou(), d.copies, rules->getPlusDummyCnt(d.level)),
                              {x + 56, 46}, 12, G::kCentre, 1),
                     kWhite),
            kTagCopies);
        engine::Sprite* money = G::sprite("mainUI/menuTroops/moneyIcon1", {x + 8, 52}, G::kBottomLeft);
        money->setScale(0.8f);
        add(money, kTagPriceIcon);
        engine::Label* price = G::label(G::number(rules->getPlusDummyMoney(d.level)), {x + 29, 52}, 14, G::kBottomLeft, 1);
        price->setTextColor(kBlack);
        price->enableOutline(kWhite, 2);
        add(price, kTagPrice);
    }
}

void MainMenuFactory::cellEquipmentRow(engine::TableViewCell* cell, int row)
{
    GameFile* save = GameFile::callFile();
    const PublicValue* rules = PublicValue::callValue();
    for (int i = 0; i < FactoryRules::kRowSlots; ++i) {
        const int slot = row * FactoryRules::kRowSlots + i;
        const int id = slot < kEquipmentSlots ? save->getEquipmentInven(slot) : -1;
        const bool has = id >= 0;
        // An equipment id holds two things: the kind (id / 2) and which of its two halves it is
        // (id % 2). Id 7 is kind 3, half 1, and so shows picture eq/b3_2, No.4 and stat[1].
        const int kind = has ? id / 2 : 0;
        const int half = has ? id % 2 : 0;
        const float x = kSlotPitch * static_cast<float>(i);
        auto add = [&](engine::Node* n, int tag) {
            n->setVisible(has && n->isVisible());
            cell->addChild(n, 0, tag + i);
            return n;
        };
        // An empty slot reads record 0 just to have values for its labels, which add then hides.
        const EquipmentInfo e = save->getEquipmentInfo(has ? id : 0);
        add(G::sprite("mainUI/menuShop/shopEquipmentBuy", {x, 4}, G::kBottomLeft), kTagEqFrame);
        add(G::sprite(G::format("eq/b%d_%d", kind, half + 1), {x, 4}, G::kBottomLeft), kTagEqImage);
        add(coloured(G::label(G::format("No.%d", kind + 1), {x + 60, 180}, 14, G::kCentre, 1), kWhite), kTagEqNumber);
        add(coloured(G::label(std::to_string(e.level), {x + 102, 12}, 14, G::kBottomRight, 1), kBlack), kTagEqLevel);
        add(coloured(G::label(G::format("%s\n+%.1f%%", MainMenuTroopsText::getDummyTeamInfoText(half),
                                     static_cast<double>(e.stat[half])),
                              {x + 12, 64}, 14, G::kBottomLeft, 1),
                     kWhite),
            kTagEqBonus);
        add(coloured(G::label(MainMenuFactoryText::getBou(), {x + 12, 44}, 14, G::kBottomLeft, 1), kWhite), kTagEqOwned);
        add(coloured(G::label(G::format("%d/%d", e.copies, rules->getPlusEquipmentCnt(e.level)), {x + 46, 44}, 14,
                              G::kBottomLeft, 1),
                     kWhite),
            kTagEqCopies);
    }
}

void MainMenuFactory::onCellTapped(engine::TableView* table, engine::TableViewCell* cell)
{
    if (inert()) {
        return;
    }
    const Vec2 local = table->toNodeSpace(m_touchBeganPos);
    // The place where the touch began counts, not where it ended. It is brought into the list's
    // space, and the scroll offset is taken off to get the x within the row; slot 2, for instance,
    // is drawn from x = 210. A negative result means no slot was hit.
    const int i = FactoryRules::slotAt(local.x - table->offset().x);
    if (i < 0) {
        return;
    }
    const int slot = static_cast<int>(cell->index()) * FactoryRules::kRowSlots + i;
    GameFile* save = GameFile::callFile();
    if (table == m_tableEquipment) {
        // The row is as wide as any other even at the end of the inventory, so the slot number is
        // checked again before it is used.
        const int id = slot < kEquipmentSlots ? save->getEquipmentInven(slot) : -1;
        if (id >= 0 && m_layerEquipment->isVisible()) {
            equipmentPlusTouched(id);
        }
        return;
    }
    const int id = slot < kDummySlots ? save->getDummyInven(slot) : -1;
    if (id < 0) {
        return;
    }
    if (m_page == MainMenuFactoryDate::MS_DUMMY) {
        dummyPlusTouched(id);
    } else if (m_page == MainMenuFactoryDate::MS_RESET) {
        resetTouched(id);
    }
}

// --- enhancement and reset ---------------------------------------------------------------------------

void MainMenuFactory::refuse(const char* text)
{
    m_hub->funcMsg(text);
    G::effect(Sound::Warning);
}

void MainMenuFactory::dummyPlusTouched(int id)
{
    // Remembered for funcPopupPlusYes, which gets no id of its own. Nothing is paid or changed in
    // this method; it only checks and asks.
    m_selectedId = id;
    GameFile* save = GameFile::callFile();
    const DummyInfo d = save->getDummyInfo(id);
    const FactoryRules::Check c = FactoryRules::dummyPlusCheck(d, funcDummyIng(id), save->getMoney());
    switch (c.refusal) {
    case FactoryRules::Refusal::InProcurement: refuse(MainMenuFactoryText::getMsg(0)); return;
    case FactoryRules::Refusal::MaxLevel: refuse(MainMenuFactoryText::getMsg(7)); return;
    // The message names the copies still missing: with 5 needed and 3 owned it says 2.
    case FactoryRules::Refusal::FewCopies: refuse(G::format(MainMenuFactoryText::getMsg(9), c.need - d.copies).c_str()); return;
    case FactoryRules::Refusal::None: break;
    default: refuse(MainMenuFactoryText::getMsg(6)); return;
    }
    // The list stays blocked while the question is open, so m_selectedId can't change under it.
    // Both answers, funcPopupPlusYes and funcPopupRepairNo, have to unblock it and clear
    // m_confirmPending, which holds back the sort button and the back key.
    m_tableDummy->setTouchEnabled(false);
    m_confirmPending = true;
    m_hub->funcPopupCall(G::format(MainMenuFactoryText::getMsg(8), c.need, G::number(c.cost).c_str()).c_str(), "", 0,
                         MainUIDate::PS_DUMMY_PLUS, "", true);
    G::effect(Sound::Click);
}

void MainMenuFactory::equipmentPlusTouched(int id)
{
    m_selectedId = id;
    GameFile* save = GameFile::callFile();
    const EquipmentInfo e = save->getEquipmentInfo(id);
    const FactoryRules::Check c = FactoryRules::equipmentPlusCheck(e, save->getMoney());
    switch (c.refusal) {
    case FactoryRules::Refusal::MaxLevel: refuse(MainMenuFactoryText::getMsg(7)); return;
    // The shortage is worded for dummies on this page too.
    case FactoryRules::Refusal::FewCopies: refuse(G::format(MainMenuFactoryText::getMsg(9), c.need - e.copies).c_str()); return;
    case FactoryRules::Refusal::None: break;
    default: refuse(MainMenuFactoryText::getMsg(6)); return;
    }
    // m_confirmPending isn't set here, as it is read only on the two dummy pages. Blocking the
    // list is enough to keep the selected id.
    m_tableEquipment->setTouchEnabled(false);
    m_hub->funcPopupCall(G::format(MainMenuFactoryText::getMsg(11), c.need, G::number(c.cost).c_str()).c_str(), "", 0,
                         MainUIDate::PS_EQ_PLUS, "", true);
    G::effect(Sound::Click);
}

void MainMenuFactory::resetTouched(int id)
{
    m_selectedId = id;
    GameFile* save = GameFile::callFile();
    const FactoryRules::Check c =
        FactoryRules::resetCheck(funcDummyIng(id), save->getItemCnt(FactoryRules::kResetItem), save->getMoney());
    switch (c.refusal) {
    case FactoryRules::Refusal::InProcurement: refuse(MainMenuFactoryText::getMsg(13)); return;
    case FactoryRules::Refusal::NoResetItem: refuse(MainMenuFactoryText::getMsg(16)); return;
    case FactoryRules::Refusal::None: break;
    default: refuse(MainMenuFactoryText::getMsg(6)); return;
    }
    const DummyInfo d = save->getDummyInfo(id);
    // The popup shows two stat sheets, the present one and the one after a reset, so the player
    // sees what is lost before paying.
    float after[kDummyStatCount];
    FactoryRules::resetPreview(d, after);
    // Puts the level and nine stats into one text, so message 15 must take exactly one whole
    // number followed by nine decimals, in the order of the stat indexes.
    auto sheet = [](int level, const float (&v)[kDummyStatCount]) {
        return G::format(MainMenuFactoryText::getMsg(15), level, static_cast<double>(v[0]), static_cast<double>(v[1]),
                      static_cast<double>(v[2]), static_cast<double>(v[3]), static_cast<double>(v[4]),
                      static_cast<double>(v[5]), static_cast<double>(v[6]), static_cast<double>(v[7]),
                      static_cast<double>(v[8]));
    };
    float now[kDummyStatCount];
    for (int k = 0; k < kDummyStatCount; ++k) {
        now[k] = dummyInfoStat(d, k);
    }
    m_tableDummy->setTouchEnabled(false);
    m_confirmPending = true;
    const std::string first = G::format(MainMenuFactoryText::getMsg(14), c.need, G::number(c.cost).c_str());
    // The sheets are temporary strings: the pointers passed here are valid only until the call
    // ends. The second sheet is made with level 1, the level after a reset.
    m_hub->funcPopupCall(first.c_str(), sheet(d.level, now).c_str(), 0, MainUIDate::PS_DUMMY_RESET,
                         sheet(1, after).c_str(), true);
    G::effect(Sound::Warning);
}

void MainMenuFactory::funcPopupPlusYes()
{
    const int d = m_selectedId;
    // The payment and the change depend on a valid id, but the lines after this block don't: the
    // list is unblocked in either case, so it can't stay dead. Money and copies aren't checked
    // again; dummyPlusTouched did that before asking.
    if (d >= 0 && d < kDummyKinds) {
        GameFile* save = GameFile::callFile();
        const PublicValue* rules = PublicValue::callValue();
        const StageInformation* info = StageInformation::callValue();
        const DummyInfo stored = storedDummy(d);
        // The steps read the stored record, still at the old level.
        const float steps[kDummyStatCount] = {
            info->upgradDummyAttack(d), info->upgradDummyHP(d),    info->upgradDummyAttackSpeed(d),
            info->upgradDummyItem(d),   info->upgradDummySkill(d), info->upgradDummySkillWait(d),
            info->upgradDummyGet(d),    info->upgradDummyObtain(d), info->upgradDummyAddDamiage(d)};
        // Charged by the level in the copy read above, which is the level before the enhancement,
        // the same one that set the price in the question.
        save->addMoney(-rules->getPlusDummyMoney(stored.level));
        countRepeat(kRepeatDummyPlus);
        save->setDummyInfo(d, FactoryRules::dummyEnhanced(stored, steps));
        save->saveGame();
        // Keeps the scroll position, so the enhanced dummy stays where the player tapped it.
        m_tableDummy->reloadKeepingOffset();
    }
    m_tableDummy->setTouchEnabled(true);
    m_confirmPending = false;
    m_hub->funcUpUINumberUpdate();
}

// No to the enhancement: nothing was paid yet, so it is enough to free the list and the sort
// button.
void MainMenuFactory::funcPopupRepairNo()
{
    m_tableDummy->setTouchEnabled(true);
    m_confirmPending = false;
}

void MainMenuFactory::funcPopupEqPlusYes()
{
    const int e = m_selectedId;
    if (e >= 0 && e < kEquipmentRecords) {
        GameFile* save = GameFile::callFile();
        const EquipmentInfo stored = storedEquipment(e);
        // As with dummies, the price follows the old level, so it is read from the copy taken
        // before the record is replaced.
        save->addMoney(-PublicValue::callValue()->getPlusEquipmentMoney(stored.level));
        save->setEquipmentInfo(e, FactoryRules::equipmentEnhanced(stored, e));
        countRepeat(kRepeatEquipmentPlus);
        save->saveGame();
        m_tableEquipment->reloadKeepingOffset();
    }
    m_tableEquipment->setTouchEnabled(true);
    m_hub->funcUpUINumberUpdate();
}

void MainMenuFactory::funcPopupEqPlusNo() { m_tableEquipment->setTouchEnabled(true); }

// Takes the fixed price and one reset item, then writes the reset record over the stored one. It
// relies on resetTouched having checked both and on the list staying blocked since then.
void MainMenuFactory::funcPopupReseetYes()
{
    const int d = m_selectedId;
    if (d >= 0 && d < kDummyKinds) {
        GameFile* save = GameFile::callFile();
        save->addMoney(-FactoryRules::kResetMoney);
        save->setItemCnt(FactoryRules::kResetItem, save->getItemCnt(FactoryRules::kResetItem) - 1);
        save->setDummyInfo(d, FactoryRules::dummyReset(storedDummy(d)));
        countRepeat(kRepeatDummyReset);
        save->saveGame();
        m_tableDummy->reloadKeepingOffset();
    }
    m_confirmPending = false;
    m_tableDummy->setTouchEnabled(true);
    m_hub->funcUpUINumberUpdate();
}

void MainMenuFactory::funcPopupReseetNo()
{
    m_tableDummy->setTouchEnabled(true);
    m_confirmPending = false;
}

// Blocks the list instead of freeing it and leaves m_confirmPending as it is. The list takes
// touches again only after a later call such as funcPopupReseetNo.
void MainMenuFactory::funcPopupReseetNo1() { m_tableDummy->setTouchEnabled(false); }

// --- sort list ------------------------------------------------------------------------------------------------

void MainMenuFactory::teSortBtn(Vec2 p)
{
    // While the list is open, any touch end closes it; one that hits an entry also sorts by that
    // entry first. While it is closed, only a hit on the button does something, and only if no
    // question is pending.
    if (m_sortListOpen) {
        const int k = m_sort.hit(p);
        if (k >= 0) {
            // Comes before funcSortClose, which reads the saved order to decide which button the
            // closing list ends on.
            PublicValue::callValue()->funcDummyOrder(k);
            m_tableDummy->reloadKeepingOffset();
        }
        funcSortClose(true);
        return;
    }
    if (!m_confirmPending && m_sort.hit(p) >= 0) {
        funcSortOpen();
    }
}

void MainMenuFactory::funcSortOpen()
{
    // The open entries lie over the rows, so the dummy list is blocked to keep a choice from also
    // tapping the row underneath.
    m_tableDummy->setTouchEnabled(false);
    m_sortListOpen = true;
    if (m_page == MainMenuFactoryDate::MS_DUMMY) {
        // Only the enhancement page waits for the animation; funcTouch lifts the lock once the
        // list has opened. On the reset page touches count at once.
        m_animLock = true;
    }
    m_sort.open([this] { funcTouch(); });
    G::effect(Sound::MagMoveGo);
}

// byTouch is false when the back key closes the list: then there is neither a lock nor a sound.
// The open flag is cleared at once in both cases, before the animation ends.
void MainMenuFactory::funcSortClose(bool byTouch)
{
    m_sortListOpen = false;
    if (byTouch && m_page == MainMenuFactoryDate::MS_DUMMY) {
        m_animLock = true;
    }
    m_tableDummy->setTouchEnabled(true);
    m_sort.close(GameFile::callFile()->getDummyOrder(), [this] { callEnd(); });
    if (byTouch) {
        G::effect(Sound::TitleMenuMove);
    }
}

void MainMenuFactory::funcTouch() { m_animLock = false; }

void MainMenuFactory::callEnd()
{
    // Lifted first and on whatever page is open by now, because touchEnded ignores every touch
    // while the lock is set.
    m_animLock = false;
    // A page switched meanwhile keeps its sort buttons hidden.
    if (m_page == MainMenuFactoryDate::MS_DUMMY || m_page == MainMenuFactoryDate::MS_RESET) {
        m_sort.keepOnly(GameFile::callFile()->getDummyOrder());
    } else {
        m_sort.hideAll();
    }
}
