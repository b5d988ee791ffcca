// The fixed wave tables as data: the shape of every case, the Defence Nomal
// blocks and copies, the cases known in full, and how the Emergency and Attack
// Normal families come from the shared base values.

#include "battle/waves/DefenceNomalData.hpp"
#include "battle/waves/WaveCaseShapes.hpp"
#include "battle/waves/WaveCatalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using waves::WaveCase;
using waves::WaveCatalogue;
using waves::WaveTableRecord;
using wavetest::Block;
using wavetest::Family;

// The result is a view that is empty for a stage outside the family's range, so tests assert the
// size before they index into it. Asking again for the same stage is cheap, and the loops below do
// so freely.
WaveCase stageCase(Family family, int stage) { return WaveCatalogue::instance().stageCase(family, stage); }
WaveCase dn(int stage) { return stageCase(Family::DefenceNomal, stage); }
WaveCase de(int stage) { return stageCase(Family::DefenceEmergency, stage); }
WaveCase an(int stage) { return stageCase(Family::AttackNormal, stage); }

// The switch has no default, which lets a compiler warn when a family is added without a name; a
// value that matches no case falls through to the question mark.
const char* familyName(Family family)
{
    switch (family) {
    case Family::DefenceNomal:
        return "DN";
    case Family::DefenceEmergency:
        return "DE";
    case Family::AttackNormal:
        return "AN";
    }
    return "?";
}

// Builds the trace text of a failure, such as "DN 4 record 7". A negative record leaves the second
// half off.
std::string where(Family family, int stage, int record = -1)
{
    std::string s = std::string(familyName(family)) + " " + std::to_string(stage);
    if (record >= 0) {
        s += " record " + std::to_string(record);
    }
    return s;
}

// Rounds instead of truncating, because a stored decimal may lie just below its value: 4.1f is
// about 4.0999999, so ten times it would truncate to 40 where tenths gives 41.
int hundredths(float v) { return static_cast<int>(std::lround(static_cast<double>(v) * 100.0)); }
int tenths(float v) { return static_cast<int>(std::lround(static_cast<double>(v) * 10.0)); }

// fallTime, period and x equal; entry and level are compared where the caller says.
void expectSameValues(const WaveTableRecord& got, const WaveTableRecord& want)
{
    EXPECT_EQ(got.fallTime, want.fallTime);
    EXPECT_EQ(got.period, want.period);
    EXPECT_EQ(got.x, want.x);
}

// Floats are compared exactly, without a tolerance. Callers must therefore form an expected
// product in single precision from the same factors as the table, not write its rounded decimal.
void expectRecord(const WaveTableRecord& got, int entry, float fall, float period, float x, int level)
{
    EXPECT_EQ(got.entry, entry);
    EXPECT_EQ(got.fallTime, fall);
    EXPECT_EQ(got.period, period);
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.level, level);
}

// --- shapes of all 170 cases ----------------------------------------------------

TEST(WaveCatalogue, EveryCaseHasItsCountEntriesRangesColumnsAndLevels)
{
    // 60 Defence Nomal, 50 Defence Emergency and 60 Attack Normal cases make 170. A shape missing
    // from the list would otherwise leave its case unchecked without a failure.
    ASSERT_EQ(wavetest::caseShapes().size(), 170u);
    for (const wavetest::CaseShape& shape : wavetest::caseShapes()) {
        SCOPED_TRACE(where(shape.family, shape.stage));
        const WaveCase records = stageCase(shape.family, shape.stage);
        ASSERT_EQ(static_cast<int>(records.size()), shape.records);

        std::map<int, int> levels(shape.otherLevels.begin(), shape.otherLevels.end());
        // The lows start above and the highs below every stored value, so the first record sets
        // all four.
        int fallMin = 1 << 30, fallMax = 0, periodMin = 1 << 30, periodMax = 0;
        std::set<int> xs;
        for (int i = 0; i < shape.records; ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            const WaveTableRecord& r = records[static_cast<std::size_t>(i)];
            // With shiftFirst and shiftLast both -1 the second comparison fails for every i, so
            // nothing is shifted. With 3..31, record 3 takes entry 4 and record 31 takes entry 32.
            const bool shifted = i >= shape.shiftFirst && i <= shape.shiftLast;
            EXPECT_EQ(r.entry, shifted ? i + 1 : i);
            // The count is asked first because operator[] would insert a level 0 for a record that
            // is not listed.
            EXPECT_EQ(r.level, levels.count(i) != 0 ? levels[i] : shape.level);
            fallMin = std::min(fallMin, hundredths(r.fallTime));
            fallMax = std::max(fallMax, hundredths(r.fallTime));
            periodMin = std::min(periodMin, hundredths(r.period));
            periodMax = std::max(periodMax, hundredths(r.period));
            xs.insert(static_cast<int>(r.x));
            // The set above keeps truncated columns, so without this check an x of 88.5 would pass
            // as 88.
            EXPECT_EQ(r.x, static_cast<float>(static_cast<int>(r.x))) << "columns are whole points";
        }
        // The shape gives the ends actually reached, not mere limits, so a table whose slowest
        // record became quicker fails here too.
        EXPECT_EQ(fallMin, shape.fallMin);
        EXPECT_EQ(fallMax, shape.fallMax);
        EXPECT_EQ(periodMin, shape.periodMin);
        EXPECT_EQ(periodMax, shape.periodMax);
        if (!shape.xs.empty()) {
            EXPECT_EQ(xs, std::set<int>(shape.xs.begin(), shape.xs.end()));
        }
    }
}

TEST(WaveCatalogue, RecordTotalsPerFunction)
{
    // Adds up the records of stages first..last, both included. The stage ranges below follow the
    // split of each family into two functions.
    const auto total = [](Family family, int first, int last) {
        std::size_t n = 0;
        for (int s = first; s <= last; ++s) {
            n += stageCase(family, s).size();
        }
        return n;
    };
    EXPECT_EQ(total(Family::DefenceNomal, 0, 29), 933u);
    EXPECT_EQ(total(Family::DefenceNomal, 30, 59), 1127u);
    EXPECT_EQ(total(Family::DefenceEmergency, 0, 19), 709u);
    EXPECT_EQ(total(Family::DefenceEmergency, 20, 49), 1126u);
    EXPECT_EQ(total(Family::AttackNormal, 0, 29), 1029u);
    EXPECT_EQ(total(Family::AttackNormal, 30, 59), 1127u);
}

