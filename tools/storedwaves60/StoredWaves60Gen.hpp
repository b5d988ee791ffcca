#pragma once
// Generator of the stored wave tables of stageIndex 60..179, shared by the
// storedwaves60 tool (which writes src/battle/waves/StoredWaves60Data.cpp) and
// by the test that regenerates that file and compares it byte for byte.
//
// What is authored and what is drawn
// ----------------------------------
// The block layout of every stage, the base random group, the fixed block
// patterns (side columns, sweeps, short triples), stageIndex 89 and 137 and the
// level plans of the stages that repeat another stage's values are constants
// below. The seed picks the rest inside the limits of each block: the tiers and
// variants of the random groups, the free falls and periods of the columns,
// sweeps and placed groups, the placed x values and the levels of every other
// stage. A few counts over all 120 stages are targets the generator meets by
// construction: the number of distinct falls and x values, the level histogram
// and the level sum of every ten stage indices.
//
// Determinism: times are held in tenths of a second and x in half points, all
// as ints; std::mt19937 is fully specified by the standard, and every choice
// takes one 32-bit output by hand (no std:: distributions or std::shuffle, whose
// results differ between standard libraries). The same seed gives the same file
// everywhere.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace storedwaves60 {

inline constexpr std::uint32_t kSeed = 60179; //!< the seed the committed file was made with
inline constexpr int kFirst = 60;             //!< first stageIndex
inline constexpr int kStages = 120;           //!< stageIndex 60..179
inline constexpr const char* kOutput = "src/battle/waves/StoredWaves60Data.cpp";

// Targets over all 120 stages.
inline constexpr int kDistinctFalls = 113;
inline constexpr int kDistinctX = 71;                                           //!< besides 0
inline constexpr std::array<int, 6> kLevelCounts = {1966, 313, 305, 153, 123, 20}; //!< records per level 0..5
/// Level sum of stageIndex 60-69, 70-79, ..., 170-179.
inline constexpr std::array<int, 12> kDecadeLevelSums = {9, 105, 276, 96, 146, 255, 223, 160, 304, 21, 87, 292};

enum class Block { Random, Centre, Side, Column230, Sweep25, Sweep15, Triples, Placed, RandomPlaced };

/// One record; times in tenths of a second, x in half points.
struct Record {
    int fall = 0;
    int period = 0;
    int x2 = 0;
    int level = 0;
};

struct Stage {
    std::vector<Block> blocks;   //!< one per 16 records
    std::vector<Record> records; //!< 16 or 32
    int sameAs = -1;             //!< stageIndex whose records these are, or -1
};

using Tables = std::array<Stage, kStages>;

// ---------------------------------------------------------------------------
// Layout

inline bool hasTwoBlocks(int s)
{
    static const std::set<int> kTwo = {68,  72,  77,  78,  79,  81,  85,  86,  87,  88,  94,  98,  99,  100, 102,
                                       104, 106, 107, 108, 111, 114, 115, 116, 117, 118, 122, 123, 124, 125, 126,
                                       128, 129, 130, 132, 134, 135, 136, 137, 138, 140, 142, 143, 144, 145, 147,
                                       148, 158, 159, 161, 162, 164, 165, 167, 169, 171, 173, 174, 176, 177, 178};
    return kTwo.count(s) != 0;
}

inline std::vector<Block> layout(int s)
{
    const auto in = [s](std::initializer_list<int> list) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    if (in({72, 87, 102, 117, 132, 147, 162, 177})) {
        return {Block::Centre, Block::Centre};
    }
    if (in({79, 99, 106, 114, 129, 135, 138, 142, 164, 173, 178})) {
        return {Block::Side, Block::Side};
    }
    if (s == 68) {
        return {Block::Random, Block::Column230};
    }
    if (in({64, 74, 96, 131, 139, 146})) {
        return {Block::Sweep25};
    }
    if (in({123, 167})) {
        return {Block::Sweep25, Block::Sweep25};
    }
    if (in({78, 94, 100, 107, 115, 125, 128, 136, 143, 165, 169})) {
        return {Block::Sweep15, Block::Sweep15};
    }
    if (in({76, 95, 166, 168})) {
        return {Block::Triples};
    }
    if (in({108, 124, 137, 140})) {
        return {Block::Triples, Block::Triples};
    }
    if (in({73, 84})) {
        return {Block::Placed};
    }
    if (s == 92) {
        return {Block::RandomPlaced};
    }
    if (hasTwoBlocks(s)) {
        return {Block::Random, Block::Random};
    }
    return {Block::Random};
}

inline const char* blockName(Block b)
{
    switch (b) {
    case Block::Random: return "random group";
    case Block::Centre: return "centre column";
    case Block::Side: return "side column";
    case Block::Column230: return "column at 230";
    case Block::Sweep25: return "sweep of 25";
    case Block::Sweep15: return "sweep of 15";
    case Block::Triples: return "short triples";
    case Block::Placed: return "placed group";
    case Block::RandomPlaced: return "random group with two placed records";
    }
    return "";
}

// ---------------------------------------------------------------------------
// Authored values

inline constexpr std::array<int, 16> kBaseFall = {41, 42, 40, 51, 52, 50, 51, 52, 50, 58, 52, 44, 48, 42, 44, 58};
inline constexpr std::array<int, 16> kBasePeriod = {75, 85, 65, 65, 55, 40, 65, 55, 40, 45, 55, 60, 65, 55, 40, 35};
/// The first six periods of the slow groups.
inline constexpr std::array<int, 6> kSlowPeriod = {375, 385, 365, 365, 255, 340};

