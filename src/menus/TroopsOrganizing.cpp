/*
 * Builds a page of team buttons, member boxes and stat tables and refreshes it from the save.
 * build() must run first, since it fills the node arrays that the display and touch methods use.
 * changeTeam() then reads a team's slots from GameFile, replaces the portraits, rewrites the
 * labels and reloads the tables. The shown team is kept in m_team, which statCell() reads when it
 * fills a row, so the tables follow the last changeTeam(). The hit tests turn a point into an
 * index and leave the team as it is.
 */
#include "menus/TroopsOrganizing.hpp"

#include "menus/MenuGraphics.hpp"
#include "menus/MyTableView.hpp"
#include "menus/TroopsDraw.hpp"

#include "data/GameFile.hpp"
#include "media/DummyRects.hpp"
#include "media/GameGraphics.hpp"
#include "text/MainMenuTroopsText.hpp"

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
// The boxes stand 166 apart, the same step build() uses for the stat tables, so a table stays
// under its box only if both are changed together.
constexpr float kBoxX[3] = {104, 270, 436};
constexpr float kBoxY = 367;
constexpr float kStatCutOff = 153; //!< lower part of a member box that belongs to its stat table
constexpr const char* kNoOne = "---------";
constexpr float kPropertySide = 50;
} // namespace

// The page starts empty, with dashes for number and name and no portraits, so changeTeam() has to
// follow before a team is shown. A second call would add a second set of nodes and overwrite the
// handles to the first.
void TroopsOrganizing::build(engine::Node* layer, engine::TableViewDataSource* source,
                             engine::TableViewDelegate* delegate)
{
    for (int i = 0; i < kButtons; ++i) {
        const float x = 73.0f + 100.0f * static_cast<float>(i);
        engine::Sprite* b = layer->addChild(G::sprite("mainUI/publicUI/btnMid", {x, 651}));
        m_button[i] = b;
        m_select[i] = b->addChild(G::sprite("mainUI/menuTroops/garageIcon0", {4, 4}, G::kBottomLeft, false));
        b->addChild(G::outlined(G::label(MainMenuTroopsText::getPatoonMenuLocalName(), {62, 31}, 18,
                                              {1.0f, 0.5f}, 1),
                                     kBlack, kWhite, 1));
        b->addChild(G::outlined(G::label(MainMenuTroopsText::getPatoonMenuEnglishName(), {62, 16}, 14,
                                              {1.0f, 0.5f}, 1),
                                     kBlack, kWhite, 1));
        b->addChild(G::outlined(G::label(std::to_string(i + 1), {86, 26}, 36, {1.0f, 0.5f}, 0), kBlack, kWhite, 1));
    }
    // With 2 open teams the locks on buttons 0 and 1 are hidden and those on 2 to 4 show. The
    // count is read once here, so a team opened later needs its lock hidden through lock().
    const int open = TroopsRules::openTeams(*GameFile::callFile());
    for (int i = 0; i < kButtons; ++i) {
        m_lock[i] = layer->addChild(G::sprite("mainUI/publicUI/LockbtnMidLock", m_button[i]->position(), G::kCentre, i >= open));
    }
    for (int m = 0; m < kMembers; ++m) {
        engine::Sprite* box = layer->addChild(G::sprite("mainUI/menuTroops/teamMenuBox", {kBoxX[m], kBoxY}));
        m_box[m] = box;
        const engine::Size s = box->contentSize();
        engine::Label* ing = box->addChild(G::label(MainMenuTroopsText::getIng(), {s.width * 0.5f, 320}, 30, G::kCentre, 2), 1);
        G::outlined(ing, kWhite, kBlack, 2);
        // The pulse takes 1.5 s a round and is started once; changeTeam() only switches the
        // label's visibility.
        ing->run(engine::repeatForever(engine::sequence(engine::fadeTo(1.0f, 80), engine::fadeTo(0.5f, 250))));
        ing->setVisible(false);
        m_ing[m] = ing;
        box->addChild(G::sprite("mainUI/menuTroops/UI", {7, s.height - 7}, G::kTopLeft), 2000);
        m_property[m] = box->addChild(
            G::sprite("mainUI/publicUI/property", engine::Rect(0, 0, kPropertySide, kPropertySide), {34, 464}), 2001);
        m_level[m] = box->addChild(G::label("", {110, 476}, 14, G::kBottomLeft, 0), 2002);
        m_level[m]->setTextColor(kWhite);
        m_number[m] = box->addChild(G::label(kNoOne, {74, 150}, 16, G::kCentre, 0), 504);
        m_number[m]->setTextColor(kWhite);
        m_name[m] = box->addChild(G::label(kNoOne, {74, 134}, 16, G::kCentre, 0));
        m_name[m]->setTextColor(kWhite);
    }
    for (int m = 0; m < kMembers; ++m) {
        // The tables are children of the layer, not of the boxes, so hiding or moving a box leaves
        // its table where it is. That is why showTables() handles them separately.
        MyTableView* t = MyTableView::create(source, delegate, {131, 117}, engine::ScrollView::Direction::Vertical);
        t->setPosition(40.0f + 166.0f * static_cast<float>(m), 124);
        t->setTableState(TS_TEAM_INFO);
        layer->addChild(t);
        m_table[m] = t;
    }
}

