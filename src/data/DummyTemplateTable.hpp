#pragma once
// The 30 character templates: the values every character record of the game
// is created from, the names in three languages, and the per-type upgrade
// steps of a character enhancement.

#include <cstdint>

constexpr int kDummyTemplateCount = 30;
constexpr int kDummyTypeCount = 6;
constexpr int kLanguageCount = 3;

struct DummyTemplateRow {
    std::int32_t type;       //!< 0..5: stat profile and upgrade steps
    std::int32_t property;   //!< element 0..2
    std::int32_t skillIdx;   //!< team skill 0..13
    float attack;            //!< percent
    float hp;                //!< percent; also the record's baseHP
    float attackSpeed;       //!< percent
    float item;              //!< percent
    float get;               //!< percent
    float obtain;            //!< percent
    float skillWait1;        //!< seconds
};

/// Rows by character id 0..29.
extern const DummyTemplateRow kDummyTemplates[kDummyTemplateCount];

/// Names by [language][character id], UTF-8; only Korean (0) is written.
extern const char* const kDummyNames[kLanguageCount][kDummyTemplateCount];

/// Upgrade steps by type: gain = rate * (level / divisor + 1), in floats.
struct DummyUpgradeStep {
    float attackDivisor;
    float attackRate;
    float hpDivisor;
    float hpRate;
    float addDamageDivisor;
};

extern const DummyUpgradeStep kDummyUpgradeSteps[kDummyTypeCount];