/// The sixteen (fall, period) pairs of the last stage of each operation.
inline constexpr std::array<int, 16> kLastFall = {241, 242, 240, 201, 202, 200, 201, 202,
                                                  200, 208, 202, 204, 208, 202, 204, 180};
inline constexpr std::array<int, 16> kLastPeriod = {375, 385, 365, 365, 255, 340, 365, 255,
                                                    240, 245, 255, 160, 65,  355, 240, 400};

inline constexpr std::array<int, 16> kSideFall = {64, 64, 54, 54, 54, 44, 64, 64, 74, 64, 64, 74, 64, 64, 64, 64};
inline constexpr std::array<int, 16> kSidePeriod = {16, 20, 26, 32, 38, 44, 40, 46, 52, 58, 64, 70, 76, 62, 68, 74};

inline constexpr std::array<int, 16> kTriplesPeriod = {36, 38, 40, 88, 80, 82, 100, 102,
                                                       104, 96, 96, 98, 352, 354, 356, 566};
inline constexpr std::array<int, 6> kTriplesX = {30, 180, 330, 430, 210, 460}; //!< five groups, then record 15

/// stageIndex 137 records 16-31 as authored: fall, period, x, level.
inline constexpr std::array<std::array<int, 4>, 16> k137Second = {{
    {50, 136, 80, 1},  {50, 138, 80, 1},  {50, 140, 80, 1},  {40, 88, 130, 0},
    {40, 180, 130, 0}, {40, 182, 130, 0}, {140, 140, 330, 2}, {140, 142, 330, 2},
    {140, 134, 330, 2}, {140, 96, 430, 1}, {140, 96, 430, 1}, {140, 98, 430, 1},
    {140, 352, 210, 0}, {140, 354, 210, 0}, {140, 356, 210, 0}, {114, 566, 460, 5},
}};
inline constexpr std::array<int, 16> k137FirstLevels = {1, 1, 1, 0, 0, 0, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0};

/// Stages whose tables repeat another stage's: {copy, source}.
inline constexpr std::array<std::array<int, 2>, 10> kCopies = {{
    {150, 93}, {151, 93}, {152, 93}, {153, 93}, {154, 93}, {155, 93}, {156, 93}, {157, 93}, {160, 103}, {133, 113},
}};

