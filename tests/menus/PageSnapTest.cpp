/*
 * Checks the page-snapping rule as plain arithmetic, without a host or a list on screen.
 * PageSnap::paging() turns a table state and a team count into paging data, and PageSnap::snap()
 * takes that together with the content offset, the finger movement and the old selection to decide
 * where the list comes to rest. The first test runs a table of single drags; the second feeds each
 * result into the next drag, as a player swiping again and again would.
 */
#include "menus/PageSnap.hpp"

#include <gtest/gtest.h>

namespace {

// One drag and its expected result. For page 3 dragged left by 200, the content starts at -3 * 540
// = -1620, follows for 200 - 60 = 140 points to -1760, and must settle on page 4 at -2160.
struct SnapCase {
    const char* name;
    TableState state;
    int teams;
    float offsetX; //!< content x when the finger lifts
    float dx;      //!< finger movement since it went down
    int selected;  //!< selection before the drag
    // True with animate false is a result of its own: a drag of exactly 135 to the left is handled
    // as a snap but gets no target, and the selection stays.
    bool snapped;
    bool animate;
    float targetX;
    int selectedAfter;
};

// The content follows the finger only after the 50-point arming move, so a
// drag of d points from page p ends about d - 60 points past -W p.
const SnapCase kCases[] = {
    {"package p3 left 200 turns to p4", TS_PACKAGE, 3, -1760, -200, 3, true, true, -2160, 4},
    {"package p3 left 100 returns to p3", TS_PACKAGE, 3, -1660, -100, 3, true, true, -1620, 3},
    {"package p3 right 80 goes back to p2", TS_PACKAGE, 3, -1600, 80, 3, true, true, -1080, 2},
    {"package p9 left: past the last page, no snap", TS_PACKAGE, 3, -5000, -200, 9, false, false, 0, 9},
    {"package p0 right: before page 0, no snap", TS_PACKAGE, 3, 30, 90, 0, false, false, 0, 0},
    {"package exactly on a page boundary", TS_PACKAGE, 3, -1080, -200, 3, false, false, 0, 3},
    {"package drag ending on the threshold settles nowhere", TS_PACKAGE, 3, -1700, -135, 3, true, false, 0, 3},
    {"package p3 left 700: selection follows the content to p5", TS_PACKAGE, 3, -2270, -700, 3, true, true,
     -2700, 5},
    {"package p3 right 700: back to p1", TS_PACKAGE, 3, -970, 700, 3, true, true, -540, 1},
    {"package p8 left 700 stops at p9", TS_PACKAGE, 3, -4800, -700, 8, true, true, -4860, 9},
    {"team select, 5 teams, p3 left 200 to p4", TS_BATTLE_TEAM_SELECT, 5, -1190, -200, 3, true, true, -1400, 4},
    {"team select, 5 teams, p4 left: no page 5", TS_BATTLE_TEAM_SELECT, 5, -1540, -200, 4, false, false, 0, 4},
    {"procurement teams, 2 teams, p0 left 100 to p1", TS_PACKAGE_TEAM, 2, -50, -100, 0, true, true, -350, 1},
    {"procurement teams, 2 teams, p0 left 80 stays", TS_PACKAGE_TEAM, 2, -30, -80, 0, true, true, 0, 0},
    {"troops teams follow the team rule", TS_TROOPS_DUMMY_SELECT, 3, -400, 120, 1, true, true, -350, 1},
    {"one team: no snapping at all", TS_BATTLE_TEAM_SELECT, 1, -100, -200, 0, false, false, 0, 0},
    {"no teams: no snapping at all", TS_PACKAGE_TEAM, 0, -100, -200, 0, false, false, 0, 0},
    {"plain lists never snap", TS_NONE, 5, -100, -200, 0, false, false, 0, 0},
    {"member stat table never snaps", TS_TEAM_INFO, 5, -100, -200, 0, false, false, 0, 0},
};

TEST(PageSnap, DragEndsOnTheExpectedPage)
{
    for (const SnapCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const PageSnap::Result r = PageSnap::snap(PageSnap::paging(c.state, c.teams), c.offsetX, c.dx, c.selected);
        EXPECT_EQ(r.snapped, c.snapped);
        EXPECT_EQ(r.animate, c.animate);
        // Without an animation the target has no meaning, so the zeros in those rows of the table
        // are fillers and are not compared.
        if (c.animate) {
            EXPECT_FLOAT_EQ(r.targetX, c.targetX);
        }
        EXPECT_EQ(r.scrollSelect, c.selectedAfter);
    }
}

// Guards the upper end over repeated drags, where an error in the selection would add up from one
// to the next.
TEST(PageSnap, SelectionNeverPassesTheLastTeam)
{
    const PageSnap::Paging teams = PageSnap::paging(TS_BATTLE_TEAM_SELECT, 5);
    int selected = 0;
    float x = 0;
    // Ten long leftward drags in a row: the list walks to team 4 and stays.
    for (int i = 0; i < 10; ++i) {
        // Each drag lets go 150 points past the resting page. The first four turn a page; from
        // team 4 the content would be at -1400 - 150 = -1550 with no page 5 to go to, so x and the
        // selection stay as they are.
        const PageSnap::Result r = PageSnap::snap(teams, x - 150, -200, selected);
        if (r.animate) {
            x = r.targetX;
        }
        selected = r.scrollSelect;
        EXPECT_LE(selected, 4);
        // Offset and selection must agree after every drag, not just at the end: team 2, for
        // example, rests at -700.
        EXPECT_FLOAT_EQ(x, -350.0f * static_cast<float>(selected));
    }
    EXPECT_EQ(selected, 4);
}

} // namespace