TEST(WaveCatalogue, CasesExistOnlyInsideEachFamilysRange)
{
    EXPECT_EQ(WaveCatalogue::caseCount(Family::DefenceNomal), 60);
    EXPECT_EQ(WaveCatalogue::caseCount(Family::DefenceEmergency), 50);
    EXPECT_EQ(WaveCatalogue::caseCount(Family::AttackNormal), 60);
    // 60 is the first index past Defence Nomal and Attack Normal. Defence Emergency ends ten
    // stages earlier, so its own border, 49 and 50, is tried after the loop.
    for (const int bad : {-1, 60, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(dn(bad).empty());
        EXPECT_TRUE(an(bad).empty());
        EXPECT_TRUE(de(bad).empty());
        EXPECT_TRUE(waves::defenceNomalCase(bad).empty());
    }
    EXPECT_TRUE(de(50).empty());
    EXPECT_FALSE(de(49).empty());
}

TEST(WaveCatalogue, EveryEntryIsAPropertyListIndex)
{
    for (const wavetest::CaseShape& shape : wavetest::caseShapes()) {
        for (const WaveTableRecord& r : stageCase(shape.family, shape.stage)) {
            // An entry picks an element of a property list, so one outside 0..63 would read past
            // it. The shift makes this worth checking, since it gives a record an entry one above
            // its own number.
            EXPECT_GE(r.entry, 0) << where(shape.family, shape.stage);
            EXPECT_LE(r.entry, 63) << where(shape.family, shape.stage);
        }
    }
}

// --- Defence Nomal as a whole -------------------------------------------------------

TEST(DefenceNomalTables, LevelHistogram)
{
    std::map<int, int> histogram;
    for (int s = 0; s < 60; ++s) {
        for (const WaveTableRecord& r : dn(s)) {
            ++histogram[r.level];
        }
    }
    // The counts add up to 2060, which is the 933 and 1127 records of the two Defence Nomal
    // halves. A record whose level changes moves two of these numbers.
    const std::map<int, int> want = {{0, 1966}, {1, 72}, {2, 18}, {3, 2}, {4, 2}};
    EXPECT_EQ(histogram, want);
}

TEST(DefenceNomalTables, ValuesAreOneDecimalAndInsideEachFunctionsBounds)
{
    // The set is compared for equality at the end, so a column that no record uses any more fails
    // just as a new one does. 0 is in it because the Random, Late and Dropper blocks use x 0.
    const std::set<int> columns = {0,   30,  40,  60,  70,  88,  90,  100, 110, 120, 150, 160, 170, 180, 200, 210, 220,
                                   230, 240, 260, 270, 280, 300, 330, 360, 390, 400, 420, 450, 460, 480, 510, 800, 900};
    std::set<int> used;
    for (int s = 0; s < 60; ++s) {
        // Stages 0..29 and 30..59 have bounds of their own; the later half has shorter falls, at
        // most 7.9 s against 19.1 s, and higher levels.
        const bool first = s < 30;
        for (std::size_t i = 0; i < dn(s).size(); ++i) {
            SCOPED_TRACE(where(Family::DefenceNomal, s, static_cast<int>(i)));
            const WaveTableRecord& r = dn(s)[i];
            // The nearest float of a one-place decimal, as a literal such as 4.1f gives.
            EXPECT_EQ(r.fallTime, static_cast<float>(tenths(r.fallTime) / 10.0));
            EXPECT_EQ(r.period, static_cast<float>(tenths(r.period) / 10.0));
            EXPECT_GE(tenths(r.fallTime), 10);
            EXPECT_LE(tenths(r.fallTime), first ? 191 : 79);
            EXPECT_GE(tenths(r.period), first ? 5 : 10);
            EXPECT_LE(tenths(r.period), first ? 655 : 595);
            EXPECT_GE(r.level, 0);
            EXPECT_LE(r.level, first ? 2 : 4);
            // x 0 lies below the column bounds and is exempt from them.
            if (r.x != 0.0f) {
                EXPECT_GE(r.x, first ? 30.0f : 60.0f);
                EXPECT_LE(r.x, first ? 510.0f : 900.0f);
            }
            used.insert(static_cast<int>(r.x));
        }
    }
    EXPECT_EQ(used, columns);
}

// --- Defence Nomal blocks ---------------------------------------------------------------

// The period lists of the column pairs, the same in both columns.
std::vector<float> pairPeriods(int stage)
{
    // Returns count values starting at first, so steps(3.1f, 8) gives 3.1, 3.2 and so on up to
    // 3.8.
    const auto steps = [](float first, int count) {
        // Decimal steps of 0.1, each the nearest float of its decimal.
        std::vector<float> out;
        // Counting in whole tenths and dividing each time keeps rounding errors from adding up, as
        // they would if 0.1f were added repeatedly. The results can then be compared exactly with
        // stored literals.
        const int start = tenths(first);
        for (int k = 0; k < count; ++k) {
            out.push_back(static_cast<float>((start + k) / 10.0));
        }
        return out;
    };
    switch (stage) {
    case 7:
    case 8:
        return {3.1f, 3.3f, 3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f};
    case 17:
    case 18:
        return steps(3.1f, 8);
    case 27:
        return steps(5.1f, 16);
    case 29:
        return steps(13.1f, 16);
    case 37:
    case 38:
    case 39:
    case 47:
        return steps(3.1f, 16);
    case 57:
    case 58: {
        // The list does not rise throughout: 2.1..2.9 gives nine periods, then it starts again at
        // 2.0..2.6 for seven more, sixteen in all.
        std::vector<float> out = steps(2.1f, 9);
        const std::vector<float> tail = steps(2.0f, 7);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
    default:
        // A stage with a Pair block but no list here gets an empty one, and the size assertion in
        // the block test reports it.
        return {};
    }
}

// Column x of the side columns: {first, second}.
std::pair<float, float> sideColumns(int stage)
{
    // The first value belongs to a stage's first Side block and the second to any later one. Stage
    // 18 uses 150 for both, so it needs a case of its own.
    switch (stage) {
    case 6:
        return {180.0f, 420.0f};
    case 18:
        return {150.0f, 150.0f};
    case 49:
        return {180.0f, 280.0f};
    default:
        return {150.0f, 420.0f};
    }
}

// Tells which records of a Random block wait much longer than their neighbours, 14.0 to 65.5 s
// instead of 1.5 to 8.5 s. In stage 0 these are the last three, with periods of 65.5, 64.0 and
// 63.5 s.
bool heldBack(int stage, int record)
{
    switch (stage) {
    case 0:
        return record >= 13;
    case 5:
    case 15:
        return record >= 10 && record <= 14;
    case 25:
        return record >= 6 && record <= 8;
    case 29:
        return record >= 6 && record <= 14;
    default:
        return false;
    }
}

TEST(DefenceNomalTables, BlocksFollowTheirLayoutRules)
{
    for (int s = 0; s < 60; ++s) {
        const WaveCase records = dn(s);
        // Counts the Side blocks already passed in this stage, which decides the column the next
        // one must use.
        int sideIndex = 0;
        int covered = 0;
        for (const wavetest::BlockSpan& b : wavetest::defenceNomalBlocks(s)) {
            // Each block must start where the one before it ended, and the sum is compared with
            // the case size after the loop. Together these place every record in exactly one
            // block, so none escapes the rules.
            ASSERT_EQ(b.first, covered) << "blocks follow each other in slot order, stage " << s;
            covered += b.count;
            const WaveCase block = records.subspan(static_cast<std::size_t>(b.first), static_cast<std::size_t>(b.count));
            for (int k = 0; k < b.count; ++k) {
                const int i = b.first + k;
                SCOPED_TRACE(where(Family::DefenceNomal, s, i));
                const WaveTableRecord& r = block[static_cast<std::size_t>(k)];
                const int f = tenths(r.fallTime);
                const int p = tenths(r.period);
                switch (b.block) {
                case Block::Random:
                    EXPECT_EQ(r.x, 0.0f);
                    EXPECT_GE(f, 30);
                    EXPECT_LE(f, 81);
                    if (heldBack(s, i)) {
                        EXPECT_GE(p, 140);
                        // This single record has a far shorter period than the 1.5 s floor of its
                        // group, so it is pinned by value and the floor stays tight for the
                        // others.
                        EXPECT_LE(p, 655);
                    } else if (s == 11 && i == 15) {
                        EXPECT_EQ(r.period, 0.5f) << "the last record of this group streams";
                    } else {
                        EXPECT_GE(p, 15);
                        EXPECT_LE(p, 85);
                    }
                    break;
                case Block::Late:
                    EXPECT_EQ(r.x, 0.0f);
                    EXPECT_GE(f, 30);
                    EXPECT_LE(f, 72);
                    // Stage 1 waves late at 39.5..44.5 s, stage 2 at 30..34.5 s.
                    EXPECT_GE(p, s % 10 == 0 ? 435 : 340);
                    EXPECT_LE(p, s % 10 == 0 ? 485 : 385);
                    // Taking off 40 tenths turns 43.5..48.5 s into the 39.5..44.5 s named above,
                    // and 34.0..38.5 s into 30.0..34.5 s. The limits here are the outer ends of
                    // both ranges.
                    EXPECT_GE(p - 40, 300);
                    EXPECT_LE(p - 40, 445);
                    break;
                case Block::Curtain:
                    // Sixteen records step from 60 to 510 in columns 30 apart. All share the fall
                    // and period of the block's first record, which makes them one row.
                    EXPECT_EQ(r.x, static_cast<float>(60 + 30 * k));
                    EXPECT_EQ(r.fallTime, block[0].fallTime);
                    EXPECT_EQ(r.period, block[0].period);
                    break;
                case Block::Edge:
                    EXPECT_EQ(r.x, 510.0f);
                    EXPECT_TRUE(f == 20 || f == 40 || f == 50);
                    EXPECT_EQ(r.period, 1.0f);
                    break;
                case Block::Centre:
                    EXPECT_EQ(r.x, 270.0f);
                    EXPECT_GE(f, 10);
                    EXPECT_LE(f, 191);
                    EXPECT_GE(p, 15);
                    EXPECT_LE(p, 595);
                    break;
                case Block::Pair: {
                    const std::vector<float> periods = pairPeriods(s);
                    // The first half of the block is the column at 100 and the second half the one
                    // at 400. The size assertion that follows must come before the lookup by k %
                    // n, which would otherwise index past the list or divide by zero.
                    const int n = b.count / 2;
                    ASSERT_EQ(static_cast<int>(periods.size()), n);
                    EXPECT_EQ(r.x, k < n ? 100.0f : 400.0f);
                    EXPECT_EQ(r.period, periods[static_cast<std::size_t>(k % n)]);
                    // Each column is compared with its own first record, because the two may fall
                    // at different speeds: in stage 27 the times are 7.4 and 8.0 s.
                    EXPECT_EQ(r.fallTime, block[static_cast<std::size_t>(k < n ? 0 : n)].fallTime);
                    break;
                }
                case Block::Side: {
                    const auto [x1, x2] = sideColumns(s);
                    EXPECT_EQ(r.x, sideIndex == 0 ? x1 : x2);
                    EXPECT_GE(f, 34);
                    EXPECT_LE(f, 74);
                    // Only the first Side block shares one period range across stages. Stage 18
                    // stands apart: its records 16..31 have periods of 11.6 to 14.8 s, which
                    // GroupsReachTheirOwnPeriodRanges checks.
                    if (sideIndex == 0 && s != 18) {
                        EXPECT_GE(p, 16);
                        EXPECT_LE(p, 76);
                    }
                    break;
                }
                case Block::Dropper:
                    EXPECT_EQ(r.x, 0.0f);
                    EXPECT_EQ(r.fallTime, 1.0f);
                    EXPECT_EQ(r.period, 8.0f);
                    break;
                case Block::CentreDrop:
                    EXPECT_EQ(r.x, 270.0f);
                    EXPECT_EQ(r.fallTime, 1.5f);
                    EXPECT_EQ(r.period, 18.0f);
                    break;
                case Block::Triples:
                    // This layout changes period, fall and column every few records, so it has no
                    // rule that fits a single record here.
                    break; // checked against the layout below
                }
            }
            // Raised after the whole block, so all records of one Side block are held to the same
            // column.
            if (b.block == Block::Side) {
                ++sideIndex;
            }
        }
        EXPECT_EQ(covered, static_cast<int>(records.size())) << "blocks cover stage " << s;
    }
}

TEST(DefenceNomalTables, CurtainsAndEdgeStreamsHaveTheirTiming)
{
    // A zero means the part is absent: fall2 0 for a stage with one curtain, edgeFall 0 for one
    // without an edge stream. This works because no Defence Nomal fall is shorter than 1.0 s.
    struct Row {
        int stage;
        float fall1, period1, fall2, period2, edgeFall;
    };
    const Row rows[] = {{2, 8.4f, 4.0f, 6.4f, 40.0f, 0.0f},  {8, 9.4f, 24.0f, 0.0f, 0.0f, 0.0f},
                        {9, 8.4f, 24.0f, 6.4f, 40.0f, 0.0f}, {12, 8.0f, 4.0f, 6.0f, 40.0f, 4.0f},
                        {22, 7.5f, 4.0f, 5.5f, 40.0f, 4.0f}, {28, 9.5f, 8.0f, 5.5f, 40.0f, 0.0f},
                        {32, 7.5f, 4.0f, 5.5f, 40.0f, 5.0f}, {42, 7.0f, 4.0f, 5.0f, 30.0f, 5.0f},
                        {48, 5.0f, 30.0f, 0.0f, 0.0f, 0.0f}, {52, 5.0f, 3.0f, 3.0f, 30.0f, 2.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(where(Family::DefenceNomal, row.stage));
        std::vector<const WaveTableRecord*> curtains;
        const WaveTableRecord* edge = nullptr;
        for (const wavetest::BlockSpan& b : wavetest::defenceNomalBlocks(row.stage)) {
            if (b.block == Block::Curtain) {
                // The pointer is kept after the view returned by dn() is gone, so this relies on
                // the catalogue, not the view, holding the records. One record per curtain is
                // enough, as the block test shows the rest equal it.
                curtains.push_back(&dn(row.stage)[static_cast<std::size_t>(b.first)]);
            }
            if (b.block == Block::Edge) {
                edge = &dn(row.stage)[static_cast<std::size_t>(b.first)];
            }
        }
        // The assertion also guards curtains[0] below, which must not be read from an empty list.
        ASSERT_EQ(curtains.size(), row.fall2 == 0.0f ? 1u : 2u);
        EXPECT_EQ(curtains[0]->fallTime, row.fall1);
        EXPECT_EQ(curtains[0]->period, row.period1);
        if (curtains.size() == 2) {
            EXPECT_EQ(curtains[1]->fallTime, row.fall2);
            EXPECT_EQ(curtains[1]->period, row.period2);
        }
        ASSERT_EQ(edge != nullptr, row.edgeFall != 0.0f);
        if (edge != nullptr) {
            EXPECT_EQ(edge->fallTime, row.edgeFall);
        }
    }
    // Column pair falls: one per column.
    struct Pair {
        int stage, first;
        float fall100, fall400;
    };
    for (const Pair& p : {Pair{7, 0, 6.4f, 6.4f}, Pair{8, 0, 8.4f, 8.4f}, Pair{17, 0, 6.4f, 6.4f},
                          Pair{27, 0, 7.4f, 8.0f}, Pair{29, 17, 6.4f, 7.4f}, Pair{37, 0, 3.4f, 3.4f},
                          Pair{57, 0, 3.4f, 3.4f}}) {
        SCOPED_TRACE(where(Family::DefenceNomal, p.stage));
        const std::size_t n = pairPeriods(p.stage).size();
        EXPECT_EQ(dn(p.stage)[static_cast<std::size_t>(p.first)].fallTime, p.fall100);
        EXPECT_EQ(dn(p.stage)[static_cast<std::size_t>(p.first) + n].fallTime, p.fall400);
    }
}

// Stated split ranges inside a case: the records of the span take periods in
// [min, max] (tenths), both ends reached.
TEST(DefenceNomalTables, GroupsReachTheirOwnPeriodRanges)
{
    // first is a record number and count a length, while min and max are periods in tenths. {0,
    // 13, 3, 635, 655} covers records 13..15 of stage 0, with periods 65.5, 64.0 and 63.5 s.
    struct Span {
        int stage, first, count, min, max;
    };
    const Span spans[] = {
        {0, 0, 13, 40, 85},       {0, 13, 3, 635, 655},    {6, 0, 16, 16, 76},      {6, 16, 1, 154, 154},
        {6, 17, 15, 456, 484},    {10, 0, 16, 35, 85},     {10, 16, 16, 435, 485},  {16, 0, 16, 16, 48},
        {16, 16, 1, 154, 154},    {16, 17, 15, 356, 384},  {18, 0, 16, 31, 38},     {18, 16, 16, 116, 148},
        {20, 0, 16, 40, 85},      {20, 16, 16, 440, 485},  {21, 0, 16, 20, 75},     {21, 16, 16, 340, 385},
        {26, 0, 16, 16, 48},      {26, 16, 1, 154, 154},   {26, 17, 15, 300, 308},  {30, 0, 16, 40, 85},
        {30, 16, 16, 440, 485},   {31, 0, 16, 40, 85},     {31, 16, 16, 340, 385},  {36, 0, 16, 16, 48},
        {36, 16, 1, 154, 154},    {36, 17, 15, 256, 284},  {40, 0, 16, 40, 85},     {40, 16, 16, 440, 485},
        {41, 0, 16, 40, 85},      {41, 16, 16, 340, 385},  {46, 0, 16, 16, 48},     {46, 16, 16, 154, 184},
        {50, 0, 16, 30, 75},      {50, 16, 16, 440, 485},  {51, 0, 16, 30, 75},     {51, 16, 16, 340, 385},
        {56, 0, 32, 16, 48},
    };
    for (const Span& span : spans) {
        SCOPED_TRACE(where(Family::DefenceNomal, span.stage, span.first));
        int lo = 1 << 30, hi = 0;
        for (int i = span.first; i < span.first + span.count; ++i) {
            const int p = tenths(dn(span.stage)[static_cast<std::size_t>(i)].period);
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
        // Equality at both ends means the range is filled, which the wider limits of the block
        // rules do not show.
        EXPECT_EQ(lo, span.min);
        EXPECT_EQ(hi, span.max);
    }
}

// The triples layout: ten groups of three (one of four) and a single record.
TEST(DefenceNomalTables, TriplesFollowTheLayout)
{
    struct Group {
        // Used by a stage that has no list of its own in periodsOf.
        std::vector<float> periods;
        std::map<int, std::vector<float>> periodsOf; // variants with periods of their own
        float fall[3];                               // stages 4, 24, 34, 44, 54 / 14 / 19
        std::map<int, float> x;                      // by stage
    };
    const auto all = [](float x) {
        return std::map<int, float>{{4, x}, {14, x}, {19, x}, {24, x}, {34, x}, {44, x}, {54, x}};
    };
    // Takes seven columns in the order of stages 4, 14, 19, 24, 34, 44 and 54. A value in the
    // wrong place would be charged to another stage.
    const auto cols = [](std::vector<float> v) {
        return std::map<int, float>{{4, v[0]}, {14, v[1]}, {19, v[2]}, {24, v[3]}, {34, v[4]}, {44, v[5]}, {54, v[6]}};
    };
    const std::vector<Group> groups = {
        {{3.6f, 3.8f, 4.0f}, {}, {4, 5, 4}, all(60)},
        {{8.8f, 8.0f, 8.2f}, {}, {4, 6, 8}, all(360)},
        {{10.0f, 10.2f, 10.4f}, {}, {4, 5, 7}, cols({88, 110, 110, 360, 460, 160, 210})},
        {{9.6f, 9.6f, 9.8f}, {{14, {19.6f, 19.6f, 19.8f}}, {19, {19.6f, 19.6f, 19.8f}}}, {4, 6, 6},
         cols({60, 260, 260, 160, 260, 260, 260})},
        {{5.2f, 5.4f, 5.6f, 5.8f}, {{14, {25.2f, 25.4f, 25.6f, 25.8f}}, {19, {25.2f, 25.4f, 25.6f, 25.8f}}},
         {4, 5, 7}, all(420)},
        {{4.6f, 4.8f, 5.0f}, {{14, {34.6f, 34.8f, 35.0f}}, {19, {14.6f, 14.8f, 15.0f}}}, {3, 4, 6}, all(160)},
        {{7.8f, 7.0f, 7.2f}, {{4, {17.8f, 17.0f, 17.2f}}, {14, {37.8f, 37.0f, 37.2f}}}, {3, 4, 7}, all(400)},
        {{12.0f, 12.2f, 12.4f}, {}, {3, 4, 4}, cols({30, 220, 220, 230, 230, 420, 210})},
        {{4.6f, 4.6f, 4.8f},
         {{4, {24.6f, 24.6f, 24.8f}}, {14, {24.6f, 24.6f, 24.8f}}, {19, {24.6f, 24.6f, 24.8f}}},
         {3, 5, 6},
         cols({40, 170, 170, 300, 210, 800, 420})},
        {{35.2f, 35.4f, 35.6f}, {}, {2.5f, 4.5f, 5.5f}, all(400)},
        {{56.6f}, {{54, {4.6f}}}, {1, 3, 1}, cols({330, 70, 70, 100, 200, 200, 900})},
    };
    for (const int s : {4, 14, 19, 24, 34, 44, 54}) {
        // Stages 14 and 19 have falls of their own; the other five share the first column of the
        // fall array.
        const int fallColumn = s == 14 ? 1 : (s == 19 ? 2 : 0);
        // Runs on across the groups and is the record number in the case, since the groups lie one
        // after the other.
        std::size_t i = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            const auto own = group.periodsOf.find(s);
            // The list is replaced as a whole, not adjusted. The fourth group has 9.6, 9.6 and 9.8
            // s in stage 4, but 19.6, 19.6 and 19.8 s in stages 14 and 19.
            const std::vector<float>& periods = own != group.periodsOf.end() ? own->second : group.periods;
            for (const float period : periods) {
                SCOPED_TRACE(where(Family::DefenceNomal, s, static_cast<int>(i)));
                const WaveTableRecord& r = dn(s)[i];
                EXPECT_EQ(r.period, period);
                EXPECT_EQ(r.fallTime, group.fall[fallColumn]);
                EXPECT_EQ(r.x, group.x.at(s));
                int level = 0;
                if (s == 14 && g == 7) {
                    level = 1;
                }
                // The last group is the single record. It is level 1 in stages 19 and 44, level 2
                // in stage 54 and level 0 in the rest.
                if (g == 10) {
                    level = (s == 19 || s == 44) ? 1 : (s == 54 ? 2 : 0);
                }
                EXPECT_EQ(r.level, level);
                ++i;
            }
        }
        // Nine groups of three, one of four and the single record give 27 + 4 + 1 = 32. Stage 19
        // goes on after these with records of another block.
        EXPECT_EQ(i, 32u);
    }
}

// Copies: records of one case that equal records of another.
TEST(DefenceNomalTables, CopiedBlocksEqualTheirSource)
{
    // Names count records from sourceFirst on in one stage and from first on in another. levelsToo
    // is false where a copy keeps the values but has levels of its own.
    struct Copy {
        int stage, first, source, sourceFirst, count;
        bool levelsToo;
    };
    // Stage 39 takes its opening from stage 34 in four pieces. It inserts one record at 3, which
    // moves the source's 3..14 up by one, and leaves out the source's record 15, so that the two
    // line up again from record 16.
    const Copy copies[] = {
        {1, 0, 0, 0, 13, true},    {10, 0, 1, 0, 16, true},   {13, 0, 3, 0, 32, false}, {23, 0, 3, 0, 32, false},
        {18, 0, 17, 0, 16, true},  {38, 0, 33, 0, 32, true},  {38, 32, 37, 0, 32, true}, {39, 32, 37, 0, 32, true},
        {48, 0, 43, 0, 48, true},  {49, 0, 6, 0, 16, true},   {58, 0, 57, 0, 32, true}, {58, 32, 56, 0, 32, true},
        {59, 0, 53, 0, 48, true},  {39, 0, 34, 0, 3, true},   {39, 4, 34, 3, 9, true},  {39, 13, 34, 12, 3, true},
        {39, 16, 34, 16, 16, true},
    };
    for (const Copy& c : copies) {
        for (int k = 0; k < c.count; ++k) {
            SCOPED_TRACE(where(Family::DefenceNomal, c.stage, c.first + k));
            const WaveTableRecord& got = dn(c.stage)[static_cast<std::size_t>(c.first + k)];
            const WaveTableRecord& want = dn(c.source)[static_cast<std::size_t>(c.sourceFirst + k)];
            // Entries are left out of the comparison, because a copied block may start elsewhere:
            // records 32..63 of stage 38 repeat 0..31 of stage 37.
            expectSameValues(got, want);
            if (c.levelsToo) {
                EXPECT_EQ(got.level, want.level);
            }
        }
    }
    // The first stage holds its last three records back by a minute.
    for (std::size_t i = 13; i < 16; ++i) {
        // For record 13 this is 65.5 = 5.5 + 60. The periods here are multiples of a half, which
        // floats hold exactly, so the sum needs no rounding.
        EXPECT_EQ(dn(0)[i].period, dn(1)[i].period + 60.0f);
        EXPECT_EQ(dn(0)[i].fallTime, dn(1)[i].fallTime);
    }
    // The opening variant of stage index 39 adds one record at x 360.
    expectRecord(dn(39)[3], 3, 3.8f, 8.1f, 360.0f, 0);
}

// --- cases given in full ------------------------------------------------------------

struct FallPeriod {
    float fall;
    float period;
};

// Defence Nomal stageIndex 0, and (records 0..31) the base of Emergency case 0.
const FallPeriod kStage0[16] = {{4.1f, 7.5f}, {4.2f, 8.5f}, {4.0f, 6.5f}, {5.1f, 6.5f}, {5.2f, 5.5f}, {5.0f, 4.0f},
                                {5.1f, 6.5f}, {5.2f, 5.5f}, {5.0f, 4.0f}, {5.8f, 4.5f}, {5.2f, 5.5f}, {4.4f, 6.0f},
                                {4.8f, 6.5f}, {4.2f, 65.5f}, {4.4f, 64.0f}, {5.8f, 63.5f}};
const FallPeriod kEmergency0[32] = {
    {4.1f, 7.5f},  {4.2f, 8.5f},  {4.0f, 6.5f},  {5.1f, 6.5f},  {5.2f, 5.5f},  {5.0f, 4.0f},  {5.1f, 6.5f},
    {5.2f, 5.5f},  {5.0f, 4.0f},  {5.8f, 4.5f},  {5.2f, 5.5f},  {4.4f, 6.0f},  {4.8f, 6.5f},  {4.2f, 5.5f},
    {4.4f, 4.0f},  {5.8f, 3.5f},  {6.1f, 47.5f}, {6.2f, 48.5f}, {6.0f, 46.5f}, {6.1f, 46.5f}, {6.2f, 45.5f},
    {6.0f, 44.0f}, {6.1f, 46.5f}, {6.2f, 45.5f}, {6.0f, 44.0f}, {6.8f, 44.5f}, {6.2f, 45.5f}, {6.4f, 46.0f},
    {6.8f, 46.5f}, {4.2f, 45.5f}, {6.4f, 44.0f}, {6.8f, 43.5f}};

TEST(FixedWaveCasesInFull, DefenceNomalStage0)
{
    ASSERT_EQ(dn(0).size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        expectRecord(dn(0)[i], static_cast<int>(i), kStage0[i].fall, kStage0[i].period, 0.0f, 0);
    }
}

// Checking the unscaled values here ties the table to real Defence Nomal data, so a failure in the
// Emergency test can be put down to its factors.
TEST(FixedWaveCasesInFull, DefenceNomalStage10IsTheEmergencyStage0Base)
{
    ASSERT_EQ(dn(10).size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        expectRecord(dn(10)[i], static_cast<int>(i), kEmergency0[i].fall, kEmergency0[i].period, 0.0f, 0);
    }
}

TEST(FixedWaveCasesInFull, DefenceNomalStage19)
{
    struct Row {
        int entry;
        float fall, period, x;
        int level;
    };
    // Records 3..31 take the entry after their own number, while from record 32 on the two agree
    // again. Entry 3 therefore feeds nothing and entry 32 feeds two records, the single one at x
    // 70 and the first at x 270.
    const Row rows[64] = {
        {0, 4.0f, 3.6f, 60, 0},     {1, 4.0f, 3.8f, 60, 0},     {2, 4.0f, 4.0f, 60, 0},     {4, 8.0f, 8.8f, 360, 0},
        {5, 8.0f, 8.0f, 360, 0},    {6, 8.0f, 8.2f, 360, 0},    {7, 7.0f, 10.0f, 110, 0},   {8, 7.0f, 10.2f, 110, 0},
        {9, 7.0f, 10.4f, 110, 0},   {10, 6.0f, 19.6f, 260, 0},  {11, 6.0f, 19.6f, 260, 0},  {12, 6.0f, 19.8f, 260, 0},
        {13, 7.0f, 25.2f, 420, 0},  {14, 7.0f, 25.4f, 420, 0},  {15, 7.0f, 25.6f, 420, 0},  {16, 7.0f, 25.8f, 420, 0},
        {17, 6.0f, 14.6f, 160, 0},  {18, 6.0f, 14.8f, 160, 0},  {19, 6.0f, 15.0f, 160, 0},  {20, 7.0f, 7.8f, 400, 0},
        {21, 7.0f, 7.0f, 400, 0},   {22, 7.0f, 7.2f, 400, 0},   {23, 4.0f, 12.0f, 220, 0},  {24, 4.0f, 12.2f, 220, 0},
        {25, 4.0f, 12.4f, 220, 0},  {26, 6.0f, 24.6f, 170, 0},  {27, 6.0f, 24.6f, 170, 0},  {28, 6.0f, 24.8f, 170, 0},
        {29, 5.5f, 35.2f, 400, 0},  {30, 5.5f, 35.4f, 400, 0},  {31, 5.5f, 35.6f, 400, 0},  {32, 1.0f, 56.6f, 70, 1},
        {32, 9.1f, 17.5f, 270, 0},  {33, 8.2f, 18.5f, 270, 0},  {34, 7.0f, 16.5f, 270, 0},  {35, 6.1f, 16.5f, 270, 0},
        {36, 5.2f, 15.5f, 270, 0},  {37, 6.0f, 14.0f, 270, 0},  {38, 7.1f, 16.5f, 270, 0},  {39, 8.2f, 15.5f, 270, 0},
        {40, 7.0f, 14.0f, 270, 0},  {41, 6.8f, 14.5f, 270, 0},  {42, 7.2f, 15.5f, 270, 0},  {43, 8.4f, 16.0f, 270, 0},
        {44, 9.8f, 16.5f, 270, 0},  {45, 8.2f, 15.5f, 270, 0},  {46, 7.4f, 14.0f, 270, 0},  {47, 8.8f, 10.5f, 270, 1},
        {48, 19.1f, 22.5f, 270, 1}, {49, 16.2f, 38.5f, 270, 0}, {50, 15.0f, 37.5f, 270, 0}, {51, 15.1f, 39.5f, 270, 0},
        {52, 15.2f, 38.5f, 270, 0}, {53, 14.0f, 37.0f, 270, 0}, {54, 13.1f, 36.5f, 270, 0}, {55, 14.2f, 37.5f, 270, 0},
        {56, 13.0f, 37.0f, 270, 0}, {57, 12.8f, 36.5f, 270, 0}, {58, 13.2f, 35.5f, 270, 0}, {59, 14.4f, 34.0f, 270, 0},
        {60, 13.8f, 36.5f, 270, 0}, {61, 12.2f, 35.5f, 270, 0}, {62, 13.4f, 34.0f, 270, 0}, {63, 12.8f, 35.5f, 270, 0},
    };
    ASSERT_EQ(dn(19).size(), 64u);
    for (std::size_t i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        expectRecord(dn(19)[i], rows[i].entry, rows[i].fall, rows[i].period, rows[i].x, rows[i].level);
    }
}

TEST(FixedWaveCasesInFull, DefenceNomalStage12ByItsRules)
{
    ASSERT_EQ(dn(12).size(), 33u);
    // Record i and record i + 16 share a column, one in each curtain. Column 15 is 60 + 30 * 15 =
    // 510, which is also where the edge record after the curtains falls.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        expectRecord(dn(12)[static_cast<std::size_t>(i)], i, 8.0f, 4.0f, static_cast<float>(60 + 30 * i), 0);
        expectRecord(dn(12)[static_cast<std::size_t>(i + 16)], i + 16, 6.0f, 40.0f, static_cast<float>(60 + 30 * i), 0);
    }
    expectRecord(dn(12)[32], 32, 4.0f, 1.0f, 510.0f, 1);
}

TEST(FixedWaveCasesInFull, EmergencyStage0IsItsBaseTimesFactors)
{
    ASSERT_EQ(de(0).size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        // The product is formed in float from the base literal, exactly as expectRecord needs it.
        expectRecord(de(0)[i], static_cast<int>(i), kEmergency0[i].fall * 0.7f, kEmergency0[i].period * 0.8f, 0.0f, 0);
    }
    EXPECT_EQ(de(0)[0].fallTime, 4.1f * 0.7f);
    // The first record falls in 4.1 * 0.7 = 2.87 s with a period of 7.5 * 0.8 = 6.0 s. Record 16
    // has 6.1 * 0.7 = 4.27 s and 47.5 * 0.8 = 38.0 s.
    EXPECT_EQ(hundredths(de(0)[0].fallTime), 287);
    EXPECT_EQ(de(0)[0].period, 6.0f);
    EXPECT_EQ(hundredths(de(0)[16].fallTime), 427);
    EXPECT_EQ(de(0)[16].period, 38.0f);
}

TEST(FixedWaveCasesInFull, SinglePrecisionProductsAreStoredNotRoundedDecimals)
{
    // 3.4 * 0.6 is 2.04 on paper, but the float product lands on a neighbouring value. The
    // EXPECT_NE lines show that the difference is real, so a table retyped with rounded decimals
    // would fail.
    EXPECT_EQ(de(27)[0].fallTime, 2.0400002f); // 3.4f * 0.6f
    EXPECT_NE(de(27)[0].fallTime, 2.04f);
    EXPECT_EQ(an(0)[2].period, 4.5499997f); // 6.5f * 0.7f
    EXPECT_NE(an(0)[2].period, 4.55f);
    EXPECT_EQ(de(0)[1].fallTime, 2.9399998f); // 4.2f * 0.7f
}

TEST(FixedWaveCasesInFull, EmergencyStage2StoredValues)
{
    ASSERT_EQ(de(2).size(), 33u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Both curtains have the layout of Defence Nomal stage 12, with falls times 0.7 and
        // periods times 0.8: 8.0 becomes 5.6 s and 40.0 becomes 32.0 s.
        expectRecord(de(2)[static_cast<std::size_t>(i)], i, 8.0f * 0.7f, 4.0f * 0.8f, static_cast<float>(60 + 30 * i), 0);
        expectRecord(de(2)[static_cast<std::size_t>(i + 16)], i + 16, 6.0f * 0.7f, 40.0f * 0.8f,
                     static_cast<float>(60 + 30 * i), 0);
    }
    EXPECT_EQ(hundredths(de(2)[0].fallTime), 560);
    EXPECT_EQ(de(2)[16].period, 32.0f);
    // The edge record keeps its base fall and period, although the 32 records before it are
    // scaled.
    expectRecord(de(2)[32], 32, 4.0f, 1.0f, 510.0f, 1);
}

// Emergency stageIndex 4 and Attack Normal stageIndex 14 share these base values.
struct TriplesRow {
    // One group of the layout: a shared column, fall and level with one period per record. The
    // level is that of the Emergency case; the Attack case sets its own in the test.
    float x, fall;
    std::vector<float> periods;
    int level;
};
const std::vector<TriplesRow> kEmergency4 = {
    {60, 4.0f, {3.6f, 3.8f, 4.0f}, 0},       {360, 4.0f, {8.8f, 8.0f, 8.2f}, 0},
    {110, 4.0f, {10.0f, 10.2f, 10.4f}, 1},   {260, 4.0f, {9.6f, 9.6f, 9.8f}, 0},
    {420, 4.0f, {5.2f, 5.4f, 5.6f, 5.8f}, 0}, {160, 3.0f, {4.6f, 4.8f, 5.0f}, 0},
    {400, 3.0f, {7.8f, 7.0f, 7.2f}, 0},      {220, 3.0f, {12.0f, 12.2f, 12.4f}, 1},
    {170, 3.0f, {4.6f, 4.6f, 4.8f}, 0},      {400, 2.5f, {35.2f, 35.4f, 35.6f}, 1},
    {70, 1.0f, {56.6f}, 1},
};

TEST(FixedWaveCasesInFull, EmergencyStage4AndAttackStage14)
{
    ASSERT_EQ(de(4).size(), 32u);
    ASSERT_EQ(an(14).size(), 32u);
    std::size_t i = 0;
    for (const TriplesRow& row : kEmergency4) {
        for (const float period : row.periods) {
            SCOPED_TRACE(i);
            // Both cases skip entry 3, so from the fourth record on the entry is one above the
            // record number and the last record takes entry 32.
            const int entry = i < 3 ? static_cast<int>(i) : static_cast<int>(i) + 1;
            expectRecord(de(4)[i], entry, row.fall * 0.7f, period * 0.8f, row.x, row.level);
            // Only the period is scaled in the Attack case, and the fall stays at its base. The
            // Emergency case scales both, the last record included.
            const float attackPeriod = i == 31 ? period : period * 0.7f; // the single record keeps 56.6
            expectRecord(an(14)[i], entry, row.fall, attackPeriod, row.x, i == 31 ? 3 : 2);
            ++i;
        }
    }
}

// A column pair: 16 records at x 100, then 16 at x 400, periods 3.1..4.6.
void expectColumnPair(WaveCase records, std::size_t first, float fall, float fallFactor, float periodFactor,
                      int firstEntry, const std::function<int(int)>& levelOf)
{
    // Stage 37 supplies the sixteen periods 3.1..4.6, which are used twice, once for each column.
    const std::vector<float> periods = pairPeriods(37);
    for (std::size_t k = 0; k < 32; ++k) {
        SCOPED_TRACE(first + k);
        // firstEntry is separate from first because a case may skip an entry: in Emergency stage
        // 29 the pair starts at record 31 but at entry 32.
        expectRecord(records[first + k], firstEntry + static_cast<int>(k), fall * fallFactor,
                     periods[k % 16] * periodFactor, k < 16 ? 100.0f : 400.0f, levelOf(static_cast<int>(k)));
    }
}

TEST(FixedWaveCasesInFull, ColumnPairsOfTheirOwn)
{
    ASSERT_EQ(de(7).size(), 32u);
    ASSERT_EQ(de(17).size(), 32u);
    expectColumnPair(de(7), 0, 4.4f, 0.7f, 0.8f, 0, [](int) { return 0; });
    EXPECT_EQ(hundredths(de(7)[0].fallTime), 308);
    // Records 15 and 31 are the last of each column and the only ones above level 0.
    expectColumnPair(de(17), 0, 3.4f, 0.7f, 0.8f, 0, [](int k) { return k == 15 || k == 31 ? 1 : 0; });
    EXPECT_EQ(hundredths(de(17)[0].fallTime), 238);
    // The three Attack pairs keep their falls unscaled, and each act takes a second off: 5.4, 4.4
    // and 3.4 s, with levels 1, 2 and 3. The first and last periods of stage 7 are 3.1 * 0.7 =
    // 2.17 s and 4.6 * 0.7 = 3.22 s.
    expectColumnPair(an(7), 0, 5.4f, 1.0f, 0.7f, 0, [](int) { return 1; });
    expectColumnPair(an(17), 0, 4.4f, 1.0f, 0.7f, 0, [](int) { return 2; });
    expectColumnPair(an(27), 0, 3.4f, 1.0f, 0.7f, 0, [](int) { return 3; });
    EXPECT_EQ(hundredths(an(7)[0].period), 217);
    EXPECT_EQ(hundredths(an(7)[31].period), 322);
}

TEST(FixedWaveCasesInFull, EmergencyStage29AndAttackStage39)
{
    struct Row {
        float x, fall;
        std::vector<float> periods;
    };
    // The group at x 420 has three periods here instead of four, so the layout fills 31 records,
    // not 32, and the column pair starts at record 31.
    const std::vector<Row> rows = {
        {60, 4.0f, {3.6f, 3.8f, 4.0f}},     {360, 4.0f, {8.8f, 8.0f, 8.2f}}, {460, 4.0f, {10.0f, 10.2f, 10.4f}},
        {260, 4.0f, {9.6f, 9.6f, 9.8f}},    {420, 4.0f, {5.2f, 5.4f, 5.6f}}, {160, 3.0f, {4.6f, 4.8f, 5.0f}},
        {400, 3.0f, {7.8f, 7.0f, 7.2f}},    {230, 3.0f, {12.0f, 12.2f, 12.4f}}, {210, 3.0f, {4.6f, 4.6f, 4.8f}},
        {400, 2.5f, {35.2f, 35.4f, 35.6f}}, {200, 1.0f, {56.6f}},
    };
    ASSERT_EQ(de(29).size(), 63u);
    ASSERT_EQ(an(39).size(), 64u);
    std::size_t i = 0;
    for (const Row& row : rows) {
        for (const float period : row.periods) {
            SCOPED_TRACE(i);
            // Used for the Emergency case alone, which skips entry 3. In the Attack case entry and
            // record number agree throughout.
            const int entry = i < 3 ? static_cast<int>(i) : static_cast<int>(i) + 1;
            // Both cases scale the fall by 0.6, but only the Emergency case scales the period,
            // here by 0.8.
            expectRecord(de(29)[i], entry, row.fall * 0.6f, period * 0.8f, row.x, 0);
            expectRecord(an(39)[i], static_cast<int>(i), row.fall * 0.6f, period, row.x, 4);
            ++i;
        }
    }
    ASSERT_EQ(i, 31u);
    expectColumnPair(de(29), 31, 3.4f, 0.6f, 0.8f, 32, [](int) { return 0; });
    expectColumnPair(an(39), 31, 3.4f, 0.6f, 1.0f, 31, [](int) { return 4; });
    // The Attack case has one record more than the layout and the pair, 31 + 32 + 1 = 64. It
    // carries the right column one step on from 4.6 to 4.7 s.
    expectRecord(an(39)[63], 63, 3.4f * 0.6f, 4.7f, 400.0f, 4);
}

TEST(FixedWaveCasesInFull, AttackStage0)
{
    // These stand in for the base periods of records 8..12 and are each exactly a minute longer:
    // 4.0 becomes 64.0 and 6.5 becomes 66.5. With records 13..15 already held back, eight of the
    // sixteen come late.
    const float latePeriods[5] = {64.0f, 64.5f, 65.5f, 66.0f, 66.5f};
    ASSERT_EQ(an(0).size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const float base = (i >= 8 && i <= 12) ? latePeriods[i - 8] : kStage0[i].period;
        expectRecord(an(0)[i], static_cast<int>(i), kStage0[i].fall, base * 0.7f, 0.0f, 1);
    }
    // The same five after the factor, in hundredths: 64.0 * 0.7 = 44.80 s and 66.5 * 0.7 = 46.55
    // s.
    const int stored[5] = {4480, 4515, 4585, 4620, 4655};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(hundredths(an(0)[8 + k].period), stored[k]);
    }
}

TEST(FixedWaveCasesInFull, AttackStage13KeepsItsLatePeriodsUnscaled)
{
    const float periods[16] = {22.5f, 8.5f, 7.5f, 9.5f, 8.5f, 7.0f, 6.5f, 7.5f,
                               7.0f,  6.5f, 5.5f, 4.0f, 6.5f, 5.5f, 4.0f, 5.5f};
    for (std::size_t k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        // Records 16..31 keep the base periods of Defence Nomal stage 3 and only 0..15 are
        // multiplied by 0.7, so one factor for the whole case would be wrong.
        EXPECT_EQ(an(13)[16 + k].period, periods[k]);
        EXPECT_EQ(dn(3)[16 + k].period, periods[k]) << "the shared base";
        EXPECT_EQ(an(13)[k].period, dn(3)[k].period * 0.7f);
    }
}

// --- derivation -----------------------------------------------------------------------

struct Factors {
    float fall;
    float period;
};

// The two factors change at different stages: 0.7 and 0.8 up to stage 19, 0.6 and 0.8 for 20..43,
// and 0.6 for both from 44 on.
Factors emergencyFactors(int s) { return {s < 20 ? 0.7f : 0.6f, s < 44 ? 0.8f : 0.6f}; }
// Only one value is scaled in each half: the period before stage 30 and the fall from there on.
// Multiplying by 1.0f changes nothing, so both halves can use one formula.
Factors attackFactors(int a) { return {a < 30 ? 1.0f : 0.6f, a < 30 ? 0.7f : 1.0f}; }

// Emergency cases that are Defence Nomal stageIndex + 10, sped up.
bool emergencyFromDefence(int s)
{
    // These eight are not the plain product of a Defence Nomal case. The tests of cases in full
    // and of compositions cover them.
    for (const int own : {4, 7, 8, 9, 17, 18, 19, 29}) {
        if (s == own) {
            return false;
        }
    }
    return true;
}

TEST(FixedWaveDerivation, EmergencyIsDefenceNomalOneActOnTimesItsFactors)
{
    for (int s = 0; s < 50; ++s) {
        if (!emergencyFromDefence(s)) {
            continue;
        }
        const WaveCase base = dn(s + 10);
        const WaveCase got = de(s);
        ASSERT_EQ(got.size(), base.size()) << s;
        const Factors f = emergencyFactors(s);
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(where(Family::DefenceEmergency, s, static_cast<int>(i)));
            // In three stages the edge record at 32 departs from the factors. Stages 2 and 12
            // leave its fall and period alone, while stage 32 still scales the fall and keeps the
            // period.
            const bool edge = i == 32 && (s == 2 || s == 12 || s == 32);
            const float fall = edge && s != 32 ? base[i].fallTime : base[i].fallTime * f.fall;
            const float period = edge ? base[i].period : base[i].period * f.period;
            int level = base[i].level;
            // Levels are otherwise taken over from the base; these two records of stage 5 are the
            // exceptions.
            if (s == 5 && i == 15) {
                level = 2;
            }
            if (s == 5 && i == 16) {
                level = 3;
            }
            expectRecord(got[i], base[i].entry, fall, period, base[i].x, level);
        }
    }
    // Stage 10 edge: the spawn stays at 1 s where the base is unscaled.
    EXPECT_EQ(de(2)[32].period, 1.0f);
    EXPECT_EQ(de(12)[32].fallTime, 4.0f);
    EXPECT_EQ(de(32)[32].period, 1.0f);
    EXPECT_EQ(de(32)[32].fallTime, 5.0f * 0.6f);
    // Stage 22 is not among the exceptions, so its record 32 does take the period factor.
    EXPECT_EQ(de(22)[32].period, 1.0f * 0.8f);
}