/// Level plans of the stages whose levels are authored (16 records each).
struct LevelPlan {
    int stage;
    std::array<int, 16> levels;
};
inline constexpr std::array<LevelPlan, 13> kLevelPlans = {{
    {60, {}},
    {61, {}},
    {62, {}},
    {63, {}},
    {89, {5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {119, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {149, {5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 1}},
    {179, {4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {141, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {170, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {175, {4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3}},
    {93, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {103, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
}};
/// stageIndex 113 is planned apart: it also fills 133.
inline constexpr std::array<int, 16> k113Levels = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2};

// ---------------------------------------------------------------------------
// The generator

/// How the whole seconds of a random group's falls are chosen, counted over
/// records 0-11: 4-5, 6-9 (not only 7-8), 7-8, 20-24, or a mix of pieces.
enum class Tier { T45, T69, T78, T2024, Mixed };

/// The first six periods of a random group: the base ones, the slow ones, or a
/// late group's.
enum class Opening { Base, Slow, Late };

struct GroupPlan {
    int stage = 0;
    int block = 0;
    Tier tier = Tier::Mixed;
    Opening opening = Opening::Base;
    int tenthChanges = 0;    //!< records whose tenths digit leaves the base group's
    bool allSlow = false;    //!< a mixed group that falls for 15 s or more in every record
    bool reachesOne = false; //!< a mixed group that holds the shortest fall, 1.0 s
    bool fixed = false;      //!< values set elsewhere (stageIndex 60-63 and the last-stage pairs)
};

class Generator {
public:
    explicit Generator(std::uint32_t seed) : m_random(seed) {}

    Tables run()
    {
        for (int i = 0; i < kStages; ++i) {
            Stage& st = m_tables[static_cast<std::size_t>(i)];
            st.blocks = layout(kFirst + i);
            st.records.assign(st.blocks.size() * 16, Record{});
        }
        planRandomGroups();
        for (const GroupPlan& plan : m_groups) {
            buildRandomGroup(plan);
        }
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            buildFixedBlocks(s);
        }
        build137();
        buildFreeBlocks();
        placeX();
        fillFreeFalls();
        planLevels();
        copyStages();
        solveLevels();
        return m_tables;
    }

private:
    // --- random numbers -----------------------------------------------------

    /// 0..n-1 from one 32-bit output (multiply-shift; the tiny bias does not matter here).
    int below(int n)
    {
        const std::uint64_t v = static_cast<std::uint32_t>(m_random());
        return static_cast<int>((v * static_cast<std::uint64_t>(n)) >> 32);
    }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <typename T>
    void shuffle(std::vector<T>& v)
    {
        for (std::size_t i = v.size(); i > 1; --i) {
            const std::size_t j = static_cast<std::size_t>(below(static_cast<int>(i)));
            std::swap(v[i - 1], v[j]);
        }
    }

    Stage& stage(int s) { return m_tables[static_cast<std::size_t>(s - kFirst)]; }
    Record& rec(int s, int r) { return stage(s).records[static_cast<std::size_t>(r)]; }

    static void fail(const std::string& what) { throw std::runtime_error("storedwaves60: " + what); }

    static bool isCopy(int s)
    {
        for (const auto& c : kCopies) {
            if (c[0] == s) {
                return true;
            }
        }
        return false;
    }

    // --- random groups ------------------------------------------------------

    void planRandomGroups()
    {
        std::vector<GroupPlan> open; // groups whose tier the seed picks
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            if (isCopy(s)) {
                continue;
            }
            const std::vector<Block>& blocks = stage(s).blocks;
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                if (blocks[b] != Block::Random) {
                    continue;
                }
                GroupPlan g;
                g.stage = s;
                g.block = static_cast<int>(b);
                g.opening = b == 0 ? Opening::Base : Opening::Late;
                const auto set = [&](Tier t) {
                    g.tier = t;
                    m_groups.push_back(g);
                };
                // Placed by hand: the base group (60-63), the last-stage pairs,
                // the sources of the repeated stages, three more slow openings
                // and two slow late groups (the 20-24 tier's twelve), the slowest
                // group, the group with the 1.0 s fall and the four groups that
                // drop the base tenths. The seed deals the other tiers.
                if (s >= 60 && s <= 63) {
                    g.fixed = true;
                    set(Tier::T45);
                } else if (s == 89 || s == 119 || s == 149 || s == 179 || s == 141 || s == 170 || s == 175) {
                    g.fixed = true;
                    g.opening = Opening::Slow;
                    set(Tier::T2024);
                } else if (s == 93 || s == 113) {
                    set(Tier::T69);
                } else if (s == 103) {
                    set(Tier::T78);
                } else if (b == 0 && (s == 85 || s == 116 || s == 144)) {
                    g.opening = Opening::Slow;
                    set(Tier::T2024);
                } else if (b == 1 && (s == 86 || s == 145)) {
                    set(Tier::T2024);
                } else if (b == 1 && s == 174) {
                    g.allSlow = true;
                    set(Tier::Mixed);
                } else if (b == 0 && s == 122) {
                    g.reachesOne = true;
                    set(Tier::Mixed);
                } else if (b == 1 && (s == 98 || s == 126 || s == 158 || s == 171)) {
                    g.tenthChanges = 2 + below(4);
                    set(Tier::Mixed);
                } else {
                    open.push_back(g);
                }
            }
        }
        // The copies count as groups of their own: nine of 93's tier, two of
        // 103's and two of 113's.
        const auto counted = [&](Tier t) {
            int n = 0;
            for (const GroupPlan& g : m_groups) {
                const int weight = g.stage == 93 ? 9 : (g.stage == 103 || g.stage == 113) ? 2 : 1;
                n += g.tier == t ? weight : 0;
            }
            return n;
        };
        std::vector<Tier> tiers;
        const std::pair<Tier, int> kTierCounts[] = {
            {Tier::T45, 10}, {Tier::T69, 32}, {Tier::T78, 15}, {Tier::T2024, 12}, {Tier::Mixed, 25}};
        for (const auto& [tier, total] : kTierCounts) {
            for (int n = counted(tier); n < total; ++n) {
                tiers.push_back(tier);
            }
        }
        if (tiers.size() != open.size()) {
            fail("random-group tiers do not add up");
        }
        shuffle(tiers);
        for (std::size_t i = 0; i < open.size(); ++i) {
            open[i].tier = tiers[i];
            // About one group in four moves a single tenths digit.
            open[i].tenthChanges = chance(25) ? 1 : 0;
            m_groups.push_back(open[i]);
        }
        // One early group reaches down to a 2.0 s period.
        m_twoSecondGroup = -1;
        for (std::size_t i = 0; i < m_groups.size(); ++i) {
            const GroupPlan& g = m_groups[i];
            if (!g.fixed && g.opening == Opening::Base && g.stage >= 65 && m_twoSecondGroup < 0) {
                m_twoSecondGroup = static_cast<int>(i);
            }
        }
    }

    void buildRandomGroup(const GroupPlan& g)
    {
        const int first = g.block * 16;
        const auto at = [&](int i) -> Record& { return rec(g.stage, first + i); };
        if (g.stage >= 60 && g.stage <= 63) {
            static constexpr int kChanged[4][8] = {{640, 645, 655, 660, 665, 655, 640, 635},
                                                   {460, 465, 455, 640, 635},
                                                   {365, 355, 340, 635},
                                                   {465, 455, 440, 645}};
            static constexpr int kCount[4] = {8, 5, 4, 4};
            const int k = g.stage - 60;
            for (int i = 0; i < 16; ++i) {
                at(i).fall = kBaseFall[static_cast<std::size_t>(i)];
                at(i).period = kBasePeriod[static_cast<std::size_t>(i)];
            }
            for (int j = 0; j < kCount[k]; ++j) {
                at(16 - kCount[k] + j).period = kChanged[k][j];
            }
            return;
        }
        if (g.fixed) { // the last-stage pairs
            for (int i = 0; i < 16; ++i) {
                at(i).fall = kLastFall[static_cast<std::size_t>(i)];
                at(i).period = kLastPeriod[static_cast<std::size_t>(i)];
            }
            return;
        }

        // Whole seconds by tier.
        std::array<int, 16> whole{};
        switch (g.tier) {
        case Tier::T45:
            for (int& w : whole) {
                w = between(4, 5);
            }
            break;
        case Tier::T69: {
            for (int& w : whole) {
                w = between(6, 9);
            }
            bool edge = false;
            for (int i = 0; i < 12; ++i) {
                edge = edge || whole[static_cast<std::size_t>(i)] == 6 || whole[static_cast<std::size_t>(i)] == 9;
            }
            if (!edge) {
                whole[static_cast<std::size_t>(below(12))] = chance(50) ? 6 : 9;
            }
            break;
        }
        case Tier::T78:
            for (int& w : whole) {
                w = between(7, 8);
            }
            break;
        case Tier::T2024:
            for (int& w : whole) {
                w = between(20, 24);
            }
            break;
        case Tier::Mixed: {
            // Pieces of whole seconds; a group draws from two of them. Each piece
            // holds a few seconds only, which keeps the count of distinct falls low.
            static const std::vector<std::vector<int>> kPieces = {
                {2, 3}, {4, 5}, {6, 7, 8, 9}, {12, 14}, {28, 33, 37}, {16, 18}};
            int a = 0;
            int b = 0;
            if (g.allSlow) {
                a = 5;
                b = 4;
            } else if (g.reachesOne) {
                a = 0;
                b = 2;
            } else {
                a = below(5);
                do {
                    b = below(5);
                } while (b == a);
            }
            const auto draw = [&](int p) {
                const std::vector<int>& wholes = kPieces[static_cast<std::size_t>(p)];
                return wholes[static_cast<std::size_t>(below(static_cast<int>(wholes.size())))];
            };
            std::array<int, 16> piece{};
            for (int& p : piece) {
                p = chance(50) ? a : b;
            }
            if (g.reachesOne) {
                piece[2] = a; // 1.0 s below
            }
            if (g.allSlow) {
                piece[1] = b; // 37.2 s below
            }
            // Records 0-11 use both pieces, so the group fits no single tier.
            const auto used = [&](int p) {
                return std::find(piece.begin(), piece.begin() + 12, p) != piece.begin() + 12;
            };
            if (!used(a)) {
                piece[0] = a;
            }
            if (!used(b)) {
                piece[g.reachesOne ? 1 : 3] = b;
            }
            for (int i = 0; i < 16; ++i) {
                whole[static_cast<std::size_t>(i)] = draw(piece[static_cast<std::size_t>(i)]);
            }
            if (g.reachesOne) {
                whole[2] = 1; // record 2 keeps the base tenths 0
            }
            if (g.allSlow) {
                whole[1] = 37; // record 1 keeps the base tenths 2
            }
            break;
        }
        }
        for (int i = 0; i < 16; ++i) {
            at(i).fall = whole[static_cast<std::size_t>(i)] * 10 + kBaseFall[static_cast<std::size_t>(i)] % 10;
        }
        // Tenths digits moved away from the base group's.
        static constexpr int kTenths[] = {0, 1, 2, 4, 8};
        std::vector<int> order(16);
        for (int i = 0; i < 16; ++i) {
            order[static_cast<std::size_t>(i)] = i;
        }
        shuffle(order);
        for (int c = 0; c < g.tenthChanges; ++c) {
            Record& r = at(order[static_cast<std::size_t>(c)]);
            int t = r.fall % 10;
            while (t == r.fall % 10) {
                t = kTenths[below(5)];
            }
            r.fall = r.fall / 10 * 10 + t;
        }
        for (int i = 0; i < 16; ++i) {
            if (at(i).fall > 372) { // nothing falls slower than 37.2 s
                at(i).fall -= 40;
            }
        }

        // Periods.
        switch (g.opening) {
        case Opening::Base: {
            for (int i = 0; i < 16; ++i) {
                int p = kBasePeriod[static_cast<std::size_t>(i)];
                if (i >= 6 && chance(40)) {
                    static constexpr int kDelta[] = {-10, -5, 5, 10};
                    p += kDelta[below(4)];
                }
                at(i).period = std::max(p, 25);
            }
            if (chance(25)) { // hold the last records back for a second wave
                const int held = between(1, 3);
                const int late = chance(50) ? 300 : 400;
                for (int i = 16 - held; i < 16; ++i) {
                    at(i).period += late;
                }
            }
            break;
        }
        case Opening::Slow:
            for (int i = 0; i < 16; ++i) {
                at(i).period = i < 6 ? kSlowPeriod[static_cast<std::size_t>(i)]
                                     : kBasePeriod[static_cast<std::size_t>(i)] + 100 * between(1, 3);
            }
            break;
        case Opening::Late: {
            const int late = 300 + 50 * below(3);
            static constexpr int kJitter[] = {0, 0, 5, -5, 10};
            for (int i = 0; i < 16; ++i) {
                at(i).period = kBasePeriod[static_cast<std::size_t>(i)] + late + kJitter[below(5)];
            }
            break;
        }
        }
        if (m_twoSecondGroup >= 0 && &g == &m_groups[static_cast<std::size_t>(m_twoSecondGroup)]) {
            at(15).period = 20;
        }
    }

    // --- blocks fixed by their pattern -------------------------------------

    void buildFixedBlocks(int s)
    {
        const std::vector<Block>& blocks = stage(s).blocks;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const int first = static_cast<int>(b) * 16;
            switch (blocks[b]) {
            case Block::Side:
                for (int k = 0; k < 16; ++k) {
                    Record& r = rec(s, first + k);
                    r.x2 = b == 0 ? 360 : 560;
                    if (b == 0) {
                        r.fall = kSideFall[static_cast<std::size_t>(k)];
                        // 129 runs the first column backwards.
                        r.period = kSidePeriod[static_cast<std::size_t>(s == 129 ? 15 - k : k)];
                    } else {
                        const bool slow = s == 135;
                        r.fall = k < 10 ? (slow ? 174 : 74) : (slow ? 164 : 64);
                        // One record alone, then 45.6 .. 48.4 s.
                        r.period = k == 0 ? between(120, 200) : 456 + 2 * (k - 1);
                    }
                }
                break;
            case Block::Sweep25:
                for (int k = 0; k < 16; ++k) {
                    Record& r = rec(s, first + k);
                    r.x2 = 2 * (30 + 25 * k);
                    if (b == 0) {
                        r.fall = 44;
                        r.period = 36 + 2 * k;
                    } else if (s == 123) {
                        r.fall = 144;
                        r.period = 136 + 2 * k;
                    } else {
                        r.fall = 74;
                        r.period = 46 + 2 * k;
                    }
                }
                if (s == 64) { // the same sweep with its periods mixed
                    std::vector<int> periods;
                    for (int k = 0; k < 16; ++k) {
                        periods.push_back(26 + 4 * k);
                    }
                    shuffle(periods);
                    for (int k = 0; k < 16; ++k) {
                        rec(s, k).period = periods[static_cast<std::size_t>(k)];
                    }
                }
                break;
            case Block::Triples:
                if (s == 137) {
                    break;
                }
                for (int k = 0; k < 16; ++k) {
                    Record& r = rec(s, first + k);
                    r.x2 = 2 * kTriplesX[static_cast<std::size_t>(k < 15 ? k / 3 : 5)];
                    if (b == 0) {
                        r.fall = k < 15 ? 40 : (s == 76 ? 10 : 14);
                        r.period = kTriplesPeriod[static_cast<std::size_t>(k)];
                        if (s == 108 && k >= 3 && k <= 5) {
                            r.period += 100;
                        }
                    }
                }
                break;
            default:
                break;
            }
        }
    }

    void build137()
    {
        for (int k = 0; k < 16; ++k) {
            Record& r = rec(137, k);
            r.x2 = 2 * kTriplesX[static_cast<std::size_t>(k < 15 ? k / 3 : 5)];
            r.fall = k < 15 ? 40 : 14;
            r.period = kTriplesPeriod[static_cast<std::size_t>(k)];
            r.level = k137FirstLevels[static_cast<std::size_t>(k)];
            const auto& second = k137Second[static_cast<std::size_t>(k)];
            Record& t = rec(137, 16 + k);
            t.fall = second[0];
            t.period = second[1];
            t.x2 = 2 * second[2];
            t.level = second[3];
        }
    }

    // --- blocks with free falls ----------------------------------------------

    /// Records that take one free fall between lo and hi (tenths).
    struct FallSlot {
        int stage;
        std::vector<int> records;
        int lo;
        int hi;
        int value = 0;
    };

    void freeFall(int s, std::vector<int> records, int lo, int hi, int forced = 0)
    {
        m_slots.push_back({s, std::move(records), lo, hi, forced});
    }

    void buildFreeBlocks()
    {
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            const std::vector<Block>& blocks = stage(s).blocks;
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                const int first = static_cast<int>(b) * 16;
                switch (blocks[b]) {
                case Block::Centre: buildCentre(s, first); break;
                case Block::Column230: buildColumn230(s, first); break;
                case Block::Sweep15:
                    if (b == 0) {
                        buildSweep15(s);
                    }
                    break;
                case Block::Triples:
                    if (b == 1 && s != 137) {
                        buildSecondTriples(s);
                    }
                    break;
                case Block::Placed: buildPlaced(s); break;
                case Block::RandomPlaced: buildRandomPlaced(s); break;
                default: break;
                }
            }
        }
    }

    void buildCentre(int s, int first)
    {
        // 177 is the slow column: every record falls for 15 s or more.
        const bool slow = s == 177;
        for (int k = 0; k < 16; ++k) {
            const int r = first + k;
            rec(s, r).x2 = 540;
            int forced = 0;
            if (s == 72 && r == 3) {
                forced = 34;
            } else if (s == 177 && r == 31) {
                forced = 348;
            }
            if (slow) {
                freeFall(s, {r}, 150, 348, forced);
            } else if (first == 16 && k >= 8) {
                freeFall(s, {r}, 100, 300, forced);
            } else {
                freeFall(s, {r}, 34, 149, forced);
            }
            rec(s, r).period = first == 16 && k >= 8 ? 300 + 5 * below(53) : 40 + 5 * below(37);
        }
        if (s == 102 && first == 0) {
            rec(s, 0).period = 10; // a stream down the middle
        }
        if (s == 147 && first == 16) {
            rec(s, 31).period = 560;
        }
    }

    void buildColumn230(int s, int first)
    {
        for (int k = 0; k < 16; ++k) {
            const int r = first + k;
            rec(s, r).x2 = 460;
            freeFall(s, {r}, 24, 334, k == 0 ? 24 : k == 15 ? 334 : 0);
            rec(s, r).period = k == 15 ? 184 : 54 + 8 * k;
        }
    }

    void buildSweep15(int s)
    {
        std::vector<int> left;
        std::vector<int> right;
        for (int k = 0; k < 16; ++k) {
            left.push_back(k);
            rec(s, k).x2 = 2 * (30 + 15 * k);
        }
        for (int k = 16; k < 30; ++k) {
            right.push_back(k);
            rec(s, k).x2 = 2 * (270 + 15 * (k - 16));
        }
        freeFall(s, left, 14, 149, s == 94 ? 14 : 0);
        freeFall(s, right, 14, 194, s == 143 ? 194 : 0);
        freeFall(s, {30}, 14, 99);
        freeFall(s, {31}, 14, 99);

        const int p0 = between(10, 40);
        const int p1 = between(10, 80);
        for (int k = 0; k < 16; ++k) {
            rec(s, k).period = p0 + 2 * k;
        }
        for (int k = 16; k < 30; ++k) {
            rec(s, k).period = p1 + 2 * (k - 16);
        }
        rec(s, 30).period = between(400, 466);
        rec(s, 31).period = s == 115 ? 466 : between(400, 466);
        if (s == 78) {
            rec(s, 21).period = 3; // a stream in the middle of the sweep
        }
    }

    void buildSecondTriples(int s)
    {
        for (int group = 0; group < 6; ++group) {
            std::vector<int> records;
            const int count = group < 5 ? 3 : 1;
            const int bump = group < 5 && chance(40) ? 100 : 0;
            for (int j = 0; j < count; ++j) {
                const int k = group * 3 + j;
                records.push_back(16 + k);
                rec(s, 16 + k).period = kTriplesPeriod[static_cast<std::size_t>(k)] + bump;
            }
            freeFall(s, records, 10, 140);
        }
    }

    void buildPlaced(int s)
    {
        for (int k = 0; k < 16; ++k) {
            int forced = 0;
            if (s == 73 && k == 4) {
                forced = 43;
            } else if (s == 84 && k == 9) {
                forced = 98;
            }
            freeFall(s, {k}, 43, 98, forced);
            rec(s, k).period = k < 12 ? between(36, 94) : between(400, 556);
        }
        if (s == 73) {
            rec(s, 0).period = 36;
        } else {
            rec(s, 15).period = 556;
        }
    }

    void buildRandomPlaced(int s)
    {
        for (int k = 0; k < 16; ++k) {
            int forced = 0;
            if (k == 14) {
                forced = 12;
            } else if (k == 13) {
                forced = 158;
            }
            freeFall(s, {k}, 12, 158, forced);
            rec(s, k).period = k == 12 || k == 13 ? 300 + 5 * below(27) : 40 + 5 * below(11);
        }
        rec(s, 12).period = 430;
        rec(s, 5).period = 40;
        rec(s, 14).x2 = 180;
        rec(s, 15).x2 = 800;
    }

    // --- x of the placed groups ---------------------------------------------

    void placeX()
    {
        std::set<int> used;
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            if (s == 73 || s == 84) {
                continue;
            }
            for (const Record& r : stage(s).records) {
                if (r.x2 != 0) {
                    used.insert(r.x2);
                }
            }
        }
        // 73: 87 to 460, the others new; 84: 34.5 to 487, as many new as the
        // count of distinct x asks, the rest taken over from 73.
        const auto fresh = [&](int lo, int hi) {
            for (;;) {
                int v = between(lo, hi);
                if (chance(50)) {
                    v |= 1; // a half point
                } else {
                    v &= ~1;
                }
                if (v >= lo && v <= hi && used.count(v) == 0) {
                    used.insert(v);
                    return v;
                }
            }
        };
        std::vector<int> xs73 = {174, 920};
        used.insert(174);
        used.insert(920);
        for (int k = 0; k < 14; ++k) {
            xs73.push_back(fresh(176, 918));
        }
        const int newFor84 = kDistinctX - static_cast<int>(used.size()) - 2;
        if (newFor84 < 0 || newFor84 > 14) {
            fail("the placed groups cannot make the count of distinct x");
        }
        std::vector<int> xs84 = {69, 974};
        used.insert(69);
        used.insert(974);
        for (int k = 0; k < newFor84; ++k) {
            xs84.push_back(fresh(70, 972));
        }
        std::vector<int> taken(xs73.begin() + 2, xs73.end());
        shuffle(taken);
        for (int k = newFor84; k < 14; ++k) {
            xs84.push_back(taken[static_cast<std::size_t>(k - newFor84)]);
        }
        // Both groups zig-zag across the field: lowest, highest, next lowest, ...
        for (const auto& [s, xs] : {std::pair<int, std::vector<int>*>{73, &xs73}, {84, &xs84}}) {
            std::sort(xs->begin(), xs->end());
            for (int k = 0; k < 16; ++k) {
                const int i = k % 2 == 0 ? k / 2 : 15 - k / 2;
                rec(s, k).x2 = (*xs)[static_cast<std::size_t>(i)];
            }
        }
    }

    // --- free falls -------------------------------------------------------------

    void fillFreeFalls()
    {
        std::set<int> falls;
        std::set<std::pair<int, int>> freeRecords;
        for (const FallSlot& slot : m_slots) {
            for (int r : slot.records) {
                freeRecords.insert({slot.stage, r});
            }
            if (slot.value != 0) {
                falls.insert(slot.value);
            }
        }
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            if (isCopy(s)) {
                continue;
            }
            const Stage& st = stage(s);
            for (std::size_t r = 0; r < st.records.size(); ++r) {
                if (freeRecords.count({s, static_cast<int>(r)}) == 0) {
                    falls.insert(st.records[r].fall);
                }
            }
        }
        const int need = kDistinctFalls - static_cast<int>(falls.size());
        if (need < 0) {
            fail("the fixed blocks already use " + std::to_string(falls.size()) + " distinct falls");
        }
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].value == 0) {
                open.push_back(i);
            }
        }
        shuffle(open);
        if (static_cast<int>(open.size()) < need) {
            fail("too few free falls");
        }
        // New values first, one slot each, then the rest from the values in use.
        for (int n = 0; n < need; ++n) {
            FallSlot& slot = m_slots[open[static_cast<std::size_t>(n)]];
            for (int tries = 0;; ++tries) {
                const int v = between(slot.lo, slot.hi);
                if (falls.count(v) == 0) {
                    slot.value = v;
                    falls.insert(v);
                    break;
                }
                if (tries > 10000) {
                    fail("no new fall left in a slot");
                }
            }
        }
        for (std::size_t n = static_cast<std::size_t>(need); n < open.size(); ++n) {
            FallSlot& slot = m_slots[open[n]];
            std::vector<int> inRange;
            for (int v : falls) {
                if (v >= slot.lo && v <= slot.hi) {
                    inRange.push_back(v);
                }
            }
            if (inRange.empty()) {
                fail("no fall in use fits a slot");
            }
            slot.value = inRange[static_cast<std::size_t>(below(static_cast<int>(inRange.size())))];
        }
        for (const FallSlot& slot : m_slots) {
            for (int r : slot.records) {
                rec(slot.stage, r).fall = slot.value;
            }
        }
    }

    // --- levels ---------------------------------------------------------------

    void copyStages()
    {
        for (const auto& c : kCopies) {
            stage(c[0]).records = stage(c[1]).records;
            stage(c[0]).sameAs = c[1];
        }
    }

    void planLevels()
    {
        for (const LevelPlan& plan : kLevelPlans) {
            for (int k = 0; k < 16; ++k) {
                rec(plan.stage, k).level = plan.levels[static_cast<std::size_t>(k)];
            }
            m_planned.insert(plan.stage);
        }
        for (int k = 0; k < 16; ++k) {
            rec(113, k).level = k113Levels[static_cast<std::size_t>(k)];
        }
        m_planned.insert(113);
        m_planned.insert(137);
        for (const auto& c : kCopies) {
            m_planned.insert(c[0]);
        }
    }

    void solveLevels()
    {
        // What the planned stages (copies included) already hold.
        std::array<int, 6> left = kLevelCounts;
        std::array<int, 12> want = kDecadeLevelSums;
        std::array<std::vector<Record*>, 12> free;
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            const std::size_t d = static_cast<std::size_t>((s - kFirst) / 10);
            for (Record& r : stage(s).records) {
                if (m_planned.count(s) != 0) {
                    --left[static_cast<std::size_t>(r.level)];
                    want[d] -= r.level;
                } else {
                    r.level = 0;
                    free[d].push_back(&r);
                }
            }
        }
        for (std::size_t d = 0; d < 12; ++d) {
            shuffle(free[d]);
        }
        // Highest levels first, each to the ten stage indices furthest below
        // their sum; then swap pairs until every sum is met.
        std::array<int, 12> sum{};
        std::array<std::size_t, 12> next{};
        for (int level = 5; level >= 1; --level) {
            for (int n = 0; n < left[static_cast<std::size_t>(level)]; ++n) {
                std::size_t best = 12;
                for (std::size_t d = 0; d < 12; ++d) {
                    if (next[d] < free[d].size() &&
                        (best == 12 || want[d] - sum[d] > want[best] - sum[best])) {
                        best = d;
                    }
                }
                if (best == 12) {
                    fail("more levels than free records");
                }
                free[best][next[best]++]->level = level;
                sum[best] += level;
            }
        }
        for (int round = 0; round < 100000; ++round) {
            std::size_t high = 12;
            std::size_t low = 12;
            for (std::size_t d = 0; d < 12; ++d) {
                if (sum[d] > want[d] && (high == 12 || sum[d] - want[d] > sum[high] - want[high])) {
                    high = d;
                }
                if (sum[d] < want[d] && (low == 12 || want[d] - sum[d] > want[low] - sum[low])) {
                    low = d;
                }
            }
            if (high == 12 && low == 12) {
                break;
            }
            if (high == 12 || low == 12) {
                fail("level sums cannot be met");
            }
            const int gap = std::min(sum[high] - want[high], want[low] - sum[low]);
            bool swapped = false;
            for (int diff = gap; diff >= 1 && !swapped; --diff) {
                for (Record* a : free[high]) {
                    for (Record* b : free[low]) {
                        if (a->level - b->level == diff) {
                            std::swap(a->level, b->level);
                            sum[high] -= diff;
                            sum[low] += diff;
                            swapped = true;
                            break;
                        }
                    }
                    if (swapped) {
                        break;
                    }
                }
            }
            if (!swapped) {
                fail("no level swap helps");
            }
        }
        for (int s = kFirst; s < kFirst + kStages; ++s) {
            sortLevels(s);
        }
        keepTablesApart(free);
    }

    /// Within a block the strongest enemies come last.
    void sortLevels(int s)
    {
        if (m_planned.count(s) != 0) {
            return;
        }
        std::vector<Record>& records = stage(s).records;
        for (std::size_t first = 0; first < records.size(); first += 16) {
            std::array<int, 16> levels{};
            for (std::size_t k = 0; k < 16; ++k) {
                levels[k] = records[first + k].level;
            }
            std::sort(levels.begin(), levels.end());
            for (std::size_t k = 0; k < 16; ++k) {
                records[first + k].level = levels[k];
            }
        }
    }

    static bool sameRecords(const Stage& a, const Stage& b)
    {
        return std::equal(a.records.begin(), a.records.end(), b.records.begin(), b.records.end(),
                          [](const Record& p, const Record& q) {
                              return p.fall == q.fall && p.period == q.period && p.x2 == q.x2 && p.level == q.level;
                          });
    }

    /// Stages of one pattern (the sweeps, triples and side columns) differ only
    /// in their levels; where two came out equal, one level moves to another
    /// stage of the same ten, which keeps every sum and count.
    void keepTablesApart(std::array<std::vector<Record*>, 12>& free)
    {
        for (int round = 0; round < 1000; ++round) {
            int twin = -1;
            for (int a = kFirst; a < kFirst + kStages && twin < 0; ++a) {
                for (int b = a + 1; b < kFirst + kStages; ++b) {
                    if (!isCopy(b) && m_planned.count(b) == 0 && sameRecords(stage(a), stage(b))) {
                        twin = b;
                        break;
                    }
                }
            }
            if (twin < 0) {
                return;
            }
            const std::size_t d = static_cast<std::size_t>((twin - kFirst) / 10);
            std::vector<Record>& mine = stage(twin).records;
            Record& r = mine[static_cast<std::size_t>(below(static_cast<int>(mine.size())))];
            bool moved = false;
            for (Record* other : free[d]) {
                if (other->level != r.level && (other < mine.data() || other >= mine.data() + mine.size())) {
                    std::swap(other->level, r.level);
                    moved = true;
                    break;
                }
            }
            if (!moved) {
                fail("equal tables cannot be told apart");
            }
            for (int s = kFirst + static_cast<int>(d) * 10; s < kFirst + static_cast<int>(d) * 10 + 10; ++s) {
                sortLevels(s);
            }
        }
        fail("equal tables keep coming back");
    }

    std::mt19937 m_random;
    Tables m_tables{};
    std::vector<GroupPlan> m_groups;
    int m_twoSecondGroup = -1;
    std::vector<FallSlot> m_slots;
    std::set<int> m_planned;
};

