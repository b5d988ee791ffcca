// The stored wave tables of stageIndex 60..179: their layout, the counts and
// ranges over all 120 stages, the two stages authored in full, and the
// committed data file against its generator.

#include "battle/waves/StoredWaves60Data.hpp"

#include "tools/storedwaves60/StoredWaves60Gen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using waves::WaveCase;
using waves::WaveTableRecord;

// With kEnd this forms the half-open range the loops walk: 120 stages, in twelve tens or four
// groups of thirty.
constexpr int kFirst = 60;
constexpr int kEnd = 180; // one past the last stageIndex

// Answers an empty case outside 60..179, so callers that index the result must stay in range or
// check the size first.
WaveCase stored(int s) { return waves::storedWaves60Case(s); }

/// A stored time in tenths of a second (every time has one decimal).
int tenths(float v) { return static_cast<int>(std::lround(static_cast<double>(v) * 10.0)); }

/// True when v is exactly the float a one-decimal literal gives.
bool oneDecimal(float v)
{
    // Writes the rounded value as text and parses it back: 24.1f becomes 241, then "24.1", and
    // must give the same float. A stored 24.15f would come back as a neighbouring tenth and fail.
    // Works from zero up; a negative t would put a minus sign after the point.
    const int t = tenths(v);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", t / 10, t % 10);
    return std::strtof(text, nullptr) == v;
}

// The layout of one block of sixteen records; fixedX below turns it into x values. Traces print
// the kind as a number, so Random shows as 0 and Sweep25 as 4.
enum class Kind { Random, Centre, Side, Column230, Sweep25, Sweep15, Triples, Placed, RandomPlaced };

// Where each block kind lies: stages with one block of the kind in records
// 0-15, and stages whose two blocks are both of it.
struct KindPlaces {
    // A stage may stand in one list of one row only, since blocksOf lets a later row overwrite an
    // earlier one.
    Kind kind;
    std::vector<int> first; //!< records 0-15 only
    std::vector<int> both;  //!< records 0-15 and 16-31
};

// Random and Column230 have no row: blocksOf supplies them itself. A stage in a both list must
// also be in kThirtyTwo, or blocksOf would claim a second block that a 16-record case does not
// have.
const std::vector<KindPlaces>& kindPlaces()
{
    static const std::vector<KindPlaces> kPlaces = {
        {Kind::Centre, {}, {72, 87, 102, 117, 132, 147, 162, 177}},
        {Kind::Side, {}, {79, 99, 106, 114, 129, 135, 138, 142, 164, 173, 178}},
        {Kind::Sweep25, {64, 74, 96, 131, 139, 146}, {123, 167}},
        {Kind::Sweep15, {}, {78, 94, 100, 107, 115, 125, 128, 136, 143, 165, 169}},
        {Kind::Triples, {76, 95, 166, 168}, {108, 124, 137, 140}},
        {Kind::Placed, {73, 84}, {}},
        {Kind::RandomPlaced, {92}, {}},
    };
    return kPlaces;
}

// The sixty stages with 32 records; the other sixty have 16. Block layout and size checks both
// rest on this set, so a change here moves the counts in several tests.
const std::set<int> kThirtyTwo = {68,  72,  77,  78,  79,  81,  85,  86,  87,  88,  94,  98,  99,  100, 102,
                                  104, 106, 107, 108, 111, 114, 115, 116, 117, 118, 122, 123, 124, 125, 126,
                                  128, 129, 130, 132, 134, 135, 136, 137, 138, 140, 142, 143, 144, 145, 147,
                                  148, 158, 159, 161, 162, 164, 165, 167, 169, 171, 173, 174, 176, 177, 178};

/// The block kinds of a stage in slot order; random groups wherever no other
/// kind is placed (records 16-31 of 68 are the column at 230).
std::vector<Kind> blocksOf(int s)
{
    // Starts with random groups in the right number and then overwrites them. 70 stays {Random},
    // while 72 starts as two random groups and ends as two Centre blocks.
    std::vector<Kind> blocks(kThirtyTwo.count(s) != 0 ? 2 : 1, Kind::Random);
    if (s == 68) {
        // Index 1 exists because 68 is in kThirtyTwo.
        blocks[1] = Kind::Column230;
    }
    for (const KindPlaces& p : kindPlaces()) {
        if (std::find(p.first.begin(), p.first.end(), s) != p.first.end()) {
            blocks[0] = p.kind;
        }
        if (std::find(p.both.begin(), p.both.end(), s) != p.both.end()) {
            // Replaces the whole vector, so the result has two blocks whatever the size chosen at
            // the top.
            blocks.assign(2, p.kind);
        }
    }
    return blocks;
}

// Names one block by its stage and first record; record k of the block is record first + k of the
// stage.
struct BlockRef {
    int stage;
    int first; //!< 0 or 16
    Kind kind;
};