// Joined cases: `parts` in order, each {family, stage, first, count}; a part
// with stage -1 skips `count` records of the joined case.
struct Part {
    // first is where the piece starts in its source. Its place in the joined case is not stored
    // but follows from the counts of the parts before it.
    Family family;
    int stage;
    std::size_t first, count;
};

// Walks the joined case once from record 0, matching the parts in turn. It compares no entries,
// since a later part sits at other record numbers than in its source. The caller must keep first +
// count inside the source, as only the joined case is checked for length.
void expectJoined(Family family, int stage, std::initializer_list<Part> parts, bool levelsToo)
{
    const WaveCase got = stageCase(family, stage);
    std::size_t i = 0;
    for (const Part& part : parts) {
        if (part.stage < 0) {
            i += part.count;
            continue;
        }
        const WaveCase from = stageCase(part.family, part.stage);
        for (std::size_t k = 0; k < part.count; ++k, ++i) {
            SCOPED_TRACE(where(family, stage, static_cast<int>(i)) + " from " + where(part.family, part.stage, static_cast<int>(part.first + k)));
            ASSERT_LT(i, got.size());
            expectSameValues(got[i], from[part.first + k]);
            if (levelsToo) {
                EXPECT_EQ(got[i].level, from[part.first + k].level);
            }
        }
    }
    // Holds only if the parts, skipped records included, cover the whole case, so a forgotten tail
    // is reported.
    EXPECT_EQ(i, got.size());
}

