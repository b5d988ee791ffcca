// The stored wave tables of stageIndex 180..449: the committed data against
// its composed form, and the totals, ranges, repeats and records the tables
// are known by.

#include "battle/waves/StoredWaves180Data.hpp"
#include "tools/storedwaves180/StoredWavesGen180.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace gen = storedwaves180;
using waves::WaveCase;
using waves::WaveTableRecord;

// Composes all the cases once, on the first call, and hands the same list to every later caller.
// The tests compare this composed form with the stored tables and look up in it where each half of
// a case came from.
const std::vector<gen::Case>& composed()
{
    static const std::vector<gen::Case> cases = gen::composeAll();
    return cases;
}

// The index is the distance from the first stage, so the list must hold one case per stageIndex in
// rising order. There is no range check here; callers stay within 180 to 449.
const gen::Case& composedCase(int stage) { return composed()[static_cast<std::size_t>(stage - gen::kFirstStage)]; }

WaveCase stored(int stage) { return waves::storedWaves180Case(stage); }

// Writes a non-negative count of tenths as a decimal with one digit: 463 becomes 46.3 and 20
// becomes 2.0. Integer arithmetic keeps the text exact, so strtof can turn it into the nearest
// float.
std::string decimal(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

// --- the data against its composed form ---------------------------------------

TEST(StoredWaves180Data, CommittedFileIsWhatTheToolMakes)
{
    const std::string path = std::string(DUNMARE_SOURCE_DIR) + "/" + gen::kOutput;
    // Binary mode keeps line ends as they stand in the file, since the comparison below is byte
    // for byte.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::ostringstream committed;
    committed << file.rdbuf();
    // The equality is tested as a plain bool, so a mismatch prints the path and the command
    // instead of both whole texts.
    EXPECT_TRUE(committed.str() == gen::render(composed()))
        << path << " differs from the tool's output; regenerate it from the source root with "
        << gen::commandLine();
}

TEST(StoredWaves180Data, EveryStoredValueIsTheFloatNearestItsDecimal)
{
    // Ten stages on either side of the range are included, so both ends are checked: 179 and 450
    // must be empty, 180 and 449 must not.
    for (int stage = 170; stage < 460; ++stage) {
        const bool inRange = stage >= 180 && stage <= 449;
        ASSERT_EQ(stored(stage).empty(), !inRange) << stage;
    }
    for (const int outside : {-1, 0, 450, 451, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(stored(outside).empty()) << outside;
    }
    for (const gen::Case& c : composed()) {
        const WaveCase records = stored(c.stage);
        ASSERT_EQ(records.size(), c.records.size()) << c.stage;
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE("stageIndex " + std::to_string(c.stage) + " record " + std::to_string(i));
            const gen::Record& want = c.records[i];
            // entry repeats the record's position and runs on through both halves, so the first
            // record of a second half holds 16.
            EXPECT_EQ(records[i].entry, static_cast<std::int32_t>(i));
            // Exact equality is meant. strtof gives the float nearest to the decimal text, and the
            // stored value has to be that float, not one reached by float arithmetic.
            EXPECT_EQ(records[i].fallTime, std::strtof(decimal(want.fall).c_str(), nullptr));
            EXPECT_EQ(records[i].period, std::strtof(decimal(want.period).c_str(), nullptr));
            EXPECT_EQ(records[i].x, std::strtof(decimal(want.x).c_str(), nullptr));
            EXPECT_EQ(records[i].level, want.level);
        }
    }
    // 45.6 lowered by 20: the float of 25.6, which 45.6f - 20.0f is not.
    EXPECT_EQ(stored(204)[17].period, 25.6f);
}

TEST(StoredWaves180Data, TheComposedTextRefusesWhatItCannotMean)
{
    // A time must be digits with at most one decimal, written with a point. The texts here break
    // that by being empty, by a second decimal, a sign, a missing digit on one side of the point,
    // a comma or a letter.
    for (const char* bad : {"", "1.25", "-1.0", "1.", ".5", "4,0", "x"}) {
        EXPECT_THROW(gen::parseTenths(bad), gen::CompositionError) << bad;
    }
    // A level item is a value, an x and a count. Refused are a missing side, a count of zero, a
    // fraction as the level and a bare value with no count.
    for (const char* bad : {"0x", "x3", "2x0", "1.5x2", "3"}) {
        EXPECT_THROW(gen::parseLevels(bad), gen::CompositionError) << bad;
    }
    for (const char* bad : {"21-16", "16-", "1.5", ""}) {
        EXPECT_THROW(gen::parseRecordList(bad), gen::CompositionError) << bad;
    }
    EXPECT_EQ(gen::parseTenths("46.3"), 463);
    EXPECT_EQ(gen::parseTenths("2"), 20);
    EXPECT_EQ(gen::parseRecordList("16-18,25,27"), (std::vector<int>{16, 17, 18, 25, 27}));
    // The value comes before the count: 2x2 is level 2 twice, 0x1 is level 0 once.
    EXPECT_EQ(gen::parseLevels("2x2, 0x1"), (std::vector<int>{2, 2, 0}));

    // A restated result, a stated prior value or a kept value that does not
    // hold stops the build of the data.
    const auto blocks = gen::catalogue();
    const gen::BlockValues g = blocks.at('G');
    // Record 17 is record 1 of the second half, where block G has a period of 45.6. So 45.6 - 20.0
    // is not 25.7, and the prior value was not 45.5. The others keep a value just changed, name
    // record 5 of the first half, give three values for two records, name an unknown field, or use
    // an operator that is not accepted.
    for (const char* ops : {"period 17 - 20.0 -> 25.7", "period 17 = 1.0 was 45.5", "period 17 + 1; period 17 keep",
                            "period 5 = 1.0", "period 17-18 = 1 2 3", "speed 17 = 1.0", "period 17 * 2"}) {
        // applyOps writes into values, so each text starts from a fresh copy of G and cannot be
        // refused because of what an earlier one left behind.
        gen::BlockValues values = g;
        EXPECT_THROW(gen::detail::applyOps(ops, 204, 1, g, values), gen::CompositionError) << ops;
    }
    gen::BlockValues values = g;
    // The same form with true statements passes: 45.6 - 20.0 is 25.6, the prior value was 45.6,
    // and record 16 has its 15.4. The result is 256 tenths at index 1 of the half.
    gen::detail::applyOps("period 17 - 20.0 -> 25.6 was 45.6; period 16 keep 15.4", 204, 1, g, values);
    EXPECT_EQ(values[gen::Period][1], 256);
}

// --- the block catalogue -----------------------------------------------------

TEST(StoredWaves180Data, BlocksRelateAsLaidOut)
{
    const auto blocks = gen::catalogue();
    ASSERT_EQ(blocks.size(), 18u);
    // Reads one value of a block by letter, field and record 0 to 15 within the half. Times and x
    // positions are in tenths, so 25 is 2.5 and 2700 is 270.0.
    const auto at = [&](char b, gen::Field f, int r) {
        return blocks.at(b)[static_cast<std::size_t>(f)][static_cast<std::size_t>(r)];
    };
    // Records in which two blocks differ, field by field.
    const auto differing = [&](char a, char b, gen::Field f) {
        // The list comes out in rising record order, which the comparison with Relation::records
        // depends on.
        std::vector<int> out;
        for (int r = 0; r < 16; ++r) {
            if (at(a, f, r) != at(b, f, r)) {
                out.push_back(r);
            }
        }
        return out;
    };
    using V = std::vector<int>;
    // records is the complete list of differing records. Those not named must be equal, and an
    // empty list means the whole field is the same in both blocks.
    struct Relation {
        char a, b;
        gen::Field field;
        V records;
    };
    const Relation kRelations[] = {
        {'A', 'B', gen::Fall, {}},      {'A', 'B', gen::Period, {15}}, {'A', 'N', gen::Period, {15}},
        {'A', 'Q', gen::Period, {15}},  {'B', 'N', gen::Period, {15}}, {'N', 'Q', gen::Fall, {}},
        {'A', 'C', gen::Fall, {}},      {'A', 'C', gen::X, {}},        {'N', 'O', gen::Fall, {}},
        {'N', 'O', gen::Period, {0, 1, 2, 4, 9, 10, 11, 12, 13, 14}}, {'O', 'P', gen::Period, {}},
        {'O', 'P', gen::Fall, {9, 10, 11, 12, 13, 14, 15}},           {'E', 'R', gen::Fall, {14, 15}},
        {'E', 'R', gen::Period, {}},    {'L', 'M', gen::Fall, {}},     {'L', 'M', gen::X, {}},
        {'L', 'M', gen::Period, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Relation& r : kRelations) {
        EXPECT_EQ(differing(r.a, r.b, r.field), r.records) << r.a << " / " << r.b << " " << gen::kFieldNames[r.field];
    }
    // A, B, N and Q share their periods up to record 14 and part only at record 15: 2.5, 11.5,
    // 21.5 and 3.5 s.
    EXPECT_EQ(at('A', gen::Period, 15), 25);
    EXPECT_EQ(at('B', gen::Period, 15), 115);
    EXPECT_EQ(at('N', gen::Period, 15), 215);
    EXPECT_EQ(at('Q', gen::Period, 15), 35);
    EXPECT_EQ(at('C', gen::Period, 15), at('B', gen::Period, 15));
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(r);
        if (r <= 4) {
            EXPECT_EQ(at('O', gen::Period, r), 35 + 10 * r);
        }
        // O has these periods 40 s longer than N, and P has the falls from record 9 on 20 s longer
        // than O.
        if (r >= 9 && r <= 14) {
            EXPECT_EQ(at('O', gen::Period, r), at('N', gen::Period, r) + 400);
        }
        if (r >= 9) {
            EXPECT_EQ(at('P', gen::Fall, r), at('O', gen::Fall, r) + 200);
        }
        if (r <= 11) {
            EXPECT_EQ(at('E', gen::Period, r), at('A', gen::Period, r));
        }
        if (r <= 13) {
            EXPECT_EQ(at('L', gen::Period, r), at('A', gen::Period, r));
        }
        EXPECT_EQ(at('L', gen::X, r), 2700);
        EXPECT_EQ(at('H', gen::X, r), 300 + 150 * r);
        EXPECT_EQ(at('I', gen::X, r), r <= 13 ? 2700 + 150 * r : 0);
        EXPECT_EQ(at('K', gen::X, r), 300 + 250 * r);
        EXPECT_EQ(at('K', gen::Fall, r), 44);
        EXPECT_EQ(at('G', gen::Fall, r), r <= 9 ? 74 : 64);
        EXPECT_EQ(at('J', gen::Fall, r), r <= 14 ? 40 : 14);
        for (const char random : {'A', 'B', 'C', 'D', 'E', 'N', 'O', 'P', 'Q', 'R'}) {
            EXPECT_EQ(at(random, gen::X, r), 0) << random;
        }
    }
    EXPECT_EQ(at('L', gen::Period, 14), 240);
    EXPECT_EQ(at('L', gen::Period, 15), 215);
    EXPECT_EQ(at('D', gen::Fall, 15), 180);
    EXPECT_EQ(at('D', gen::Fall, 1), 242);

    // Runs of periods, and the values that break them.
    struct Run {
        char block;
        int first, last;
        int start, step; //!< tenths
        // Records whose value leaves the run, with the value they hold instead. The run goes on
        // after them as if they had kept to it.
        std::map<int, int> breaks;
    };
    // G is 45.6 at record 1 and rises by 0.2, so record 5 would be 46.4; it is 46.3, and record 6
    // goes on with 46.6. F has three separate runs with a step of 0.6 s.
    const Run kRuns[] = {
        {'G', 1, 15, 456, 2, {{5, 463}}},
        {'K', 0, 15, 36, 2, {}},
        {'F', 1, 5, 20, 6, {}},
        {'F', 6, 12, 40, 6, {}},
        {'F', 13, 15, 62, 6, {}},
        {'J', 0, 2, 36, 2, {}},
        {'J', 6, 8, 100, 2, {}},
        {'J', 12, 14, 352, 2, {}},
        {'J', 3, 5, 78, 2, {{3, 88}}},
        {'J', 9, 11, 94, 2, {{9, 96}}},
    };
    for (const Run& run : kRuns) {
        for (int r = run.first; r <= run.last; ++r) {
            const auto broken = run.breaks.find(r);
            // The step counts from the run's first record, not from record 0: record 7 of F is 40
            // + 6 * (7 - 6) = 46 tenths.
            const int want = broken != run.breaks.end() ? broken->second : run.start + run.step * (r - run.first);
            EXPECT_EQ(at(run.block, gen::Period, r), want) << run.block << " record " << r;
        }
    }
    EXPECT_EQ(at('G', gen::Period, 0), 154);
    EXPECT_EQ(at('F', gen::Period, 0), at('F', gen::Period, 1) - 4);
    // H and I: the tenths advance by 0.2 from record to record, but for one record each.
    for (const auto& [block, odd] : std::map<char, int>{{'H', 6}, {'I', 5}}) {
        for (int r = 0; r < 16; ++r) {
            // Only the digit after the point is compared; the whole seconds are left open. The
            // digits advance by 2 and wrap, so 8 is followed by 0.
            const int tenths = at(block, gen::Period, r) % 10;
            const int want = r == odd ? 3 : (at(block, gen::Period, 0) % 10 + 2 * r) % 10;
            EXPECT_EQ(tenths, want) << block << " record " << r;
        }
    }
    EXPECT_EQ(at('G', gen::Period, 5), 463);
    EXPECT_EQ(at('H', gen::Period, 6), 163);
    EXPECT_EQ(at('I', gen::Period, 5), 303);
}

TEST(StoredWaves180Data, UnchangedBlocksStandInTheirOwnHalf)
{
    // The lists divide the letters by the half they may stand in unchanged. R is in neither, so it
    // is accepted in both halves.
    const std::string firstOnly = "ABDEFHJKLNQ";
    const std::string secondOnly = "CGIMOP";
    for (const gen::Case& c : composed()) {
        for (std::size_t h = 0; h < c.halves.size(); ++h) {
            const gen::Half& half = c.halves[h];
            // A changed half or one with its own values says nothing about where the catalogue
            // blocks belong, so only halves taken over as they are count.
            if (half.source != gen::HalfSource::Catalogue) {
                continue;
            }
            const std::string& other = h == 0 ? secondOnly : firstOnly;
            EXPECT_EQ(other.find(half.block), std::string::npos)
                << "stageIndex " << c.stage << " half " << h << " block " << half.block;
        }
    }
}

// --- totals and ranges ----------------------------------------------------------

struct MemberTotals {
    // The number of the initStageCreate function; 0 marks the row that covers all nine spans.
    int function;
    int first, last;
    int cases16, cases32, records;
    int levelMin, levelMax;
    int catalogueHalves, halves;
    int changedHalves, ownHalves; //!< -1: not stated
    float fallMin, fallMax, periodMin, periodMax; //!< 0: not stated
    const char* blocks;                           //!< every block letter used; nullptr: not stated
};

// The columns depend on each other, which helps when a row changes. Stages 180 to 209 are 9 cases
// of 16 and 21 of 32: 30 stages, 9 * 16 + 21 * 32 = 816 records and 9 + 2 * 21 = 51 halves. The
// case, record and half counts in the last row are the sums of the nine above it, so an edit to
// one row touches two.
const MemberTotals kTotals[] = {
    {7, 180, 209, 9, 21, 816, 0, 6, 34, 51, -1, -1, 1.0f, 28.8f, 1.5f, 56.6f, "ABCDEFGHIJKLMNOP"},
    {8, 210, 239, 19, 11, 656, 0, 6, 27, 41, -1, -1, 1.0f, 44.0f, 1.0f, 56.6f, nullptr},
    {9, 240, 269, 16, 14, 704, 0, 9, 37, 44, -1, -1, 1.4f, 24.2f, 1.5f, 56.6f, nullptr},
    {10, 270, 299, 14, 16, 736, 0, 4, 37, 46, 8, 1, 1.4f, 28.8f, 1.6f, 56.6f, nullptr},
    {11, 300, 329, 12, 18, 768, 0, 5, 29, 48, 18, 1, 1.0f, 54.8f, 1.6f, 59.0f, nullptr},
    {12, 330, 359, 16, 14, 704, 0, 5, 36, 44, -1, -1, 1.2f, 38.8f, 1.6f, 56.6f, "DEFGHIJKLMNOPQR"},
    {13, 360, 389, 16, 14, 704, 0, 10, 34, 44, -1, -1, 0, 0, 0, 0, nullptr},
    {14, 390, 419, 16, 14, 704, 0, 12, 42, 44, -1, -1, 0, 0, 0, 0, nullptr},
    {15, 420, 449, 5, 25, 880, 0, 41, 47, 55, -1, -1, 1.4f, 37.4f, 1.6f, 56.6f, "DFGHIJKLMNOR"},
    {0, 180, 449, 123, 147, 6672, 0, 41, 323, 417, -1, -1, 1.0f, 54.8f, 1.0f, 59.0f, nullptr},
};

TEST(StoredWaves180Data, EachTableHasItsStatedTotalsAndRanges)
{
    for (const MemberTotals& t : kTotals) {
        SCOPED_TRACE(t.function == 0 ? std::string("all nine") : "initStageCreate" + std::to_string(t.function));
        int cases16 = 0, cases32 = 0, records = 0, catalogueHalves = 0, changedHalves = 0, ownHalves = 0, halves = 0;
        int levelMin = 1000, levelMax = -1;
        float fallMin = 1e9f, fallMax = 0, periodMin = 1e9f, periodMax = 0;
        std::set<char> blocks;
        for (int stage = t.first; stage <= t.last; ++stage) {
            const WaveCase c = stored(stage);
            (c.size() == 16 ? cases16 : cases32) += 1;
            records += static_cast<int>(c.size());
            for (const WaveTableRecord& r : c) {
                levelMin = std::min(levelMin, static_cast<int>(r.level));
                levelMax = std::max(levelMax, static_cast<int>(r.level));
                fallMin = std::min(fallMin, r.fallTime);
                fallMax = std::max(fallMax, r.fallTime);
                periodMin = std::min(periodMin, r.period);
                periodMax = std::max(periodMax, r.period);
                EXPECT_GT(r.period, 0.0f);
                EXPECT_TRUE(r.x == 0.0f || (r.x >= 30.0f && r.x <= 465.0f && r.x == static_cast<float>(int(r.x))))
                    << stage << " x " << r.x;
            }
            // The origin of each half is read from the composed case of the same stage, while the
            // totals above come from the stored records.
            for (const gen::Half& h : composedCase(stage).halves) {
                ++halves;
                catalogueHalves += h.source == gen::HalfSource::Catalogue ? 1 : 0;
                changedHalves += h.source == gen::HalfSource::Changed ? 1 : 0;
                ownHalves += h.source == gen::HalfSource::Own ? 1 : 0;
                // A block letter of 0 means that no catalogue block is named for the half, and it
                // must not enter the set.
                if (h.block != 0) {
                    blocks.insert(h.block);
                }
            }
        }
        EXPECT_EQ(cases16, t.cases16);
        EXPECT_EQ(cases32, t.cases32);
        EXPECT_EQ(records, t.records);
        EXPECT_EQ(levelMin, t.levelMin);
        EXPECT_EQ(levelMax, t.levelMax);
        EXPECT_EQ(catalogueHalves, t.catalogueHalves);
        EXPECT_EQ(halves, t.halves);
        if (t.changedHalves >= 0) {
            EXPECT_EQ(changedHalves, t.changedHalves);
            EXPECT_EQ(ownHalves, t.ownHalves);
        }
        if (t.fallMax != 0) {
            EXPECT_EQ(fallMin, t.fallMin);
            EXPECT_EQ(fallMax, t.fallMax);
            EXPECT_EQ(periodMin, t.periodMin);
            EXPECT_EQ(periodMax, t.periodMax);
        }
        if (t.blocks != nullptr) {
            // A std::set yields its letters in sorted order, so the strings in kTotals have to be
            // alphabetical and without repeats.
            EXPECT_EQ(std::string(blocks.begin(), blocks.end()), t.blocks);
        }
    }
}

// Records of a stage span whose level lies in [min, max], or whose x is 0.
struct Count {
    int first, last;
    // Chooses the test: true counts records with x = 0 and ignores the level bounds.
    bool xZero;
    int levelMin, levelMax;
    int expected;
};

// A levelMax of 99 acts as no upper limit, as the highest stored level is 41. The rows agree with
// kLevelPlaces: in 270..279 the 28 levels above 0 are 8 in stages 276 and 277, 16 in 278 and 4 in
// 279, and 25 of them are level 1.
const Count kCounts[] = {
    {210, 239, false, 0, 0, 445}, {223, 239, false, 1, 6, 192},  {240, 269, false, 0, 0, 440},
    {240, 269, true, 0, 0, 386},  {270, 279, false, 1, 99, 28},  {270, 279, false, 1, 1, 25},
    {280, 289, false, 1, 99, 109}, {280, 289, false, 3, 4, 72},  {290, 299, false, 1, 99, 124},
    {290, 299, false, 3, 4, 35},  {300, 329, false, 0, 0, 360},  {300, 329, false, 5, 5, 5},
    {300, 329, true, 0, 0, 468},
};

TEST(StoredWaves180Data, RecordCountsOverSpansAreAsStated)
{
    for (const Count& c : kCounts) {
        int n = 0;
        for (int stage = c.first; stage <= c.last; ++stage) {
            for (const WaveTableRecord& r : stored(stage)) {
                n += c.xZero ? (r.x == 0.0f ? 1 : 0) : (r.level >= c.levelMin && r.level <= c.levelMax ? 1 : 0);
            }
        }
        EXPECT_EQ(n, c.expected) << c.first << ".." << c.last << (c.xZero ? " x 0" : " levels ") << c.levelMin << ".."
                                 << c.levelMax;
    }
}

// Where the levels in [min, max] stand within a span of stages and records:
// "stage:records" items, as in "251:12 259:12-13"; empty = nowhere.
struct LevelPlaces {
    int first, last;
    int recordFirst, recordLast;
    int only; //!< only cases of this many records; 0 = every case
    int levelMin, levelMax;
    const char* places;
};

// An empty text with levels 0 to 0 says that the records are all above 0, so the row for 278 makes
// each of its first 16 records at least 1. Levels 1 to 99 with an empty text say the opposite: all
// at level 0.
const LevelPlaces kLevelPlaces[] = {
    // initStageCreate7
    {180, 209, 0, 15, 32, 1, 99, "199:15 200:0-1 206:9-11 207:14-15"},
    {180, 196, 0, 31, 32, 3, 99, ""},
    {180, 182, 0, 31, 0, 1, 99, ""},
    {195, 195, 0, 31, 0, 1, 99, ""},
    {205, 205, 0, 31, 0, 1, 99, ""},
    {180, 209, 0, 31, 0, 6, 99, "207:14-15"},
    {186, 186, 0, 15, 0, 1, 99, "186:12-13"},
    {203, 203, 0, 15, 0, 1, 99, "203:12-13"},
    {185, 185, 0, 15, 0, 0, 2, ""},
    {197, 197, 0, 15, 0, 0, 2, ""},
    {201, 201, 0, 15, 0, 0, 2, ""},
    {209, 209, 0, 15, 0, 0, 2, ""},
    {191, 191, 0, 15, 0, 0, 0, ""},
    {191, 191, 0, 15, 0, 3, 99, ""},
    // initStageCreate8
    {210, 222, 0, 24, 0, 1, 99, ""},
    {228, 228, 0, 31, 0, 1, 99, ""},
    {226, 226, 16, 31, 0, 1, 99, "226:31"},
    {210, 239, 0, 31, 0, 6, 99, "223:13 224:5-10"},
    // initStageCreate9
    {240, 247, 0, 31, 0, 1, 99, ""},
    {260, 260, 0, 31, 0, 1, 99, ""},
    {262, 262, 0, 31, 0, 1, 99, ""},
    {240, 269, 0, 31, 0, 5, 5, "251:12 259:12-13 266:12"},
    {240, 269, 0, 31, 0, 9, 99, "263:15"},
    {248, 250, 0, 24, 0, 1, 99, ""},
    {264, 264, 0, 24, 0, 1, 99, ""},
    {269, 269, 0, 31, 0, 1, 99, "269:9-15,25-31"},
    // initStageCreate10
    {270, 277, 0, 31, 0, 1, 99, "276:25-31 277:31"},
    {270, 278, 0, 31, 0, 4, 99, ""},
    {279, 279, 0, 31, 0, 1, 99, "279:17-18,28,31"},
    {278, 278, 0, 15, 0, 0, 0, ""},
    {283, 283, 0, 15, 0, 0, 0, ""},
    {289, 289, 0, 15, 0, 0, 0, ""},
    {294, 294, 0, 15, 0, 0, 0, ""},
    {297, 297, 0, 31, 0, 0, 0, ""},
    {298, 298, 0, 15, 0, 0, 0, ""},
    {288, 288, 0, 15, 0, 0, 0, "288:12"},
    // initStageCreate11
    {300, 329, 0, 31, 0, 5, 99, "306:25,27,29,31 309:31"},
    {300, 300, 0, 15, 0, 1, 99, ""},
    {313, 313, 0, 15, 0, 4, 4, "313:12-13"},
    // initStageCreate12
    {330, 359, 0, 31, 0, 5, 99, "354:18,20,22,24,28"},
    {338, 341, 0, 24, 0, 1, 99, ""},
    {342, 342, 0, 31, 0, 0, 0, ""},
    {344, 344, 0, 31, 0, 1, 99, "344:16-27"},
    // initStageCreate13
    {360, 389, 0, 31, 0, 10, 99, "385:12 389:12"},
    {360, 363, 0, 15, 0, 1, 99, ""},
    {367, 369, 0, 24, 0, 1, 99, ""},
    // initStageCreate14
    {390, 419, 0, 31, 0, 12, 99, "419:0-15"},
    {390, 419, 0, 31, 0, 11, 11, "399:25-31 400:25-31 401:25-31"},
    {390, 419, 0, 31, 0, 10, 10, "410:25-31"},
    {390, 398, 0, 15, 0, 1, 99, ""},
    {405, 405, 0, 31, 0, 1, 99, "405:16-28"},
    // initStageCreate15
    {441, 449, 0, 31, 0, 0, 9, ""},
    {424, 440, 0, 31, 0, 15, 99, "438:17-31"},
    {420, 449, 0, 31, 0, 41, 41, "449:25-31"},
    {420, 422, 0, 24, 0, 1, 99, ""},
};

// Builds the text form that kLevelPlaces uses. For each stage it joins neighbouring matching
// records into runs, writes each as a single number or as first-last, and leaves out stages with
// no match.
std::string placesOf(const LevelPlaces& p)
{
    std::string out;
    for (int stage = p.first; stage <= p.last; ++stage) {
        const WaveCase c = stored(stage);
        if (p.only != 0 && static_cast<int>(c.size()) != p.only) {
            continue;
        }
        std::string records;
        int runStart = -1;
        // It must not start at -1: record 0 would then look like the next record of a run,
        // runStart would stay at -1 and flush would drop the run.
        int previous = -2;
        const auto flush = [&]() {
            // Before the first match there is no run to write. A run of one record is written as
            // its number alone, as in 251:12.
            if (runStart >= 0) {
                records += (records.empty() ? "" : ",") + std::to_string(runStart) +
                           (previous > runStart ? "-" + std::to_string(previous) : "");
            }
        };
        for (int i = p.recordFirst; i <= p.recordLast && i < static_cast<int>(c.size()); ++i) {
            const int level = c[static_cast<std::size_t>(i)].level;
            if (level < p.levelMin || level > p.levelMax) {
                continue;
            }
            // A gap closes the run so far and opens a new one. For stage 269 record 25 follows 15,
            // so 9-15 is written here and 25-31 by the flush after the loop.
            if (i != previous + 1) {
                flush();
                runStart = i;
            }
            previous = i;
        }
        flush();
        if (!records.empty()) {
            out += (out.empty() ? "" : " ") + std::to_string(stage) + ":" + records;
        }
    }
    return out;
}

TEST(StoredWaves180Data, LevelsStandWhereStated)
{
    for (const LevelPlaces& p : kLevelPlaces) {
        EXPECT_EQ(placesOf(p), p.places) << "stages " << p.first << ".." << p.last << ", records " << p.recordFirst
                                         << ".." << p.recordLast << ", levels " << p.levelMin << ".." << p.levelMax;
    }
}

// --- repeats --------------------------------------------------------------------

// The fields in which two cases differ, as "fall 14; level 31" (records listed
// in full) or "records" when their sizes differ; "" when identical.
std::string differences(int a, int b, bool withRecords)
{
    const WaveCase x = stored(a);
    const WaveCase y = stored(b);
    // Cases of 16 and 32 records are not compared further; the word records stands for the whole
    // difference.
    if (x.size() != y.size()) {
        return "records";
    }
    std::string out;
    const char* names[] = {"fall", "period", "x", "level"};
    for (int f = 0; f < 4; ++f) {
        std::string records;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Floats are compared exactly, which works because both cases hold stored constants.
            // entry is left out, being just the position.
            const bool same = f == 0   ? x[i].fallTime == y[i].fallTime
                              : f == 1 ? x[i].period == y[i].period
                              : f == 2 ? x[i].x == y[i].x
                                       : x[i].level == y[i].level;
            if (!same) {
                records += (records.empty() ? "" : ",") + std::to_string(i);
            }
        }
        if (!records.empty()) {
            // Fields appear in the order fall, period, x, level. Stages 350 and 359 give fall
            // 14,15 with records and just fall without them.
            out += (out.empty() ? "" : "; ") + std::string(names[f]) + (withRecords ? " " + records : "");
        }
    }
    return out;
}

