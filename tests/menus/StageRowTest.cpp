/*
 * Checks two stage list rules on a prepared save: which rows are open, and how many keys a row
 * costs. Both take mode, submode, act and row, but no save, so each test first writes the stored
 * counters it needs through the fixture.
 */
#include "menus/LobbyRules.hpp"

#include "MenuTestSupport.hpp"

namespace {

using StageRows = menutest::SaveFixture;

TEST_F(StageRows, FreshSaveOpensOnlyTheFirstStageOfEachSubMode)
{
    for (int mode = 0; mode < 2; ++mode) {
        for (int sub = 0; sub < 3; ++sub) {
            // Gives each pair its own number from 0 to 5 in a failure message; mode 1, sub 2 reads
            // as 5.
            SCOPED_TRACE(mode * 3 + sub);
            EXPECT_FALSE(LobbyRules::stageRowOpen(mode, sub, 0, 0)); // the spacer row
            EXPECT_TRUE(LobbyRules::stageRowOpen(mode, sub, 0, 1));
            EXPECT_FALSE(LobbyRules::stageRowOpen(mode, sub, 0, 2));
            EXPECT_FALSE(LobbyRules::stageRowOpen(mode, sub, 1, 1));
        }
    }
    EXPECT_TRUE(LobbyRules::stageRowOpen(2, 0, 0, 1));
    EXPECT_FALSE(LobbyRules::stageRowOpen(2, 0, 0, 2));
}

TEST_F(StageRows, ReachedStagesOpenWhateverTheirClears)
{
    // The save counts stages from 0 and the list counts rows from 1, so stage 4 is row 5. A stored
    // clear count of 0 is enough to open it, and row 4 stays closed.
    save->setStageClearCnt(0, 1, 2, 4, 0);
    save->setStageClearCnt(1, 0, 0, 9, 12);
    EXPECT_TRUE(LobbyRules::stageRowOpen(0, 1, 2, 5));
    EXPECT_TRUE(LobbyRules::stageRowOpen(1, 0, 0, 10));
    EXPECT_FALSE(LobbyRules::stageRowOpen(0, 1, 2, 4));
}

TEST_F(StageRows, KeyCostsShownOnTheRows)
{
    // Rescue rows take their price from these counters: 7 gives 3 keys and 12 gives 8, both
    // doubled on row 5.
    save->setRescueStageCnt(0, 7);
    save->setRescueStageCnt(1, 12);
    const struct {
        const char* name;
        int mode, sub, act, row;
        int keys;
    } cases[] = {
        {"defence Nomal is free", 0, 0, 3, 10, 0},
        {"attack Nomal is free", 1, 0, 2, 7, 0},
        {"defence Emergency act 1 row 1", 0, 1, 0, 1, 1},
        {"defence Emergency act 1 row 4", 0, 1, 0, 4, 2},
        {"defence Emergency act 1 row 10 doubled", 0, 1, 0, 10, 6},
        {"defence Emergency act 3 row 9", 0, 1, 2, 9, 5},
        {"defence Nucleus act 1 row 12", 0, 2, 0, 12, 5},
        {"attack Swoop act 1 row 10 tripled", 1, 1, 0, 10, 12},
        {"attack Swoop act 2 row 3", 1, 1, 1, 3, 3},
        {"attack Nucleus act 2 row 6", 1, 2, 1, 6, 5},
        {"rescue suspicious, counter 7, rows 1..4", 2, 0, 0, 4, 3},
        {"rescue suspicious, counter 7, row 5 doubled", 2, 0, 0, 5, 6},
        {"rescue spy, counter 12, row 1", 2, 1, 0, 1, 8},
        {"rescue spy, counter 12, row 5 doubled", 2, 1, 0, 5, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyRules::stageRowKeyCost(c.mode, c.sub, c.act, c.row), c.keys);
    }
}

} // namespace
