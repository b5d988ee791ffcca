/*
 * Draws the character list row by row from the save and animates the panel of sort buttons. The
 * stored sort kind links the two: it decides which button remains when the panel is closed and
 * which value each box prints. Choosing a kind stores it first and then reloads the list, which
 * brings the rows back through rowCell. Opening and closing start actions on the buttons and
 * report their end through onOpened and onClosed, while callEnd puts the buttons into their final
 * closed state. The nodes made by build are needed by everything except the static row functions.
 */
#include "menus/TroopsInventory.hpp"

#include "menus/MenuGraphics.hpp"
#include "menus/MyTableView.hpp"
#include "menus/TroopsDraw.hpp"
#include "menus/TroopsRules.hpp"

#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "media/DummyRects.hpp"
#include "media/GameGraphics.hpp"
#include "text/MainMenuTroopsText.hpp"
#include "text/MainUIText.hpp"

#include "engine/Actions.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"

#include <string>

using engine::Vec2;
using G = MenuGraphics;
using troops::kBlack;
using troops::kWhite;

namespace {

// The flight home is shorter than the fade, and a spawn lasts as long as its longest part. On
// closing, the stored kind's button therefore finishes after 0.1 s and the others after 0.2 s.
constexpr float kOpenSeconds = 0.2f;
constexpr float kHomeSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kIngSeconds = 0.4f;

// Tags of a list row's nodes, by column c; a reused row drops 0..128.
enum RowTag {
    // The column 0..4 is added to each base, so bases must lie at least 5 apart: boxes use 7..11
    // and frames 12..16. A new base must also keep its tags within kTagLast, or reused rows would
    // keep the old nodes.
    kTagBox = 7,
    kTagFrame = 12,
    kTagBody = 17,
    kTagCostume = 22,
    kTagProperty = 92,
    kTagLevel = 97,
    kTagIng = 102,
    kTagTeam = 107,
    kTagNumber = 112,
    kTagType = 117,
    kTagSortValue = 122,
    kTagLast = 128,
};

Vec2 rest() { return {TroopsInventory::kRestX, TroopsInventory::kRestY}; }

} // namespace

void TroopsInventory::build(engine::Node* layer, engine::TableViewDataSource* source,
                            engine::TableViewDelegate* delegate)
{
    for (int k = 0; k < kSortKinds; ++k) {
        // All the buttons start stacked at the rest point, hidden and fully transparent. None can
        // be used until funcDummyOrder shows the stored kind's one.
        engine::Sprite* b = layer->addChild(G::sprite("mainUI/publicUI/btnSmall", rest(), G::kCentre, false, 0), 500);
        const engine::Size s = b->contentSize();
        engine::Label* l = b->addChild(
            G::label(MainUIText::getDummyOrder(k), {s.width * 0.5f, s.height * 0.5f + 2}, 15, G::kCentre, 2));
        G::outlined(l, kBlack, kWhite, 1);
        l->setAlignment(engine::HAlign::Center, engine::VAlign::Center);
        l->setLineHeight(15);
        l->setVisible(false);
        l->setOpacity(0);
        m_sort[k] = b;
        m_sortLabel[k] = l;
    }
    m_list = MyTableView::create(source, delegate, {530, 571}, engine::ScrollView::Direction::Vertical);
    m_list->setPosition(5, 111);
    m_list->setTableState(TS_NONE);
    m_list->setVisible(false);
    m_list->setTouchEnabled(false);
    layer->addChild(m_list);
}

void TroopsInventory::showList(bool on)
{
    m_list->setVisible(on);
    m_list->setTouchEnabled(on);
}