std::vector<BlockRef> allBlocks()
{
    // Runs in stage order, then block order. Sixty single and sixty double stages make 60 + 120 =
    // 180 blocks.
    std::vector<BlockRef> out;
    for (int s = kFirst; s < kEnd; ++s) {
        const std::vector<Kind> blocks = blocksOf(s);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            out.push_back({s, static_cast<int>(b) * 16, blocks[b]});
        }
    }
    return out;
}

// Returns a reference out of a temporary WaveCase, which holds only while WaveCase is a view of
// the stored tables and not an owner of records. The record index is not checked here.
const WaveTableRecord& at(int s, int r) { return stored(s)[static_cast<std::size_t>(r)]; }

// Periods in tenths, so that tests compare whole numbers instead of floats. The caller must keep
// first + count within the case: (s, 16) needs a 32-record stage.
std::vector<int> periodsOf(int s, int first, int count = 16)
{
    std::vector<int> out;
    for (int k = 0; k < count; ++k) {
        out.push_back(tenths(at(s, first + k).period));
    }
    return out;
}

// The same for fall times, with the same limit on first + count.
std::vector<int> fallsOf(int s, int first, int count = 16)
{
    std::vector<int> out;
    for (int k = 0; k < count; ++k) {
        out.push_back(tenths(at(s, first + k).fallTime));
    }
    return out;
}

// An arithmetic row in tenths: ramp(36, 2, 16) is 36, 38 up to 66, that is 3.6 to 6.6.
std::vector<int> ramp(int start, int step, int count)
{
    std::vector<int> out;
    for (int k = 0; k < count; ++k) {
        out.push_back(start + step * k);
    }
    return out;
}

TEST(StoredWaves60Tables, RecordsPerStageOperationAndTenStageIndices)
{
    // 59 and 180 are the direct neighbours of the range; the int limits make sure the bounds check
    // does not depend on arithmetic that overflows.
    for (const int outside : {INT_MIN, -1, 0, 59, 180, INT_MAX}) {
        EXPECT_TRUE(stored(outside).empty()) << outside;
    }
    struct Operation {
        int first;
        int sixteen;
        int thirtyTwo;
        int records;
    };
    // Each row must add up: for 60, 20 * 16 + 10 * 32 = 640. The four record counts sum to the
    // 2880 checked below.
    const Operation kOperations[] = {{60, 20, 10, 640}, {90, 15, 15, 720}, {120, 9, 21, 816}, {150, 16, 14, 704}};
    int total = 0;
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.first);
        int sixteen = 0;
        int thirtyTwo = 0;
        int records = 0;
        for (int s = op.first; s < op.first + 30; ++s) {
            const WaveCase c = stored(s);
            // Fatal, because later checks index records by the size that kThirtyTwo promises.
            ASSERT_EQ(c.size(), kThirtyTwo.count(s) != 0 ? 32u : 16u) << s;
            sixteen += c.size() == 16 ? 1 : 0;
            thirtyTwo += c.size() == 32 ? 1 : 0;
            records += static_cast<int>(c.size());
            for (std::size_t i = 0; i < c.size(); ++i) {
                // The entry number repeats the record's position, so records can be neither
                // reordered nor skipped within a case.
                EXPECT_EQ(c[i].entry, static_cast<int>(i)) << "stage " << s;
            }
        }
        EXPECT_EQ(sixteen, op.sixteen);
        EXPECT_EQ(thirtyTwo, op.thirtyTwo);
        EXPECT_EQ(records, op.records);
        total += records;
    }
    EXPECT_EQ(total, 2880);
    // Spread over the twelve tens. 60..69 has one 32-record stage, 9 * 16 + 32 = 176; 130..139 has
    // seven, 3 * 16 + 7 * 32 = 272.
    int fewest = INT_MAX;
    int most = 0;
    for (int d = kFirst; d < kEnd; d += 10) {
        int n = 0;
        for (int s = d; s < d + 10; ++s) {
            n += static_cast<int>(stored(s).size());
        }
        fewest = std::min(fewest, n);
        most = std::max(most, n);
    }
    EXPECT_EQ(fewest, 176);
    EXPECT_EQ(most, 272);
}