void TroopsOrganizing::removePortraits()
{
    // Clearing the handle after the removal keeps body() from returning a sprite the tree has let
    // go, and lets a repeated call skip the slot.
    for (auto& slot : m_portrait) {
        for (engine::Sprite*& p : slot) {
            if (p != nullptr) {
                p->setVisible(false);
                p->removeFromParent();
                p = nullptr;
            }
        }
    }
}

void TroopsOrganizing::changeTeam(int t)
{
    GameFile* save = GameFile::callFile();
    // The old portraits go first because the loop below skips empty slots; a former member's
    // sprites would otherwise stay in a box that is now empty.
    removePortraits();
    m_team = t;
    const bool onRun = TroopsRules::teamOnRun(*save, t);
    for (engine::Label* ing : m_ing) {
        ing->setVisible(onRun);
    }
    for (int m = 0; m < kMembers; ++m) {
        const int d = save->getTeam(t, m);
        if (d < 0) {
            continue;
        }
        const engine::Rect& r = dummyRects[static_cast<std::size_t>(d)];
        // Body and costume share the rect, position and scale so that the two pictures line up; a
        // change to one has to be made to the other.
        engine::Sprite* body = m_box[m]->addChild(
            GameGraphics::loadSprite(G::format("dummy/b%d_%d", d, 0), r, {7, 160}, G::kBottomLeft, true, 100, true));
        body->setScale(0.5f);
        engine::Sprite* costume = m_box[m]->addChild(GameGraphics::loadSprite(
            G::format("cos/cos%d_%d", d, TroopsRules::wornCostume(*save, d)), r, {7, 160}, G::kBottomLeft, true, 100, true));
        costume->setScale(0.5f);
        m_portrait[m][0] = body;
        m_portrait[m][1] = costume;
    }
    for (engine::Sprite* icon : m_select) {
        icon->setVisible(false);
    }
    // A team index without a button is still shown in the boxes, but then no selection icon is
    // lit.
    if (t >= 0 && t < kButtons) {
        m_select[t]->setVisible(true);
    }
    for (int m = 0; m < kMembers; ++m) {
        const int d = save->getTeam(t, m);
        if (d < 0) {
            m_property[m]->setVisible(false);
            m_level[m]->setVisible(false);
            m_number[m]->setString(kNoOne);
            m_name[m]->setString(kNoOne);
        } else {
            const DummyInfo info = save->getDummyInfo(d);
            const int property = TroopsRules::property(info);
            // The property icons lie side by side in one picture, 50 wide: property 2 starts at x
            // = 100. A property of -1 takes the first icon's rect, to keep the rect valid, and the
            // next line hides it.
            m_property[m]->setTextureRect(
                engine::Rect(kPropertySide * static_cast<float>(property < 0 ? 0 : property), 0, kPropertySide, kPropertySide));
            m_property[m]->setVisible(property >= 0);
            m_level[m]->setString(std::to_string(info.level));
            m_level[m]->setVisible(true);
            // Ids count from 0 and the shown numbers from 1, so id 0 reads "No.1".
            m_number[m]->setString(G::format("No.%d", d + 1));
            // Affection 99 still shows dashes and 100 shows the name. The test uses the affection,
            // not the record's nameOpen flag, so the limit has to stay in step with
            // TroopsRules::kNameAffection.
            m_name[m]->setString(info.affection > 99 ? TroopsRules::name(info) : std::string(kNoOne));
        }
        // The reload comes after m_team is set, because statCell() looks up the member through it;
        // empty slots reload too, so their old figures give way to zeros.
        m_table[m]->reload();
    }
}