TEST(FixedWaveDerivation, EmergencyCompositions)
{
    const Family E = Family::DefenceEmergency;
    expectJoined(E, 8, {{E, 7, 0, 32}, {E, 6, 0, 32}}, true);
    expectJoined(E, 9, {{E, 4, 0, 32}, {E, 3, 0, 32}}, true);
    expectJoined(E, 18, {{E, 12, 0, 32}, {E, 13, 0, 32}}, true);
    expectJoined(E, 19, {{E, 15, 0, 17}, {E, 17, 0, 32}}, true);
    // Record 15 of stage 24 is left out, which gives 15 + 16 + 32 = 63 records. The compared
    // values are already scaled, so this works only between cases with the same factors.
    expectJoined(E, 29, {{E, 24, 0, 15}, {E, 24, 16, 16}, {E, 27, 0, 32}}, true);
}

// The Attack Normal cases whose records are base values of one Defence Nomal
// case, with the Attack factors; `asIs` tells which records keep a base value.
TEST(FixedWaveDerivation, AttackNormalIsTheSharedBaseTimesItsFactors)
{
    for (int a = 0; a < 60; ++a) {
        // These cases have records of their own or are joined from other Attack cases, and are
        // checked elsewhere.
        const bool own = a == 7 || a == 8 || a == 9 || a == 14 || a == 17 || a == 18 || a == 19 || a == 27 ||
                         a == 28 || a == 29 || a == 39;
        if (own) {
            continue;
        }
        const WaveCase base = dn(a);
        const WaveCase got = an(a);
        ASSERT_EQ(got.size(), base.size()) << a;
        const Factors f = attackFactors(a);
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(where(Family::AttackNormal, a, static_cast<int>(i)));
            float basePeriod = base[i].period;
            if (a == 0 && i >= 8 && i <= 12) {
                continue; // in full above
            }
            // In stage 4 Defence Nomal holds these two groups back by 10 and 20 s, with 17.8 and
            // 24.6 s at their heads, while the Attack case starts from 7.8 and 4.6 s.
            if (a == 4 && ((i >= 19 && i <= 21) || (i >= 25 && i <= 27))) {
                const float own4[6] = {7.8f, 7.0f, 7.2f, 4.6f, 4.6f, 4.8f};
                // Folds two separate spans into six values: records 19..21 read elements 0..2 and
                // records 25..27 read elements 3..5.
                basePeriod = own4[i <= 21 ? i - 19 : i - 22];
            }
            // Three records of stage 5 start from other periods than the Defence Nomal ones; the
            // factor is still applied to them below.
            if (a == 5 && i >= 6 && i <= 8) {
                const float own5[3] = {16.5f, 15.5f, 14.0f};
                basePeriod = own5[i - 6];
            }
            const bool edge = i == 32 && (a == 12 || a == 22 || a == 42);
            // Stage 45 keeps every fall at its base value, although it lies in the half that
            // scales falls by 0.6.
            const bool fallAsIs = edge || a == 45;
            const bool periodAsIs = (edge && a != 42) || (a == 13 && i >= 16);
            const float fall = fallAsIs ? base[i].fallTime : base[i].fallTime * f.fall;
            // The edge of stage 42 needs no exception for its period, since the factor there is
            // 1.0. The second half of stage 13 does need one, as its factor is 0.7.
            const float period = periodAsIs ? basePeriod : basePeriod * f.period;
            const bool shifted = (a == 4 || a == 24 || a == 34) && i >= 3 && i <= 31;
            // The level is compared with itself and so is not checked here; AttackLevelsRiseByAct
            // covers it.
            expectRecord(got[i], shifted ? static_cast<int>(i) + 1 : static_cast<int>(i), fall, period, base[i].x,
                         got[i].level);
        }
    }
    // With the factor this fall would be 5.0 * 0.6 = 3.0 s, so the value shows that the edge
    // record is exempt.
    EXPECT_EQ(an(42)[32].fallTime, 5.0f);
    EXPECT_EQ(an(42)[32].period, 1.0f);
    EXPECT_EQ(an(12)[32].period, 1.0f);
}

