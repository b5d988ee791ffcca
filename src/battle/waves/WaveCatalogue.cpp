#include "battle/waves/WaveCatalogue.hpp"

#include "battle/waves/DefenceNomalData.hpp"

#include <cstddef>
#include <initializer_list>

// How the derived families are made
// ---------------------------------
// Defence Emergency is Defence Nomal one act further on, sped up: Emergency case
// s is made from Defence Nomal case s + 10. Attack Normal case a + 10 is made
// from the same base values as Emergency case a, and Attack act 0 from Defence
// Nomal act 0. A few cases are compositions of other cases or have values of
// their own, and a few records keep their base value unscaled. Every stored
// value is float(base) * float(factor), computed once here.

namespace waves {

namespace {

// A record before its family's factors are applied.
struct BaseRecord {
    WaveTableRecord value;   //!< base values (entry and level as the family stores them)
    bool fallAsIs = false;   //!< store the base fallTime unscaled
    bool periodAsIs = false; //!< store the base period unscaled
};

using BaseCase = std::vector<BaseRecord>;

// The column pairs made of 16 records at x 100 and 16 at x 400, each column
// with the periods 3.1 to 4.6 in steps of 0.1.
constexpr float kColumnPeriods[16] = {3.1f, 3.2f, 3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f,
                                      3.9f, 4.0f, 4.1f, 4.2f, 4.3f, 4.4f, 4.5f, 4.6f};

// Emergency stageIndex 4 has a triples layout of its own (entries set later).
constexpr WaveTableRecord kEmergencyStage4[32] = {
    {0, 4.0f, 3.6f, 60.0f, 0},   {0, 4.0f, 3.8f, 60.0f, 0},   {0, 4.0f, 4.0f, 60.0f, 0},
    {0, 4.0f, 8.8f, 360.0f, 0},  {0, 4.0f, 8.0f, 360.0f, 0},  {0, 4.0f, 8.2f, 360.0f, 0},
    {0, 4.0f, 10.0f, 110.0f, 1}, {0, 4.0f, 10.2f, 110.0f, 1}, {0, 4.0f, 10.4f, 110.0f, 1},
    {0, 4.0f, 9.6f, 260.0f, 0},  {0, 4.0f, 9.6f, 260.0f, 0},  {0, 4.0f, 9.8f, 260.0f, 0},
    {0, 4.0f, 5.2f, 420.0f, 0},  {0, 4.0f, 5.4f, 420.0f, 0},  {0, 4.0f, 5.6f, 420.0f, 0},
    {0, 4.0f, 5.8f, 420.0f, 0},  {0, 3.0f, 4.6f, 160.0f, 0},  {0, 3.0f, 4.8f, 160.0f, 0},
    {0, 3.0f, 5.0f, 160.0f, 0},  {0, 3.0f, 7.8f, 400.0f, 0},  {0, 3.0f, 7.0f, 400.0f, 0},
    {0, 3.0f, 7.2f, 400.0f, 0},  {0, 3.0f, 12.0f, 220.0f, 1}, {0, 3.0f, 12.2f, 220.0f, 1},
    {0, 3.0f, 12.4f, 220.0f, 1}, {0, 3.0f, 4.6f, 170.0f, 0},  {0, 3.0f, 4.6f, 170.0f, 0},
    {0, 3.0f, 4.8f, 170.0f, 0},  {0, 2.5f, 35.2f, 400.0f, 1}, {0, 2.5f, 35.4f, 400.0f, 1},
    {0, 2.5f, 35.6f, 400.0f, 1}, {0, 1.0f, 56.6f, 70.0f, 1},
};

// Attack Normal act 0 periods that differ from Defence Nomal act 0.
constexpr float kAttack0LatePeriods[5] = {64.0f, 64.5f, 65.5f, 66.0f, 66.5f}; // records 8..12
constexpr float kAttack4Periods[6] = {7.8f, 7.0f, 7.2f, 4.6f, 4.6f, 4.8f};    // records 19..21, 25..27
constexpr float kAttack5Periods[3] = {16.5f, 15.5f, 14.0f};                   // records 6..8

// Attack Normal stageIndex 39 closes its column pair with one more record.
constexpr WaveTableRecord kAttack39Extra = {0, 3.4f, 4.7f, 400.0f, 0};

BaseCase fromCase(WaveCase records)
{
    BaseCase out;
    out.reserve(records.size());
    for (const WaveTableRecord& r : records) {
        out.push_back({r});
    }
    return out;
}

BaseCase slice(const BaseCase& from, std::size_t first, std::size_t count)
{
    return BaseCase(from.begin() + static_cast<std::ptrdiff_t>(first),
                    from.begin() + static_cast<std::ptrdiff_t>(first + count));
}

BaseCase join(std::initializer_list<BaseCase> parts)
{
    BaseCase out;
    for (const BaseCase& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

BaseCase columnPair(float fallTime, std::int32_t level)
{
    BaseCase out;
    for (const float x : {100.0f, 400.0f}) {
        for (const float period : kColumnPeriods) {
            out.push_back({{0, fallTime, period, x, level}});
        }
    }
    return out;
}

// Record i takes entry i, except records first..last, which take i + 1.
void setEntries(BaseCase& records, int first = 1, int last = 0)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int index = static_cast<int>(i);
        records[i].value.entry = (index >= first && index <= last) ? index + 1 : index;
    }
}

// --- Defence Emergency -------------------------------------------------------

BaseCase emergencyBase(int s)
{
    BaseCase out;
    switch (s) {
    case 4:
        for (const WaveTableRecord& r : kEmergencyStage4) {
            out.push_back({r});
        }
        break;
    case 7:
        out = columnPair(4.4f, 0);
        break;
    case 17:
        out = columnPair(3.4f, 0);
        out[15].value.level = 1;
        out[31].value.level = 1;
        break;
    case 8:
        out = join({emergencyBase(7), emergencyBase(6)});
        break;
    case 9:
        out = join({emergencyBase(4), emergencyBase(3)});
        break;
    case 18:
        out = join({slice(emergencyBase(12), 0, 32), emergencyBase(13)});
        break;
    case 19:
        out = join({emergencyBase(15), emergencyBase(17)});
        break;
    case 29: {
        const BaseCase triples = emergencyBase(24);
        out = join({slice(triples, 0, 15), slice(triples, 16, 16), emergencyBase(27)});
        break;
    }
    default:
        out = fromCase(defenceNomalCase(s + 10));
        break;
    }

    // The edge streams of these stages keep the Defence Nomal timing.
    if (s == 2 || s == 12) {
        out[32].fallAsIs = true;
        out[32].periodAsIs = true;
    }
    if (s == 32) {
        out[32].periodAsIs = true;
    }
    if (s == 5) {
        out[15].value.level = 2;
        out[16].value.level = 3;
    }

    if (s == 4 || s == 9 || s == 14 || s == 24 || s == 34 || s == 44) {
        setEntries(out, 3, 31);
    } else if (s == 29) {
        setEntries(out, 3, 62);
    } else {
        setEntries(out);
    }
    return out;
}

float emergencyFallFactor(int s) { return s < 20 ? 0.7f : 0.6f; }
float emergencyPeriodFactor(int s) { return s < 44 ? 0.8f : 0.6f; }

// --- Attack Normal -------------------------------------------------------------

BaseCase attackBase(int a)
{
    BaseCase out;
    if (a < 10) {
        switch (a) {
        case 7:
            out = columnPair(5.4f, 0);
            break;
        case 8:
            out = join({attackBase(7), slice(attackBase(2), 0, 16)});
            break;
        case 9:
            out = join({attackBase(2), attackBase(3)});
            break;
        default:
            out = fromCase(defenceNomalCase(a));
            break;
        }
        if (a == 0) {
            for (std::size_t k = 0; k < 5; ++k) {
                out[8 + k].value.period = kAttack0LatePeriods[k];
            }
        }
        if (a == 4) {
            constexpr std::size_t records[6] = {19, 20, 21, 25, 26, 27};
            for (std::size_t k = 0; k < 6; ++k) {
                out[records[k]].value.period = kAttack4Periods[k];
            }
        }
        if (a == 5) {
            for (std::size_t k = 0; k < 3; ++k) {
                out[6 + k].value.period = kAttack5Periods[k];
            }
        }
    } else {
        out = emergencyBase(a - 10);
        for (BaseRecord& r : out) {
            r.fallAsIs = false; // Emergency's own exceptions do not carry over
            r.periodAsIs = false;
        }
        if (a == 39) {
            out.push_back({kAttack39Extra});
        }
    }

    if (a == 12 || a == 22) {
        out[32].fallAsIs = true;
        out[32].periodAsIs = true;
    }
    if (a == 42) {
        out[32].fallAsIs = true;
    }
    if (a == 13) {
        for (std::size_t i = 16; i < 32; ++i) {
            out[i].periodAsIs = true;
        }
    }
    if (a == 14) {
        out[31].periodAsIs = true;
    }
    if (a == 45) {
        for (BaseRecord& r : out) {
            r.fallAsIs = true;
        }
    }

    if (a == 4 || a == 14 || a == 19 || a == 24 || a == 34) {
        setEntries(out, 3, 31);
    } else {
        setEntries(out);
    }

    // Every enemy is one level stronger per act, with seven records set apart.
    const std::int32_t actLevel = a / 10 + 1;
    for (BaseRecord& r : out) {
        r.value.level = actLevel;
    }
    struct LevelException {
        int stage;
        std::size_t record;
        std::int32_t level;
    };
    constexpr LevelException kLevels[] = {{12, 32, 3}, {13, 15, 3}, {13, 16, 3}, {14, 31, 3},
                                           {15, 16, 3}, {42, 32, 4}, {59, 63, 5}};
    for (const LevelException& e : kLevels) {
        if (e.stage == a) {
            out[e.record].value.level = e.level;
        }
    }
    return out;
}

float attackFallFactor(int a) { return a < 30 ? 1.0f : 0.6f; }
float attackPeriodFactor(int a) { return a < 30 ? 0.7f : 1.0f; }

// Appends the stored records of one case: single-precision products throughout.
void appendScaled(std::vector<WaveTableRecord>& out, const BaseCase& records, float fallFactor,
                  float periodFactor)
{
    for (const BaseRecord& r : records) {
        WaveTableRecord stored = r.value;
        stored.fallTime = r.fallAsIs ? r.value.fallTime : r.value.fallTime * fallFactor;
        stored.period = r.periodAsIs ? r.value.period : r.value.period * periodFactor;
        out.push_back(stored);
    }
}

} // namespace

WaveCatalogue::WaveCatalogue()
{
    std::array<std::size_t, kDefenceEmergencyCaseCount + 1> emergencyStart{};
    for (int s = 0; s < kDefenceEmergencyCaseCount; ++s) {
        emergencyStart[static_cast<std::size_t>(s)] = m_emergency.size();
        appendScaled(m_emergency, emergencyBase(s), emergencyFallFactor(s), emergencyPeriodFactor(s));
    }
    emergencyStart.back() = m_emergency.size();

    std::array<std::size_t, kAttackNormalCaseCount + 1> attackStart{};
    for (int a = 0; a < kAttackNormalCaseCount; ++a) {
        attackStart[static_cast<std::size_t>(a)] = m_attack.size();
        appendScaled(m_attack, attackBase(a), attackFallFactor(a), attackPeriodFactor(a));
    }
    attackStart.back() = m_attack.size();

    // Views are taken only once the vectors no longer grow.
    for (std::size_t s = 0; s < m_emergencyCases.size(); ++s) {
        m_emergencyCases[s] = WaveCase(m_emergency).subspan(emergencyStart[s], emergencyStart[s + 1] - emergencyStart[s]);
    }
    for (std::size_t a = 0; a < m_attackCases.size(); ++a) {
        m_attackCases[a] = WaveCase(m_attack).subspan(attackStart[a], attackStart[a + 1] - attackStart[a]);
    }
}

const WaveCatalogue& WaveCatalogue::instance()
{
    static const WaveCatalogue catalogue;
    return catalogue;
}

int WaveCatalogue::caseCount(WaveFamily family)
{
    switch (family) {
    case WaveFamily::DefenceNomal:
        return kDefenceNomalCaseCount;
    case WaveFamily::DefenceEmergency:
        return kDefenceEmergencyCaseCount;
    case WaveFamily::AttackNormal:
        return kAttackNormalCaseCount;
    }
    return 0;
}

WaveCase WaveCatalogue::stageCase(WaveFamily family, int stageIndex) const
{
    if (static_cast<unsigned>(stageIndex) >= static_cast<unsigned>(caseCount(family))) {
        return {};
    }
    const auto index = static_cast<std::size_t>(stageIndex);
    switch (family) {
    case WaveFamily::DefenceNomal:
        return defenceNomalCase(stageIndex);
    case WaveFamily::DefenceEmergency:
        return m_emergencyCases[index];
    case WaveFamily::AttackNormal:
        return m_attackCases[index];
    }
    return {};
}

} // namespace waves
