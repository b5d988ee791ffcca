#pragma once
// Every fixed wave table of the game: Defence Nomal as authored, and Defence
// Emergency and Attack Normal derived from the same base values.
//
// The derived families hold single-precision products float(base) * factor, so
// a printed 2.04 is stored as 2.0400002 (3.4f * 0.6f). They are built once, on
// first use, and never change afterwards.

#include "battle/waves/WaveTableRecord.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace waves {

enum class WaveFamily : std::uint8_t {
    DefenceNomal,     //!< 60 cases, stageIndex 0..59
    DefenceEmergency, //!< 50 cases, stageIndex 0..49
    AttackNormal,     //!< 60 cases, stageIndex 0..59
};

inline constexpr int kDefenceEmergencyCaseCount = 50;
inline constexpr int kAttackNormalCaseCount = 60;

class WaveCatalogue {
public:
    WaveCatalogue(const WaveCatalogue&) = delete;
    WaveCatalogue& operator=(const WaveCatalogue&) = delete;

    /// The one catalogue, built on first use.
    [[nodiscard]] static const WaveCatalogue& instance();

    /// Number of cases of a family (60, 50 or 60).
    [[nodiscard]] static int caseCount(WaveFamily family);

    /// The stored records of one case of a family; empty outside 0..caseCount-1.
    [[nodiscard]] WaveCase stageCase(WaveFamily family, int stageIndex) const;

private:
    WaveCatalogue();

    std::vector<WaveTableRecord> m_emergency;                         //!< all Emergency cases, in order
    std::vector<WaveTableRecord> m_attack;                            //!< all Attack Normal cases, in order
    std::array<WaveCase, kDefenceEmergencyCaseCount> m_emergencyCases{}; //!< views into m_emergency
    std::array<WaveCase, kAttackNormalCaseCount> m_attackCases{};        //!< views into m_attack
};

} // namespace waves
