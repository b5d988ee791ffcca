/*
 * Works out the lobby's numbers: wins, prices, open rows, key costs, list pages and review
 * milestones. The two functions for stage rows look up the save and the rules and choose by mode:
 * mode 2 goes by a place in a cycle of five, the others by a stage. Differences and prices are
 * computed in 64 bits and limited to the int range, so damaged counters still give bounded
 * results.
 */
#include "menus/LobbyRules.hpp"

#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include <cmath>

int LobbyRules::neededWins(int maxWins, float obtainSum)
{
    const float max = static_cast<float>(maxWins);
    // 10 wins with a reduction sum of 25 give 10 - 2.5 = 7.5, which the cast below cuts to 7.
    const float needed = max + max * obtainSum * -0.01f;
    if (!(needed > 0.0f)) {
        return 0; // also NaN from a damaged record
    }
    if (needed >= 2147483647.0f) {
        return 2147483647;
    }
    return static_cast<int>(needed);
}

int LobbyRules::quickFinishPrice(int w, int needed, int counted)
{
    const long long missing = static_cast<long long>(needed) - counted;
    if (missing <= 0) {
        return 0;
    }
    // Six missing wins cost 18 for warehouse 2 and 6 for the others.
    const long long price = w == 2 ? missing * 3 : missing;
    return price > 2147483647LL ? 2147483647 : static_cast<int>(price);
}

int LobbyRules::winsLeft(int needed, int counted)
{
    // An edited counter may be INT_MIN: the difference needs 64 bits.
    const long long left = static_cast<long long>(needed) - counted;
    return left <= 0 ? 0 : left > 2147483647LL ? 2147483647 : static_cast<int>(left);
}

bool LobbyRules::rescueRowOpen(int rescueCount, int row)
{
    // A counter of 7 stands at 2 within its cycle, which opens rows 1 to 3.
    const int inCycle = rescueCount % 5;
    return inCycle >= row - 1;
}

bool LobbyRules::stageRowOpen(int mode, int sub, int act, int row)
{
    if (row < 1) {
        return false;
    }
    if (mode == 2) {
        return rescueRowOpen(GameFile::callFile()->getRescueStageCnt(sub), row);
    }
    // Row 1 is stage 0 in the save.
    return GameFile::callFile()->getStageClearCnt(mode, sub, act, row - 1) >= 0;
}

int LobbyRules::stageRowKeyCost(int mode, int sub, int act, int row)
{
    PublicValue* rules = PublicValue::callValue();
    if (mode == 2) {
        return rules->getBettleKeyCount(2, sub, act, row - 1);
    }
    return rules->getBettleKeyCount(mode, sub, act, row);
}

int LobbyRules::shownPage(float offsetX, float pageWidth, int pages)
{
    if (pages <= 0 || !(pageWidth > 0.0f)) {
        return 0;
    }
    for (int k = 0; k < pages; ++k) {
        // With width 347, offset -346 is still page 0 and -347 is page 1: the nearer page does not
        // count.
        const float right = -pageWidth * static_cast<float>(k);
        const float left = -pageWidth * static_cast<float>(k + 1);
        if (left < offsetX && offsetX <= right) {
            return k;
        }
    }
    return offsetX > 0.0f || std::isnan(offsetX) ? 0 : pages - 1;
}

bool LobbyRules::reviewMilestone(int flag, Milestone& out)
{
    // flag -> (mode, sub-mode, act). Flag 9 watches no act of its own: the
    // Emergency acts 1..4 already have flags 5..8, and a second request for
    // the same act would only ask twice.
    static constexpr struct {
        int flag;
        Milestone m;
    } kTable[] = {
        {1, {0, 0, 2}},  {2, {0, 0, 3}},  {3, {0, 0, 4}},  {4, {0, 0, 5}},
        {5, {0, 1, 1}},  {6, {0, 1, 2}},  {7, {0, 1, 3}},  {8, {0, 1, 4}},
        {10, {0, 2, 0}}, {11, {0, 2, 1}}, {12, {0, 2, 2}},
        {13, {1, 0, 1}}, {14, {1, 0, 2}}, {15, {1, 0, 3}},
        {16, {1, 1, 1}}, {17, {1, 1, 2}},
        {18, {1, 2, 1}},
    };
    for (const auto& row : kTable) {
        // Without a match `out` keeps what the caller put there.
        if (row.flag == flag) {
            out = row.m;
            return true;
        }
    }
    return false;
}