TEST(FixedWaveDerivation, AttackNormalCompositions)
{
    const Family A = Family::AttackNormal;
    expectJoined(A, 8, {{A, 7, 0, 32}, {A, 2, 0, 16}}, true);
    expectJoined(A, 9, {{A, 2, 0, 32}, {A, 3, 0, 32}}, true);
    expectJoined(A, 18, {{A, 17, 0, 32}, {A, 16, 0, 32}}, true);
    // Stage 14's single record and stage 13's late records keep base values of
    // their own; stage 19 takes the plain products.
    expectJoined(A, 19, {{A, 14, 0, 31}, {A, -1, 0, 1}, {A, 23, 0, 32}}, false);
    EXPECT_EQ(an(19)[31].period, 56.6f * 0.7f);
    expectJoined(A, 28, {{A, 22, 0, 32}, {A, 23, 0, 32}}, true);
    expectJoined(A, 29, {{A, 25, 0, 17}, {A, 27, 0, 32}}, true);
    // Stage 34's record 15 is left out, and the last record is skipped because it has no source;
    // EmergencyStage29AndAttackStage39 checks it by value.
    expectJoined(A, 39, {{A, 34, 0, 15}, {A, 34, 16, 16}, {A, 37, 0, 32}, {A, -1, 0, 1}}, true);
}