struct Likeness {
    int a, b;
    const char* differ; //!< "" identical; fields only ("level"); or fields with records ("fall 14")
};

// Groups of equal cases are listed against one member: 214 to 218 each equal 213, so they also
// equal one another.
const Likeness kLikeness[] = {
    {181, 182, ""},        {181, 183, "level 31"},  {189, 190, "level"},     {186, 203, "fall 14"},
    {213, 214, ""},        {213, 215, ""},          {213, 216, ""},          {213, 217, ""},
    {213, 218, ""},        {240, 241, ""},          {240, 242, ""},          {240, 243, ""},
    {240, 244, ""},        {240, 245, ""},          {240, 246, ""},          {271, 272, ""},
    {271, 273, ""},        {286, 292, ""},          {286, 295, "level"},     {302, 304, ""},
    {317, 324, ""},        {330, 331, ""},          {330, 332, ""},          {330, 333, ""},
    {330, 334, ""},        {330, 335, ""},          {330, 336, ""},          {330, 337, ""},
    {350, 356, ""},        {352, 358, ""},          {350, 359, "fall 14,15"}, {360, 361, ""},
    {360, 362, ""},        {360, 363, ""},          {385, 389, ""},          {390, 391, ""},
    {390, 392, ""},        {390, 393, ""},          {390, 394, ""},          {390, 395, ""},
    {390, 396, ""},        {390, 397, ""},          {390, 398, ""},          {399, 400, ""},
    {399, 401, ""},        {407, 411, ""},          {408, 418, ""},          {420, 421, "level 25,26,27,28,29,30,31"},
    {420, 441, "level"},   {420, 442, "level"},     {420, 444, "level"},     {420, 449, "level"},
    {424, 433, "level"},   {424, 448, "level"},     {427, 434, "level"},     {429, 440, "level"},
    {429, 445, "level"},   {430, 431, "level"},     {430, 432, "level"},     {430, 447, "level"},
    {436, 438, "level"},   {436, 446, "level"},
};