TEST(StoredWaves60Tables, EveryBlockHasTheXAndRangesOfItsKind)
{
    std::map<Kind, int> blocks;
    for (const BlockRef& b : allBlocks()) {
        ++blocks[b.kind];
    }
    // These counts come from kThirtyTwo and kindPlaces alone, before a stored record is read, so
    // they guard the lists in this test. They sum to the 180 blocks.
    EXPECT_EQ(blocks[Kind::Random], 94);
    EXPECT_EQ(blocks[Kind::Centre], 16);
    EXPECT_EQ(blocks[Kind::Side], 22);
    EXPECT_EQ(blocks[Kind::Column230], 1);
    EXPECT_EQ(blocks[Kind::Sweep25], 10);
    EXPECT_EQ(blocks[Kind::Sweep15], 22);
    EXPECT_EQ(blocks[Kind::Triples], 12);
    EXPECT_EQ(blocks[Kind::Placed], 2);
    EXPECT_EQ(blocks[Kind::RandomPlaced], 1);

    // The x a block's kind fixes for its record k (k = 0..15) in records 0-15
    // or 16-31; -1 where the block places its own x.
    const auto fixedX = [](const BlockRef& b, int k) -> float {
        // Side, Sweep15 and, for stage 137, Triples use different x values in records 16-31, so
        // the block's position counts as well as its kind.
        const bool second = b.first == 16;
        switch (b.kind) {
        case Kind::Random: return 0.0f;
        case Kind::Centre: return 270.0f;
        case Kind::Side: return second ? 280.0f : 180.0f;
        case Kind::Column230: return 230.0f;
        // Runs from 30 at k = 0 to 405 at k = 15.
        case Kind::Sweep25: return static_cast<float>(30 + 25 * k);
        case Kind::Sweep15:
            if (!second) {
                // The first block ends at 30 + 15 * 15 = 255 and the second goes on from 270, so
                // the sweep has one step of 15 across both blocks up to 465 at k = 13. The last
                // two records of the second block have x 0.
                return static_cast<float>(30 + 15 * k);
            }
            return k < 14 ? static_cast<float>(270 + 15 * k) : 0.0f;
        case Kind::Triples: {
            const bool other = b.stage == 137 && second;
            // Five columns of three records, chosen by k / 3: k = 4 gives group 1, x 180. Record
            // 15 falls outside the groups and stands at 460. The second block of 137 moves the
            // first two columns to 80 and 130.
            const float groups[5] = {other ? 80.0f : 30.0f, other ? 130.0f : 180.0f, 330.0f, 430.0f, 210.0f};
            return k < 15 ? groups[k / 3] : 460.0f;
        }
        case Kind::Placed: return -1.0f;
        case Kind::RandomPlaced: return k < 14 ? 0.0f : (k == 14 ? 90.0f : 400.0f);
        }
        // Reached by no listed kind, as each case returns; it gives the function a value on every
        // path.
        return -1.0f;
    };
    struct Range {
        int fallLo, fallHi, periodLo, periodHi; // tenths
    };
    // Exact extremes, not loose limits: a range narrower than listed fails as well as a wider one,
    // so changing a single extreme record needs a change here.
    const std::map<Kind, Range> kRanges = {
        {Kind::Random, {10, 372, 20, 665}},      {Kind::Centre, {34, 348, 10, 560}},
        {Kind::Side, {44, 174, 16, 484}},        {Kind::Column230, {24, 334, 54, 184}},
        {Kind::Sweep25, {44, 144, 26, 166}},     {Kind::Sweep15, {14, 194, 3, 466}},
        {Kind::Triples, {10, 140, 36, 566}},     {Kind::Placed, {43, 98, 36, 556}},
        {Kind::RandomPlaced, {12, 158, 40, 430}},
    };
    std::map<Kind, Range> seen;
    for (const BlockRef& b : allBlocks()) {
        // try_emplace inserts the inverted start range only on the first block of a kind and
        // otherwise returns the one already there. With low at INT_MAX and high at 0, the first
        // record sets both ends.
        Range& r = seen.try_emplace(b.kind, Range{INT_MAX, 0, INT_MAX, 0}).first->second;
        for (int k = 0; k < 16; ++k) {
            const WaveTableRecord& rec = at(b.stage, b.first + k);
            const float x = fixedX(b, k);
            // Skips the -1 of Placed blocks, whose x values are checked further down. Zero must
            // pass this test, since it is the expected x of random groups.
            if (x >= 0.0f) {
                EXPECT_EQ(rec.x, x) << "stage " << b.stage << " record " << b.first + k;
            }
            r.fallLo = std::min(r.fallLo, tenths(rec.fallTime));
            r.fallHi = std::max(r.fallHi, tenths(rec.fallTime));
            r.periodLo = std::min(r.periodLo, tenths(rec.period));
            r.periodHi = std::max(r.periodHi, tenths(rec.period));
        }
    }
    // Walks the expected kinds, so a kind with no block at all would read as a zeroed range and
    // fail.
    for (const auto& [kind, want] : kRanges) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(seen[kind].fallLo, want.fallLo);
        EXPECT_EQ(seen[kind].fallHi, want.fallHi);
        EXPECT_EQ(seen[kind].periodLo, want.periodLo);
        EXPECT_EQ(seen[kind].periodHi, want.periodHi);
    }

    // The placed groups set x record by record, many on half points, and are
    // the only records off whole points.
    struct Placed {
        int stage;
        float lo, hi;
    };
    // Both stages have a single 16-record block. The low and high x must be met exactly; 84's low
    // of 34.5 is itself a half point.
    for (const Placed p : {Placed{73, 87.0f, 460.0f}, Placed{84, 34.5f, 487.0f}}) {
        float lo = 1e9f;
        float hi = 0.0f;
        int halves = 0;
        for (const WaveTableRecord& r : stored(p.stage)) {
            lo = std::min(lo, r.x);
            hi = std::max(hi, r.x);
            // A value differs from its floor exactly when it has a fraction, so 34.5 counts and
            // 87.0 does not.
            halves += r.x != std::floor(r.x) ? 1 : 0;
        }
        EXPECT_EQ(lo, p.lo) << p.stage;
        EXPECT_EQ(hi, p.hi) << p.stage;
        EXPECT_GE(halves, 4) << p.stage;
    }
    for (int s = kFirst; s < kEnd; ++s) {
        if (s == 73 || s == 84) {
            continue;
        }
        for (const WaveTableRecord& r : stored(s)) {
            EXPECT_EQ(r.x, std::floor(r.x)) << "stage " << s;
        }
    }
}