void TroopsInventory::rowCell(engine::TableViewCell* cell, int row)
{
    // A reused cell still holds the nodes of the row it showed before. The inner loop repeats
    // because removeChildWithTag may leave another child with the same tag.
    for (int tag = 0; tag <= kTagLast; ++tag) {
        while (cell->childWithTag(tag) != nullptr) {
            cell->removeChildWithTag(tag);
        }
    }
    GameFile* save = GameFile::callFile();
    const int order = save->getDummyOrder();
    for (int c = 0; c < TroopsRules::kColumns; ++c) {
        const int slot = TroopsRules::kColumns * row + c;
        // Row 2, column 3 is slot 13. The last row may run past kListSlots; those columns get -1
        // and are treated like an empty slot.
        const int d = slot < TroopsRules::kListSlots ? save->getDummyInven(slot) : -1;
        const bool filled = d >= 0;
        const float x = 105.0f * static_cast<float>(c);
        const DummyInfo info = save->getDummyInfo(d);

        // The visibility of this box is what columnShown reads to tell a filled column from an
        // empty one, so it has to follow filled.
        cell->addChild(G::sprite("mainUI/menuTroops/dormitiryDummyBox4", {x, 4}, G::kBottomLeft, filled), 0, kTagBox + c);
        if (filled) {
            // Body and costume use the same rectangle, position and scale, so that the costume
            // lies exactly over the body. The lookup stays inside the filled branch because d is
            // negative for an empty slot.
            const engine::Rect& r = dummyRects[static_cast<std::size_t>(d)];
            engine::Sprite* body = GameGraphics::loadSprite(G::format("dummy/b%d_%d", d, 0), r, {7 + x, 20},
                                                            G::kBottomLeft, true, 100, true);
            body->setScale(0.25f);
            cell->addChild(body, 0, kTagBody + c);
            engine::Sprite* costume =
                GameGraphics::loadSprite(G::format("cos/cos%d_%d", d, TroopsRules::wornCostume(*save, d)), r,
                                         {7 + x, 20}, G::kBottomLeft, true, 100, true);
            costume->setScale(0.25f);
            cell->addChild(costume, 0, kTagCostume + c);
        } else {
            cell->addChild(G::sprite("icon/sBg0", {0, 0}, G::kCentre, false), 0, kTagBody + c);
            cell->addChild(G::sprite("icon/sBg0", {0, 0}, G::kCentre, false), 0, kTagCostume + c);
        }
        cell->addChild(G::sprite("mainUI/menuTroops/dormitiryDummyBox5", {x, 4}, G::kBottomLeft, filled), 50,
                       kTagFrame + c);

        // A negative property still needs a valid picture name, so picture 0 is loaded and left
        // hidden. The type icon below works the same way.
        const int property = TroopsRules::property(info);
        engine::Sprite* prop = G::sprite(G::format("mainUI/publicUI/property%d", property < 0 ? 0 : property),
                                         {14 + x, 170}, G::kBottomLeft, filled && property >= 0);
        prop->setScale(0.4f);
        cell->addChild(prop, 51, kTagProperty + c);

        const int type = TroopsRules::type(info);
        engine::Sprite* typeIcon = G::sprite(G::format("mainUI/publicUI/icon%d", type < 0 ? 0 : type), {78 + x, 53},
                                             G::kBottomLeft, filled && type >= 0);
        typeIcon->setScale(0.9f);
        cell->addChild(typeIcon, 51, kTagType + c);

        engine::Label* level =
            cell->addChild(G::label(std::to_string(info.level), {102 + x, 11}, 12, G::kBottomRight, 1), 52, kTagLevel + c);
        level->setTextColor(kBlack);
        level->setVisible(filled);

        engine::Label* ing = cell->addChild(G::label(MainMenuTroopsText::getIng(), {40 + x, 104}, 20, G::kCentre, 1),
                                            53, kTagIng + c);
        G::outlined(ing, kWhite, kBlack, 1);
        // Only a character who is away gets the endless blink, 0.4 s out and 0.4 s in.
        const bool away = filled && TroopsRules::dummyOnRun(*save, d);
        ing->setVisible(away);
        if (away) {
            ing->run(engine::repeatForever(engine::sequence(engine::fadeOut(kIngSeconds), engine::fadeIn(kIngSeconds))));
        }

        engine::Label* value = cell->addChild(G::label(filled ? TroopsRules::sortValueText(order, info) : "",
                                                       {10 + x, 34}, 11, G::kBottomLeft, 1),
                                              53, kTagSortValue + c);
        value->setTextColor(kWhite);
        value->setVisible(filled);

        // Teams count from 0 and are printed from 1, so team 2 reads as 3. With -1 the label is
        // still made, but hidden.
        const int team = filled ? TroopsRules::dummyTeam(*save, d) : -1;
        engine::Label* teamLabel = cell->addChild(
            G::label(G::format(MainMenuTroopsText::getTeamNumber(), team + 1), {24 + x, 22}, 18, G::kCentre, 1), 54,
            kTagTeam + c);
        teamLabel->setTextColor(kWhite);
        teamLabel->setVisible(team >= 0);

        engine::Label* number =
            cell->addChild(G::label(G::format("No.%d", d + 1), {60 + x, 180}, 14, G::kCentre, 1), 0, kTagNumber + c);
        number->setTextColor(kWhite);
        number->setVisible(filled);
    }
}