TEST(StoredWaves180Data, RepeatedCasesDifferOnlyWhereStated)
{
    for (const Likeness& l : kLikeness) {
        // A digit in the expected text means that records are listed. An entry such as level
        // states just the field, so the actual text is then built without records too.
        const bool withRecords = std::string(l.differ).find_first_of("0123456789") != std::string::npos;
        EXPECT_EQ(differences(l.a, l.b, withRecords), l.differ) << l.a << " / " << l.b;
    }
    // The last table repeats no case.
    for (int a = 420; a <= 449; ++a) {
        // Starting at a + 1 takes each pair once. A pair with different sizes yields records,
        // which also counts as different.
        for (int b = a + 1; b <= 449; ++b) {
            EXPECT_NE(differences(a, b, false), "") << a << " / " << b;
        }
    }
}

TEST(StoredWaves180Data, HalvesGivenAsTheSameEqualTheirSources)
{
    // Maps each copy to the stage it repeats. Only the second half is compared, and levels are
    // left out: 189 and 190 share their times and x but differ in level, as kLikeness states.
    for (const auto& [copy, source] : std::map<int, int>{{190, 189}, {205, 200}, {311, 308}}) {
        const WaveCase x = stored(copy);
        const WaveCase y = stored(source);
        ASSERT_EQ(x.size(), 32u);
        ASSERT_EQ(y.size(), 32u);
        for (std::size_t i = 16; i < 32; ++i) {
            EXPECT_EQ(x[i].fallTime, y[i].fallTime) << copy << " record " << i;
            EXPECT_EQ(x[i].period, y[i].period) << copy << " record " << i;
            EXPECT_EQ(x[i].x, y[i].x) << copy << " record " << i;
        }
        // Although its times and x equal the source's, the copy's half must be marked Changed in
        // the composed form, not Catalogue or Own.
        EXPECT_EQ(composedCase(copy).halves[1].source, gen::HalfSource::Changed);
    }
}