TEST(StoredWaves60Tables, CountsAndRangesOverAllRecords)
{
    // Whole tenths serve as set keys, so two fall times count as one value when they round to the
    // same tenth.
    std::set<int> falls;
    std::set<float> xs;
    int zeros = 0;
    int aboveSixty = 0;
    int fallLo = INT_MAX, fallHi = 0, periodLo = INT_MAX, periodHi = 0;
    float xLo = 1e9f, xHi = 0.0f;
    std::array<int, 6> levels{};
    // One mean level per ten stages, in stage order, so entry 0 is 60..69 and entry 11 is
    // 170..179.
    std::vector<int> meanPerTen; // hundredths, rounded
    for (int d = kFirst; d < kEnd; d += 10) {
        int sum = 0;
        int n = 0;
        for (int s = d; s < d + 10; ++s) {
            const WaveCase c = stored(s);
            for (std::size_t i = 0; i < c.size(); ++i) {
                const WaveTableRecord& r = c[i];
                SCOPED_TRACE(testing::Message() << "stage " << s << " record " << i);
                EXPECT_TRUE(oneDecimal(r.fallTime));
                EXPECT_TRUE(oneDecimal(r.period));
                falls.insert(tenths(r.fallTime));
                fallLo = std::min(fallLo, tenths(r.fallTime));
                fallHi = std::max(fallHi, tenths(r.fallTime));
                periodLo = std::min(periodLo, tenths(r.period));
                periodHi = std::max(periodHi, tenths(r.period));
                // Allows a single record below one second. That it exists follows from periodLo
                // being 3 below, since this branch would simply not run without it.
                if (r.period < 1.0f) {
                    EXPECT_TRUE(s == 78 && i == 21);
                    EXPECT_EQ(r.period, 0.3f);
                }
                aboveSixty += r.period > 60.0f ? 1 : 0;
                // Zero x is counted apart and kept out of xs and xLo; otherwise the lowest x would
                // be 0 instead of 30.
                if (r.x == 0.0f) {
                    ++zeros;
                } else {
                    xs.insert(r.x);
                    xLo = std::min(xLo, r.x);
                    xHi = std::max(xHi, r.x);
                }
                // Fatal on both sides because the level is used as an index into the six-element
                // array two lines on.
                ASSERT_GE(r.level, 0);
                ASSERT_LE(r.level, 5);
                ++levels[static_cast<std::size_t>(r.level)];
                sum += r.level;
                ++n;
            }
        }
        // Integer rounding to the nearest hundredth: adding n before dividing by 2n adds one half.
        // With n = 176, a sum of 8 would give 1776 / 352 = 5, where 800 / 176 cuts to 4.
        meanPerTen.push_back((sum * 100 * 2 + n) / (2 * n));
    }
    EXPECT_EQ(fallLo, 10);
    EXPECT_EQ(fallHi, 372);
    EXPECT_EQ(falls.size(), 113u);
    EXPECT_EQ(periodLo, 3);
    EXPECT_EQ(periodHi, 665);
    EXPECT_EQ(aboveSixty, 12);
    // Follows from the block kinds: 94 random groups give 94 * 16 = 1504, the eleven second
    // Sweep15 blocks give 22 and the RandomPlaced block gives 14.
    EXPECT_EQ(zeros, 1540);
    EXPECT_EQ(xs.size(), 71u);
    EXPECT_EQ(xLo, 30.0f);
    EXPECT_EQ(xHi, 487.0f);
    // Indexed by level 0..5; the six counts sum to 2880, so each record is counted once.
    EXPECT_EQ(levels, (std::array<int, 6>{1966, 313, 305, 153, 123, 20}));
    EXPECT_EQ(meanPerTen, (std::vector<int>{5, 47, 115, 46, 57, 100, 82, 59, 112, 11, 34, 114}));

    // Blocks in which every record falls for 15 s or more.
    int slow = 0;
    // Works per block, not per stage, so a stage with one slow and one fast block adds one. The
    // smallest fall decides: a single record under 150 tenths rules the block out.
    for (const BlockRef& b : allBlocks()) {
        const std::vector<int> f = fallsOf(b.stage, b.first);
        slow += *std::min_element(f.begin(), f.end()) >= 150 ? 1 : 0;
    }
    EXPECT_EQ(slow, 16);
}