// A cell that has not been through rowCell has no box with this tag and counts as not shown.
bool TroopsInventory::columnShown(engine::TableViewCell* cell, int c)
{
    const engine::Node* box = cell->childWithTag(kTagBox + c);
    return box != nullptr && box->isVisible();
}

// The opacity test rules out buttons that are still fading in or out, so a touch during the
// animation cannot pick them. If buttons overlap, the lowest kind wins.
int TroopsInventory::buttonAt(Vec2 p) const
{
    for (int k = 0; k < kSortKinds; ++k) {
        if (G::hits(m_sort[k], p) && m_sort[k]->opacity() == 255) {
            return k;
        }
    }
    return -1;
}

// Shows the stored kind's button but hides none of the others, so it relies on them being hidden
// already, as build leaves them.
void TroopsInventory::funcDummyOrder()
{
    const int k = GameFile::callFile()->getDummyOrder();
    m_sort[k]->setVisible(true);
    m_sort[k]->setOpacity(255);
    m_sortLabel[k]->setVisible(true);
    m_sortLabel[k]->setOpacity(255);
}

// isOpen turns true at once, before the buttons have arrived. Stopping the old actions first also
// drops a pending closing callback, which could otherwise fire while the panel opens.
void TroopsInventory::open()
{
    m_open = true;
    for (int k = 0; k < kSortKinds; ++k) {
        engine::Sprite* b = m_sort[k];
        engine::Label* l = m_sortLabel[k];
        b->setVisible(true);
        l->setVisible(true);
        b->stopActions();
        l->stopActions();
        // Kind 0 stays at 658, kind 3 goes to 526 and kind 12 to 130.
        const Vec2 to{kRestX, kRestY - kSortStep * static_cast<float>(k)};
        // Every button carries this callback, so onOpened runs once per button, 13 times for a
        // full opening, and must tolerate repeats. The actions capture this, so the object must
        // outlive them.
        b->run(engine::sequence(engine::spawn(engine::fadeIn(kOpenSeconds), engine::moveTo(kOpenSeconds, to)),
                                engine::call([this] {
                                    if (onOpened) {
                                        onOpened();
                                    }
                                })));
        l->run(engine::fadeIn(kOpenSeconds));
    }
}

// The kind is read from the save here, so a new choice must be stored before closing for its
// button to be the one that stays. onClosed runs once per button: first at about 0.1 s from the
// stored kind, while the others are still fading, then from the rest at about 0.2 s.
void TroopsInventory::close()
{
    m_open = false;
    const int stored = GameFile::callFile()->getDummyOrder();
    auto done = [this] {
        if (onClosed) {
            onClosed();
        }
    };
    for (int k = 0; k < kSortKinds; ++k) {
        engine::Sprite* b = m_sort[k];
        engine::Label* l = m_sortLabel[k];
        b->stopActions();
        l->stopActions();
        if (k == stored) {
            // No fade here, as this button remains on screen; its label needs no action of its
            // own.
            b->run(engine::sequence(engine::moveTo(kHomeSeconds, rest()), engine::call(done)));
        } else {
            b->run(engine::sequence(engine::spawn(engine::fadeOut(kFadeSeconds), engine::moveTo(kHomeSeconds, rest())),
                                    engine::call(done)));
            l->run(engine::fadeOut(kFadeSeconds));
        }
    }
}

// Sets visibility outright, so it gives the right result even if called while some buttons are
// still fading, and calling it repeatedly does no harm.
void TroopsInventory::callEnd()
{
    const int stored = GameFile::callFile()->getDummyOrder();
    for (int k = 0; k < kSortKinds; ++k) {
        m_sort[k]->setVisible(k == stored);
        m_sortLabel[k]->setVisible(k == stored);
    }
    // A panel closed while still opening left its button half faded: the
    // button at rest must be opaque, or it could never open the panel again.
    m_sort[stored]->setOpacity(255);
    m_sortLabel[stored]->setOpacity(255);
}

// The order matters: rowCell reads both the slots and the stored kind from the save, so reloading
// first would draw the old order and the old values. The panel itself is left as it is; closing it
// is up to the caller.
void TroopsInventory::choose(int k)
{
    PublicValue::callValue()->funcDummyOrder(k);
    m_list->reloadKeepingOffset();
}