// --- records quoted one by one ---------------------------------------------------

constexpr float kAny = -1.0f;
// Like kAny, -1 can mark a value as not checked because stored levels and x start at 0, and falls
// and periods at 1.0.
constexpr int kAnyLevel = -1;

// One expectation for a run of records: each record from first to last, both included, must hold
// the given values. An x or level of 0 is a real expectation; only -1 leaves a field unchecked.
struct Quoted {
    int stage;
    int first, last; //!< records
    float fall, period, x;
    int level;
};

const Quoted kQuoted[] = {
    // the block catalogue, through cases that use the blocks as they stand
    {180, 0, 0, 8.1f, 7.5f, 0, 0},
    {187, 21, 21, 7.4f, 46.3f, 280, 1},
    {188, 6, 6, 5.4f, 16.3f, 120, 0},
    {188, 21, 21, 7.4f, 30.3f, 345, 1},
    // initStageCreate7
    {180, 0, 15, kAny, kAny, 0, 0},
    {209, 0, 2, kAny, kAny, 0, 4},
    {209, 3, 11, kAny, kAny, 0, 3},
    {209, 12, 15, kAny, kAny, 0, 4},
    {189, 22, 22, 6.0f, 20.0f, 330, 0},
    {189, 28, 28, 6.0f, 35.2f, 210, 1},
    {189, 31, 31, 1.4f, 56.6f, 460, 0},
    {204, 21, 21, kAny, 26.3f, kAny, kAnyLevel},
    {204, 16, 16, kAny, 15.4f, kAny, 0},
    {204, 31, 31, kAny, 28.4f, kAny, 2},
    {207, 14, 15, kAny, kAny, kAny, 6},
    {185, 5, 5, 20.0f, 34.0f, 0, 4},
    {186, 14, 14, 1.4f, kAny, kAny, 0},
    {203, 14, 14, 1.0f, kAny, kAny, 0},
    {198, 12, 13, kAny, kAny, kAny, 5},
    {198, 14, 15, kAny, kAny, kAny, 1},
    {200, 10, 10, kAny, 26.2f, 180, 0},
    {200, 16, 19, 1.4f, kAny, kAny, 0},
    {206, 31, 31, 1.4f, kAny, kAny, 0},
    // initStageCreate8
    {210, 9, 9, 1.2f, 14.5f, 0, 0},
    {210, 11, 11, 1.2f, 16.0f, 0, 0},
    {210, 0, 15, kAny, kAny, kAny, 0},
    {211, 10, 10, 1.2f, 10.5f, 0, 0},
    {222, 0, 31, kAny, kAny, 270, 0},
    {222, 27, 27, kAny, 1.0f, 270, 0},
    {226, 31, 31, 1.4f, 56.6f, 460, 3},
    {224, 5, 10, kAny, kAny, kAny, 6},
    {239, 0, 2, kAny, kAny, kAny, 4},
    {239, 3, 6, kAny, kAny, kAny, 5},
    {239, 7, 15, kAny, kAny, kAny, 4},
    {228, 21, 21, kAny, 26.3f, 280, 0},
    {228, 23, 23, kAny, 46.8f, 280, 0},
    // initStageCreate9
    {247, 2, 2, kAny, 2.5f, 0, 0},
    {247, 5, 5, kAny, 2.0f, 0, 0},
    {247, 8, 8, kAny, 2.0f, 0, 0},
    {247, 11, 11, kAny, 2.0f, 0, 0},
    {247, 14, 14, kAny, 2.0f, 0, 0},
    {263, 15, 15, kAny, kAny, kAny, 9},
    {263, 0, 14, kAny, kAny, kAny, 4},
    {269, 31, 31, 2.4f, 6.6f, 405, 1},
    {248, 25, 31, kAny, kAny, kAny, 1},
    {249, 25, 31, kAny, kAny, kAny, 2},
    {250, 25, 31, kAny, kAny, kAny, 3},
    {264, 25, 31, kAny, kAny, kAny, 4},
    {264, 25, 25, 18.8f, 44.5f, 0, 4},
    {255, 0, 15, kAny, kAny, kAny, 2},
    {261, 0, 15, kAny, kAny, kAny, 4},
    // initStageCreate10
    {270, 15, 15, 5.0f, 4.0f, 0, 0},
    {285, 21, 21, kAny, 46.3f, 280, kAnyLevel},
    {299, 21, 21, kAny, 46.3f, 280, kAnyLevel},
    {290, 25, 26, kAny, 29.6f, kAny, kAnyLevel},
    {290, 27, 27, kAny, 19.8f, kAny, kAnyLevel},
    {290, 23, 23, 11.0f, kAny, kAny, 2},
    {290, 22, 22, 14.0f, kAny, kAny, 2},
    {290, 24, 24, 14.0f, kAny, kAny, 2},
    {279, 17, 17, 19.2f, kAny, kAny, 3},
    {279, 18, 18, 18.0f, kAny, kAny, 2},
    {279, 28, 28, 15.8f, 16.5f, kAny, 4},
    {279, 31, 31, kAny, 23.5f, kAny, 1},
    {284, 15, 15, 14.8f, kAny, kAny, 4},
    {287, 26, 26, 17.2f, kAny, kAny, 4},
    {287, 28, 28, 15.8f, kAny, kAny, 4},
    // initStageCreate11
    {300, 0, 0, 3.1f, 7.5f, 0, 0},
    {300, 15, 15, 2.8f, 3.5f, 0, 0},
    {329, 18, 18, 34.4f, 54.0f, 80, 4},
    {329, 31, 31, 24.4f, 36.6f, 405, 4},
    {329, 16, 16, kAny, 43.6f, kAny, kAnyLevel},
    {329, 17, 17, kAny, 43.8f, kAny, kAnyLevel},
    {329, 30, 30, kAny, 46.4f, kAny, kAnyLevel},
    {308, 31, 31, 54.8f, kAny, kAny, kAnyLevel},
    {311, 31, 31, 54.8f, kAny, kAny, kAnyLevel},
    {306, 30, 30, kAny, 59.0f, kAny, kAnyLevel},
    {313, 12, 12, 22.0f, kAny, 0, 4},
    {313, 13, 13, 22.2f, kAny, 0, 4},
    {320, 16, 31, 14.4f, kAny, kAny, 2},
    {318, 31, 31, kAny, 41.5f, kAny, kAnyLevel},
    // initStageCreate12
    {339, 27, 27, 26.4f, kAny, kAny, kAnyLevel},
    {339, 25, 25, 38.8f, kAny, kAny, kAnyLevel},
    {345, 5, 5, kAny, 2.0f, kAny, kAnyLevel},
    {345, 8, 8, kAny, 3.0f, kAny, kAnyLevel},
    {345, 11, 11, kAny, 2.0f, kAny, kAnyLevel},
    {345, 12, 12, kAny, 40.5f, kAny, 4},
    {359, 14, 14, 1.4f, kAny, kAny, 1},
    {359, 15, 15, 1.2f, kAny, kAny, 1},
    {350, 14, 14, 2.4f, kAny, kAny, 1},
    {350, 15, 15, 2.2f, kAny, kAny, 1},
    {348, 31, 31, 1.4f, kAny, kAny, 0},
    {355, 28, 28, 32.0f, kAny, kAny, 3},
    {355, 30, 30, 34.0f, kAny, kAny, 3},
    // initStageCreate13
    {367, 25, 25, 28.8f, 44.5f, kAny, 3},
    {367, 31, 31, 34.8f, 21.5f, kAny, 3},
    {368, 29, 29, 26.2f, kAny, kAny, kAnyLevel},
    {368, 27, 27, 36.4f, kAny, kAny, kAnyLevel},
    {368, 28, 28, 35.8f, kAny, kAny, kAnyLevel},
    {368, 30, 30, 35.4f, kAny, kAny, kAnyLevel},
    {368, 31, 31, 34.8f, kAny, kAny, kAnyLevel},
    {370, 16, 31, 14.4f, kAny, kAny, 2},
    {370, 16, 16, kAny, 13.6f, 30, 2},
    {370, 31, 31, kAny, 16.6f, 405, 2},
    {385, 12, 12, 20.8f, 6.5f, kAny, 10},
    {385, 0, 11, kAny, kAny, kAny, 9},
    {385, 13, 15, kAny, kAny, kAny, 9},
    {366, 14, 14, 35.4f, 39.0f, 0, 4},
    {366, 15, 15, 24.8f, 33.5f, 0, 4},
    {379, 15, 15, 15.4f, kAny, kAny, 4},
    {386, 0, 15, kAny, kAny, kAny, 6},
    // initStageCreate14
    {399, 25, 25, 8.8f, 44.5f, kAny, 11},
    {399, 31, 31, 4.8f, 21.5f, kAny, 11},
    {399, 24, 24, 8.0f, 4.0f, kAny, 0},
    {404, 22, 22, 24.0f, kAny, 330, 4},
    {404, 23, 24, 34.0f, kAny, 330, 4},
    {404, 31, 31, 1.4f, kAny, kAny, 0},
    {406, 16, 16, 7.4f, 15.4f, kAny, 0},
    {406, 17, 17, 10.4f, 45.6f, kAny, 7},
    {406, 18, 31, 10.4f, kAny, kAny, 6},
    {406, 31, 31, kAny, 48.4f, kAny, 6},
    {409, 12, 12, kAny, 6.5f, kAny, 9},
    {419, 0, 15, kAny, kAny, kAny, 12},
    {408, 25, 31, kAny, kAny, kAny, 8},
    {410, 25, 31, kAny, kAny, kAny, 10},
    // initStageCreate15
    {424, 0, 11, kAny, kAny, kAny, 12},
    {424, 12, 12, kAny, kAny, kAny, 10},
    {424, 13, 15, kAny, kAny, kAny, 12},
    {420, 25, 31, kAny, kAny, kAny, 8},
    {421, 25, 31, kAny, kAny, kAny, 14},
    {423, 30, 30, 14.4f, kAny, kAny, kAnyLevel},
    {423, 25, 25, 8.8f, 8.5f, kAny, kAnyLevel},
    {423, 26, 26, 17.2f, kAny, kAny, kAnyLevel},
    {423, 31, 31, 14.8f, 17.5f, kAny, kAnyLevel},
    {435, 19, 30, 14.0f, kAny, kAny, kAnyLevel},
    {435, 28, 28, kAny, 35.2f, kAny, kAnyLevel},
    {435, 29, 29, kAny, 35.4f, kAny, kAnyLevel},
    {435, 30, 30, kAny, 35.6f, kAny, kAnyLevel},
    {442, 31, 31, kAny, kAny, kAny, 31},
    {442, 25, 30, kAny, kAny, kAny, 21},
    {448, 0, 15, kAny, kAny, kAny, 29},
    {449, 15, 24, kAny, kAny, kAny, 10},
    {449, 25, 31, kAny, kAny, kAny, 41},
    {426, 0, 16, kAny, kAny, kAny, 4},
    {426, 17, 31, kAny, kAny, 280, 12},
    {438, 17, 31, kAny, kAny, kAny, 20},
};