// Both base rows are in tenths: record 0 falls for 4.1 and has period 7.5. Random groups are
// measured against them.
constexpr std::array<int, 16> kBaseFall = {41, 42, 40, 51, 52, 50, 51, 52, 50, 58, 52, 44, 48, 42, 44, 58};
constexpr std::array<int, 16> kBasePeriod = {75, 85, 65, 65, 55, 40, 65, 55, 40, 45, 55, 60, 65, 55, 40, 35};

TEST(StoredWaves60Tables, RandomGroupsAreVariantsOfTheBaseGroup)
{
    // A block's opening is its first six periods. The slow opening is the one stage 89 starts
    // with, 37.5 down to 34.0.
    const std::vector<int> baseSix(kBasePeriod.begin(), kBasePeriod.begin() + 6);
    const std::vector<int> slowSix = {375, 385, 365, 365, 255, 340};
    int keepTenths = 0;
    int baseOpening = 0;
    int slowOpening = 0;
    int slowOpeningInSlowTier = 0;
    std::map<std::string, int> tiers;
    int mixedHi = 0;
    for (const BlockRef& b : allBlocks()) {
        if (b.kind != Kind::Random) {
            continue;
        }
        const std::vector<int> f = fallsOf(b.stage, b.first);
        int kept = 0;
        for (std::size_t k = 0; k < 16; ++k) {
            // Compares the tenths digit only, so a group may move by whole seconds and still
            // match: 24.1 in stage 89 keeps the 1 of the base 4.1.
            kept += f[k] % 10 == kBaseFall[k] % 10 ? 1 : 0;
        }
        // One record may differ. Stage 89 reaches exactly 15, as its last fall is 18.0 where the
        // base has 5.8.
        keepTenths += kept >= 15 ? 1 : 0;

        int lo = INT_MAX;
        int hi = 0;
        // Tiers are judged by whole seconds over the first twelve records; the last four may lie
        // outside. Stage 89 has 20 to 24 here although its last record falls for 18.0.
        for (std::size_t k = 0; k < 12; ++k) {
            lo = std::min(lo, f[k] / 10);
            hi = std::max(hi, f[k] / 10);
        }
        // The order of the tests matters: a group within 7 to 8 also fits 6 to 9, so the narrower
        // tier must come first. Whatever fits no tier is mixed, which makes the five counts sum to
        // the 94 random groups.
        const std::string tier = lo >= 7 && hi <= 8     ? "7-8"
                                 : lo >= 6 && hi <= 9   ? "6-9"
                                 : lo >= 20 && hi <= 24 ? "20-24"
                                 : lo >= 4 && hi <= 5   ? "4-5"
                                                        : "mixed";
        ++tiers[tier];
        if (tier == "mixed") {
            // Uses the full sixteen falls, unlike the tier test, so a long fall in the last four
            // records counts too.
            mixedHi = std::max(mixedHi, *std::max_element(f.begin(), f.end()));
        }

        const std::vector<int> six = periodsOf(b.stage, b.first, 6);
        baseOpening += six == baseSix ? 1 : 0;
        if (six == slowSix) {
            ++slowOpening;
            // Equal to slowOpening in the end, which shows that this opening occurs in the 20-24
            // tier and nowhere else. The tier has twelve blocks, so two of them open differently.
            slowOpeningInSlowTier += tier == "20-24" ? 1 : 0;
        }
    }
    EXPECT_EQ(keepTenths, 90);
    EXPECT_EQ(tiers, (std::map<std::string, int>{{"6-9", 32}, {"7-8", 15}, {"20-24", 12}, {"4-5", 10}, {"mixed", 25}}));
    EXPECT_EQ(mixedHi, 372);
    EXPECT_EQ(baseOpening, 61);
    EXPECT_EQ(slowOpening, 10);
    EXPECT_EQ(slowOpeningInSlowTier, 10);

    // 60..63: the base group with its last eight, five, four and four periods changed.
    const int changed[4] = {8, 5, 4, 4};
    for (int s = 60; s <= 63; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(fallsOf(s, 0), std::vector<int>(kBaseFall.begin(), kBaseFall.end()));
        const std::vector<int> p = periodsOf(s, 0);
        for (std::size_t k = 0; k < 16; ++k) {
            // Checks both directions: the leading periods must equal the base and the trailing
            // ones must all differ from it. For 61, with five changed, records 0 to 10 match and
            // 11 to 15 do not.
            EXPECT_EQ(p[k] == kBasePeriod[k], static_cast<int>(k) < 16 - changed[s - 60]) << "record " << k;
        }
    }
    // These are the base periods plus 600 tenths: record 8 goes from 40 to 640. The 665 is the
    // longest period in the 120 stages.
    EXPECT_EQ(periodsOf(60, 8, 8), (std::vector<int>{640, 645, 655, 660, 665, 655, 640, 635}));
}