TEST(FixedWaveDerivation, AttackLevelsRiseByAct)
{
    // Keys are {stage, record}. Six of the seven lie above the level of their act; {59, 63} lies
    // below it, with 5 instead of 6.
    const std::map<std::pair<int, int>, int> exceptions = {{{12, 32}, 3}, {{13, 15}, 3}, {{13, 16}, 3}, {{14, 31}, 3},
                                                           {{15, 16}, 3}, {{42, 32}, 4}, {{59, 63}, 5}};
    int apart = 0;
    for (int a = 0; a < 60; ++a) {
        for (std::size_t i = 0; i < an(a).size(); ++i) {
            const auto it = exceptions.find({a, static_cast<int>(i)});
            // The integer division gives the act counted from 0, so stages 0..9 have level 1 and
            // stages 50..59 level 6.
            const int want = it != exceptions.end() ? it->second : a / 10 + 1;
            EXPECT_EQ(an(a)[i].level, want) << where(Family::AttackNormal, a, static_cast<int>(i));
            apart += an(a)[i].level != a / 10 + 1 ? 1 : 0;
        }
    }
    // Counts the records that differ from the rule itself. It matches the size of the exception
    // list, so no entry there can be superfluous or name a record that does not exist.
    EXPECT_EQ(apart, 7);
}

} // namespace