TEST(StoredWaves180Data, QuotedRecordsHoldTheirValues)
{
    for (const Quoted& q : kQuoted) {
        const WaveCase c = stored(q.stage);
        ASSERT_LE(q.last, static_cast<int>(c.size()) - 1) << q.stage;
        for (int i = q.first; i <= q.last; ++i) {
            SCOPED_TRACE("stageIndex " + std::to_string(q.stage) + " record " + std::to_string(i));
            const WaveTableRecord& r = c[static_cast<std::size_t>(i)];
            if (q.fall != kAny) {
                EXPECT_EQ(r.fallTime, q.fall);
            }
            if (q.period != kAny) {
                EXPECT_EQ(r.period, q.period);
            }
            if (q.x != kAny) {
                EXPECT_EQ(r.x, q.x);
            }
            if (q.level != kAnyLevel) {
                EXPECT_EQ(r.level, q.level);
            }
        }
    }
    // Runs quoted as a rule: the periods of 329 (records 16..30, one off) and of 370.
    for (int i = 16; i <= 30; ++i) {
        // Record i of 329 is 43.6 + 0.2 * (i - 16), so record 30 is 46.4. Record 18 breaks the
        // rule with 54.0, which kQuoted checks.
        if (i != 18) {
            EXPECT_EQ(stored(329)[static_cast<std::size_t>(i)].period,
                      std::strtof(decimal(436 + 2 * (i - 16)).c_str(), nullptr))
                << i;
        }
        EXPECT_EQ(stored(370)[static_cast<std::size_t>(i)].period,
                  std::strtof(decimal(136 + 2 * (i - 16)).c_str(), nullptr))
            << i;
        // x rises by 25 from 30: record 30 stands at 30 + 25 * 14 = 380, and kQuoted holds the 405
        // of record 31.
        EXPECT_EQ(stored(370)[static_cast<std::size_t>(i)].x, static_cast<float>(30 + 25 * (i - 16))) << i;
    }
    // Levels quoted record by record.
    const std::map<int, std::vector<int>> kLevelLists = {
        {449, {20, 30, 20, 30, 20, 30, 20, 30, 20, 30, 20, 30, 30, 20, 20}},
        {371, {2, 2, 2, 4, 4, 4, 5, 5, 5, 6, 6, 6, 8, 8, 8, 0}},
        {427, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 9, 8, 7, 6, 5}},
    };
    for (const auto& [stage, levels] : kLevelLists) {
        // The list length sets how far the check goes. For 449 it covers records 0 to 14; kQuoted
        // has the levels from 15 on.
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(stored(stage)[i].level, levels[i]) << stage << " record " << i;
        }
    }
}