TEST(StoredWaves60Tables, RecurringContentOfTheBlocks)
{
    // The last stage of each operation and three more share sixteen pairs;
    // their levels tell them apart.
    const auto pairs = [](int s) {
        // Leaves out x and level on purpose of the comparison: stages may share timing and still
        // differ in level. Vectors of different length are unequal, so a 32-record stage cannot
        // match stage 89.
        std::vector<std::pair<float, float>> out;
        for (const WaveTableRecord& r : stored(s)) {
            out.emplace_back(r.fallTime, r.period);
        }
        return out;
    };
    std::set<int> sharing;
    for (int s = kFirst; s < kEnd; ++s) {
        // Exact float comparison is enough here, since equal one-decimal literals give equal
        // floats. 89 matches itself and is therefore in the expected set.
        if (pairs(s) == pairs(89)) {
            sharing.insert(s);
        }
    }
    EXPECT_EQ(sharing, (std::set<int>{89, 119, 141, 149, 170, 175, 179}));
    const std::vector<int> f89 = fallsOf(89, 0);
    EXPECT_EQ(*std::min_element(f89.begin(), f89.end()), 180);
    EXPECT_EQ(*std::max_element(f89.begin(), f89.end()), 242);
    struct LevelSpan {
        int stage, lo, hi;
    };
    // Exact lowest and highest level of four of the seven sharing stages; the spans differ, so the
    // shared timing does not make them equal tables.
    for (const LevelSpan l : {LevelSpan{89, 4, 5}, LevelSpan{119, 2, 3}, LevelSpan{149, 1, 5}, LevelSpan{179, 3, 4}}) {
        int lo = INT_MAX;
        int hi = 0;
        for (const WaveTableRecord& r : stored(l.stage)) {
            lo = std::min(lo, r.level);
            hi = std::max(hi, r.level);
        }
        EXPECT_EQ(lo, l.lo) << l.stage;
        EXPECT_EQ(hi, l.hi) << l.stage;
    }

    // Side columns.
    const std::vector<int> sideFalls = {64, 64, 54, 54, 54, 44, 64, 64, 74, 64, 64, 74, 64, 64, 64, 64};
    const std::vector<int> sidePeriods = {16, 20, 26, 32, 38, 44, 40, 46, 52, 58, 64, 70, 76, 62, 68, 74};
    for (const int s : {79, 99, 106, 114, 129, 135, 138, 142, 164, 173, 178}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(fallsOf(s, 0), sideFalls);
        // One comparison for both outcomes: the periods must match in ten stages and must differ
        // in 129.
        EXPECT_EQ(periodsOf(s, 0) == sidePeriods, s != 129);
        // The second block of 135 falls ten seconds longer: 174 and 164 tenths instead of 74 and
        // 64. Its first block is unchanged.
        const int slowAdd = s == 135 ? 100 : 0;
        // Records 16-25 and 26-31 form two runs, 10 + 6 = 16, so the second block's falls are
        // covered completely.
        EXPECT_EQ(fallsOf(s, 16, 10), std::vector<int>(10, 74 + slowAdd));
        EXPECT_EQ(fallsOf(s, 26, 6), std::vector<int>(6, 64 + slowAdd));
        // Records 27-31 have periods 47.6 to 48.4, the last being the highest period of the Side
        // range.
        EXPECT_EQ(periodsOf(s, 27, 5), ramp(476, 2, 5));
    }

    // Sweeps of 25.
    int plainSweeps = 0;
    for (const int s : {64, 74, 96, 131, 139, 146, 123, 167}) {
        EXPECT_EQ(fallsOf(s, 0), std::vector<int>(16, 44)) << s;
        // Counts instead of asserting, because one of the eight stages deviates; the NE below pins
        // that one to 64.
        plainSweeps += periodsOf(s, 0) == ramp(36, 2, 16) ? 1 : 0;
    }
    EXPECT_EQ(plainSweeps, 7);
    EXPECT_NE(periodsOf(64, 0), ramp(36, 2, 16));
    // 123 repeats its first sweep with 100 tenths added to both fall and period: 44 becomes 144,
    // and 36..66 becomes 136..166. Its maxima are those of the Sweep25 range.
    EXPECT_EQ(fallsOf(123, 16), std::vector<int>(16, 144));
    EXPECT_EQ(periodsOf(123, 16), ramp(136, 2, 16));
    // In 167 the two shifts differ: falls grow by 30 tenths, periods by 10.
    EXPECT_EQ(fallsOf(167, 16), std::vector<int>(16, 74));
    EXPECT_EQ(periodsOf(167, 16), ramp(46, 2, 16));

    // Short triples: the first block of every such table.
    std::vector<int> triplesPeriods = {36, 38, 40, 88, 80, 82, 100, 102, 104, 96, 96, 98, 352, 354, 356, 566};
    for (const int s : {76, 95, 166, 168, 108, 124, 137, 140}) {
        SCOPED_TRACE(s);
        std::vector<int> f(15, 40);
        // The sixteenth record stands outside the triples and has its own fall; stage 76's 1.0 is
        // the lowest of the Triples range.
        f.push_back(s == 76 ? 10 : 14);
        EXPECT_EQ(fallsOf(s, 0), f);
        // Copied per stage so that the changes for 108 do not carry over to the stages after it in
        // the list.
        std::vector<int> p = triplesPeriods;
        if (s == 108) {
            // In 108 the second triple comes 100 tenths later: 88, 80, 82 become 188, 180, 182.
            p[3] = 188;
            p[4] = 180;
            p[5] = 182;
        }
        EXPECT_EQ(periodsOf(s, 0), p);
    }
}