void TroopsOrganizing::pressFeedback(Vec2 p)
{
    for (engine::Sprite* b : m_button) {
        b->setScale(G::contains(b, p) ? 0.9f : 1.0f);
    }
}

int TroopsOrganizing::buttonAt(Vec2 p)
{
    for (int i = 0; i < kButtons; ++i) {
        // The scale is set back before the hit test, so a button shrunk by pressFeedback() is at
        // full scale when it is tested.
        m_button[i]->setScale(1.0f);
        if (G::contains(m_button[i], p)) {
            return i;
        }
    }
    return -1;
}

int TroopsOrganizing::memberBoxAt(Vec2 p) const
{
    for (int m = 0; m < kMembers; ++m) {
        // The bounding box is in the parent's space, so the point is converted to that space too.
        // Raising the origin and cutting the height by the same 153 keeps the top edge: a box from
        // y 100 to 600 would accept 253 to 600.
        engine::Rect r = m_box[m]->boundingBox();
        r.origin.y += kStatCutOff;
        r.size.height -= kStatCutOff;
        const Vec2 local = m_box[m]->parent()->toNodeSpace(p);
        if (r.contains(local)) {
            return m;
        }
    }
    return -1;
}

void TroopsOrganizing::showTables(bool on)
{
    // Showing reloads a table even if it was already visible, so it also serves as a refresh;
    // hiding skips tables that are hidden already.
    for (MyTableView* t : m_table) {
        if (on) {
            t->setVisible(true);
            t->setTouchEnabled(true);
            t->reload();
        } else if (t->isVisible()) {
            t->setVisible(false);
            t->setTouchEnabled(false);
        }
    }
}

bool TroopsOrganizing::tableTouched() const
{
    for (const MyTableView* t : m_table) {
        if (t->getTouchStartF()) {
            return true;
        }
    }
    return false;
}

int TroopsOrganizing::tableSlot(const engine::TableView* t) const
{
    for (int m = 0; m < kMembers; ++m) {
        if (t == m_table[m]) {
            return m;
        }
    }
    return -1;
}

void TroopsOrganizing::statCell(engine::TableViewCell* cell, int slot, int row) const
{
    // Two labels are added on each call and none is removed, so the cell must arrive without an
    // earlier pair. An empty slot keeps its row captions and shows the value 0. The tags tell the
    // two apart: 0 for the caption, 1 for the value.
    GameFile* save = GameFile::callFile();
    const int d = save->getTeam(m_team, slot);
    const float v = d >= 0 ? dummyInfoStat(save->getDummyInfo(d), row) : 0.0f;
    engine::Label* label =
        cell->addChild(G::label(MainMenuTroopsText::getDummyTeamInfoText(row), {0, 0}, 12, G::kBottomLeft, 1), 0, 0);
    label->setTextColor(kWhite);
    engine::Label* value = cell->addChild(
        G::label(G::format(MainMenuTroopsText::getDummyTeamInfoNumber(row), static_cast<double>(v)), {129, 0}, 12,
                 G::kBottomRight, 1),
        0, 1);
    value->setTextColor(kWhite);
}