TEST(StoredWaves180Data, ChangedRecordsFallFastAndComeLater)
{
    // 210..212 change two to four records of block Q: falls of 1.0 to 1.8 s and
    // periods 5 or 10 s longer than the block's.
    const WaveCase q = stored(213);
    for (int stage = 210; stage <= 212; ++stage) {
        int changed = 0;
        const WaveCase c = stored(stage);
        // The first 16 records are compared, with stage 213 taken as block Q. A record counts as
        // changed when its fall or its period differs; x and level are not looked at.
        for (std::size_t i = 0; i < 16; ++i) {
            if (c[i].fallTime == q[i].fallTime && c[i].period == q[i].period) {
                continue;
            }
            ++changed;
            EXPECT_GE(c[i].fallTime, 1.0f) << stage << " " << i;
            EXPECT_LE(c[i].fallTime, 1.8f) << stage << " " << i;
            // The difference is compared exactly with 5 and 10. That holds for periods ending in
            // .0 or .5, such as the 14.5 and 16.0 of stage 210, which a float stores without
            // rounding.
            const float longer = c[i].period - q[i].period;
            EXPECT_TRUE(longer == 5.0f || longer == 10.0f) << stage << " " << i << " " << longer;
        }
        EXPECT_GE(changed, 2) << stage;
        EXPECT_LE(changed, 4) << stage;
    }
    // From 279 on, 12 of the 21 cases of initStageCreate10 reach level 4.
    int reaching = 0;
    for (int stage = 279; stage <= 299; ++stage) {
        const WaveCase c = stored(stage);
        // any_of counts a case once, however many of its records have level 4.
        reaching += std::any_of(c.begin(), c.end(), [](const WaveTableRecord& r) { return r.level == 4; }) ? 1 : 0;
    }
    EXPECT_EQ(reaching, 12);
}

} // namespace