TEST(StoredWaves60Tables, EqualTablesAreExactlyTheListedOnes)
{
    const auto same = [](int a, int b) {
        const WaveCase x = stored(a);
        const WaveCase y = stored(b);
        const auto equal = [](const WaveTableRecord& p, const WaveTableRecord& q) {
            return p.entry == q.entry && p.fallTime == q.fallTime && p.period == q.period && p.x == q.x &&
                   p.level == q.level;
        };
        // The form with both ends given compares lengths first in effect: a 16-record table is
        // unequal to a 32-record one even when the first sixteen records agree, and no read goes
        // past the shorter one.
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), equal);
    };
    // Collects groups of identical tables. Sets make the result independent of the order in which
    // the groups are found.
    std::set<std::set<int>> classes;
    std::set<int> placed;
    for (int a = kFirst; a < kEnd; ++a) {
        // A stage already matched to an earlier one is skipped. Equality is transitive, so its
        // group is complete, and starting again would add a partial group such as {150, 151, ...}
        // without 93.
        if (placed.count(a) != 0) {
            continue;
        }
        std::set<int> cls = {a};
        for (int b = a + 1; b < kEnd; ++b) {
            if (same(a, b)) {
                cls.insert(b);
                placed.insert(b);
            }
        }
        // Stages without a twin form groups of one and are dropped, so the expected set names the
        // repeats alone and a new accidental duplicate fails.
        if (cls.size() > 1) {
            classes.insert(cls);
        }
    }
    EXPECT_EQ(classes, (std::set<std::set<int>>{{93, 150, 151, 152, 153, 154, 155, 156, 157}, {103, 160}, {113, 133}}));
}

// A record as written out by hand, in seconds and points; the entry number is left out because it
// must equal the position.
struct FullRecord {
    float fall, period, x;
    int level;
};

// The size check is fatal to this helper only: after a failure it returns before indexing, and the
// calling test goes on to its next stage.
void expectBitForBit(int s, const std::vector<FullRecord>& want)
{
    const WaveCase c = stored(s);
    ASSERT_EQ(c.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "stage " << s << " record " << i);
        EXPECT_EQ(c[i].entry, static_cast<int>(i));
        // Compares the bits, so -0.0f does not pass for 0.0f as it would with ==.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c[i].fallTime), std::bit_cast<std::uint32_t>(want[i].fall));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c[i].period), std::bit_cast<std::uint32_t>(want[i].period));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c[i].x), std::bit_cast<std::uint32_t>(want[i].x));
        EXPECT_EQ(c[i].level, want[i].level);
    }
}