/// All 120 stages, stageIndex 60 first. Throws std::runtime_error when a
/// target cannot be met with this seed.
inline Tables generate(std::uint32_t seed) { return Generator(seed).run(); }

// ---------------------------------------------------------------------------
// Rendering

inline std::string commandLine(std::uint32_t seed)
{
    return "storedwaves60 --seed " + std::to_string(seed) + " --out " + kOutput;
}

/// A time in tenths as a float literal ("4.1f"), x in half points ("34.5f").
inline std::string tenths(int v) { return std::to_string(v / 10) + "." + std::to_string(v % 10) + "f"; }
inline std::string halves(int v) { return std::to_string(v / 2) + (v % 2 != 0 ? ".5f" : ".0f"); }

inline std::string blockComment(const Stage& st)
{
    std::string out;
    for (std::size_t b = 0; b < st.blocks.size(); ++b) {
        out += b == 0 ? "records 0-15: " : "; records 16-31: ";
        out += blockName(st.blocks[b]);
    }
    return out;
}

/// The whole generated source file.
inline std::string render(const Tables& tables, std::uint32_t seed)
{
    std::string out;
    out += "// Generated by tools/storedwaves60; do not edit by hand.\n";
    out += "// Command line (from the source root): " + commandLine(seed) + "\n";
    out += "// Seed " + std::to_string(seed) + ": std::mt19937, one 32-bit output per choice. The layouts, the\n";
    out += "// base random group, stageIndex 89 and 137 and the level plans of the repeated\n";
    out += "// stages are authored in the tool; the seed picks the other values within the\n";
    out += "// limits of each block.\n";
    out += "//\n";
    out += "// Stored wave tables of stageIndex 60..179. No battle mode plays them; they are\n";
    out += "// kept as wave data. Record i fills wave slot i, its kind from propertyList[i].\n";
    out += "// Columns: entry, fallTime (s), period (s), x (0 = a random column at each\n";
    out += "// spawn), level. Equal tables share one array.\n";
    out += "\n";
    out += "#include \"battle/waves/StoredWaves60Data.hpp\"\n";
    out += "\n";
    out += "#include <array>\n";
    out += "#include <cstdint>\n";
    out += "\n";
    out += "namespace waves {\n";
    out += "\n";
    out += "namespace {\n";
    char line[128];
    for (int i = 0; i < kStages; ++i) {
        const Stage& st = tables[static_cast<std::size_t>(i)];
        if (st.sameAs >= 0) {
            continue;
        }
        const int s = kFirst + i;
        out += "\n// stageIndex " + std::to_string(s) + ": " + std::to_string(st.records.size()) + " records; " +
               blockComment(st) + "\n";
        std::snprintf(line, sizeof line, "constexpr WaveTableRecord kStage%03d[] = {\n", s);
        out += line;
        for (std::size_t r = 0; r < st.records.size(); ++r) {
            const Record& rec = st.records[r];
            std::snprintf(line, sizeof line, "    {%2zu, %5s, %5s, %6s, %d},\n", r, tenths(rec.fall).c_str(),
                          tenths(rec.period).c_str(), halves(rec.x2).c_str(), rec.level);
            out += line;
        }
        out += "};\n";
    }
    out += "\n";
    out += "constexpr std::array<WaveCase, kStoredWaves60Count> kCases = {\n";
    for (int i = 0; i < kStages; ++i) {
        const Stage& st = tables[static_cast<std::size_t>(i)];
        const int s = kFirst + i;
        const int source = st.sameAs >= 0 ? st.sameAs : s;
        std::snprintf(line, sizeof line, "    WaveCase{kStage%03d},", source);
        out += line;
        if (st.sameAs >= 0) {
            out += " // " + std::to_string(s) + ": as " + std::to_string(st.sameAs);
        }
        out += "\n";
    }
    out += "};\n";
    out += "\n";
    out += "} // namespace\n";
    out += "\n";
    out += "WaveCase storedWaves60Case(int stageIndex)\n";
    out += "{\n";
    out += "    // One unsigned comparison for both ends, without an int overflow.\n";
    out += "    const std::uint32_t k =\n";
    out += "        static_cast<std::uint32_t>(stageIndex) - static_cast<std::uint32_t>(kStoredWaves60First);\n";
    out += "    if (k >= kCases.size()) {\n";
    out += "        return {};\n";
    out += "    }\n";
    out += "    return kCases[k];\n";
    out += "}\n";
    out += "\n";
    out += "} // namespace waves\n";
    return out;
}

} // namespace storedwaves60