TEST(StoredWaves60Tables, StageIndices89And137AsAuthored)
{
    // Sixteen records whose falls and periods are the shared ones of RecurringContentOfTheBlocks;
    // only three records have level 5.
    expectBitForBit(89, {
                            {24.1f, 37.5f, 0.0f, 5}, {24.2f, 38.5f, 0.0f, 5}, {24.0f, 36.5f, 0.0f, 5},
                            {20.1f, 36.5f, 0.0f, 4}, {20.2f, 25.5f, 0.0f, 4}, {20.0f, 34.0f, 0.0f, 4},
                            {20.1f, 36.5f, 0.0f, 4}, {20.2f, 25.5f, 0.0f, 4}, {20.0f, 24.0f, 0.0f, 4},
                            {20.8f, 24.5f, 0.0f, 4}, {20.2f, 25.5f, 0.0f, 4}, {20.4f, 16.0f, 0.0f, 4},
                            {20.8f, 6.5f, 0.0f, 4},  {20.2f, 35.5f, 0.0f, 4}, {20.4f, 24.0f, 0.0f, 4},
                            {18.0f, 40.0f, 0.0f, 4},
                        });
    // Two Triples blocks. Record 16 starts the second one, with its own columns at 80 and 130
    // before it returns to 330, 430 and 210, and record 31 closes at 460 like record 15.
    expectBitForBit(137, {
                             {4.0f, 3.6f, 30.0f, 1},    {4.0f, 3.8f, 30.0f, 1},    {4.0f, 4.0f, 30.0f, 1},
                             {4.0f, 8.8f, 180.0f, 0},   {4.0f, 8.0f, 180.0f, 0},   {4.0f, 8.2f, 180.0f, 0},
                             {4.0f, 10.0f, 330.0f, 2},  {4.0f, 10.2f, 330.0f, 2},  {4.0f, 10.4f, 330.0f, 2},
                             {4.0f, 9.6f, 430.0f, 1},   {4.0f, 9.6f, 430.0f, 1},   {4.0f, 9.8f, 430.0f, 1},
                             {4.0f, 35.2f, 210.0f, 0},  {4.0f, 35.4f, 210.0f, 0},  {4.0f, 35.6f, 210.0f, 0},
                             {1.4f, 56.6f, 460.0f, 0},  {5.0f, 13.6f, 80.0f, 1},   {5.0f, 13.8f, 80.0f, 1},
                             {5.0f, 14.0f, 80.0f, 1},   {4.0f, 8.8f, 130.0f, 0},   {4.0f, 18.0f, 130.0f, 0},
                             {4.0f, 18.2f, 130.0f, 0},  {14.0f, 14.0f, 330.0f, 2}, {14.0f, 14.2f, 330.0f, 2},
                             {14.0f, 13.4f, 330.0f, 2}, {14.0f, 9.6f, 430.0f, 1},  {14.0f, 9.6f, 430.0f, 1},
                             {14.0f, 9.8f, 430.0f, 1},  {14.0f, 35.2f, 210.0f, 0}, {14.0f, 35.4f, 210.0f, 0},
                             {14.0f, 35.6f, 210.0f, 0}, {11.4f, 56.6f, 460.0f, 5},
                         });
}

TEST(StoredWaves60Tables, CommittedFileIsWhatTheToolMakes)
{
    const std::string path = std::string(DUNMARE_SOURCE_DIR) + "/" + storedwaves60::kOutput;
    // Binary mode keeps line endings as they are on disk; the comparison below is byte for byte,
    // so a converted line ending makes it fail.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    // Stream buffer iterators keep whitespace, which the text comparison needs. The extra
    // parentheses stop the line from being parsed as a function declaration.
    const std::string committed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Must give the same tables on each run for the same seed, or the committed text could not be
    // compared at all.
    const storedwaves60::Tables tables = storedwaves60::generate(storedwaves60::kSeed);
    EXPECT_EQ(committed, storedwaves60::render(tables, storedwaves60::kSeed))
        << "regenerate from the source root with: " << storedwaves60::commandLine(storedwaves60::kSeed);

    // And the compiled tables are that output.
    for (int i = 0; i < storedwaves60::kStages; ++i) {
        // The tool has its own kFirst; the tables vector is indexed from 0 while stored() takes
        // the stageIndex.
        const int s = storedwaves60::kFirst + i;
        const std::vector<storedwaves60::Record>& want = tables[static_cast<std::size_t>(i)].records;
        const WaveCase c = stored(s);
        // Fatal, since the loop below runs over the tool's records and would index past a shorter
        // compiled case.
        ASSERT_EQ(c.size(), want.size()) << s;
        for (std::size_t r = 0; r < want.size(); ++r) {
            EXPECT_EQ(tenths(c[r].fallTime), want[r].fall) << s << "/" << r;
            EXPECT_EQ(tenths(c[r].period), want[r].period) << s << "/" << r;
            // The tool keeps x doubled as x2, so half points stay exact: 34.5 is compared as 69.
            // Times are kept in tenths and go through tenths() instead.
            EXPECT_EQ(c[r].x * 2.0f, static_cast<float>(want[r].x2)) << s << "/" << r;
            EXPECT_EQ(c[r].level, want[r].level) << s << "/" << r;
        }
    }
}

} // namespace
