#pragma once
// One character record: 140 bytes, stored 512 times in the save image (by
// character id) and 30 times as the character templates. The layout is part
// of the save file format: offsets, widths and the padding are fixed.

#include <cstddef>
#include <cstdint>

struct DummyInfo {
    std::int32_t level;       //!< character level, 1 for a new character
    std::int32_t property;    //!< element 0..2; -1 in a record never owned
    std::int32_t copies;      //!< -1 not owned; 0 owned once; n > 0 spare copies
    float baseHP;             //!< the template's hp, kept as created
    float attack;             //!< stat 0: missile attack bonus, percent
    float hp;                 //!< stat 1: aircraft HP bonus, percent
    float attackSpeed;        //!< stat 2: fire-rate bonus, percent
    float item;               //!< stat 3: item effect bonus, percent
    float skill;              //!< stat 4: skill power bonus
    float skillWait;          //!< stat 5: skill wait reduction, percent
    float get;                //!< stat 6: rescue success bonus, percent
    float obtain;             //!< stat 7: procurement count reduction, percent
    float addDamage;          //!< stat 8: element damage bonus, percent
    std::int32_t type;        //!< 0..5: stat profile and upgrade steps
    std::int32_t affection;   //!< raised by gifts; 120 or more is friendship maximum
    std::int32_t giftIdx;     //!< gift kind 0..7 wanted, -1 none
    std::int32_t skillIdx;    //!< team skill 0..13
    std::uint8_t nameOpen;    //!< 1 once the name is known
    std::uint8_t padding0[3]; //!< kept as stored, so a copy is bit-identical
    float skillWait1;         //!< skill cool-down base, seconds
    char name[64];            //!< UTF-8, NUL-terminated
};

static_assert(sizeof(DummyInfo) == 140, "a character record is 140 bytes in the save file");
static_assert(offsetof(DummyInfo, skillWait1) == 72 && offsetof(DummyInfo, name) == 76);

/// Number of sortable stats, attack .. addDamage.
constexpr int kDummyStatCount = 9;

/// Stat k (0 attack .. 8 addDamage) of a record; 0 for any other k.
[[nodiscard]] inline float dummyInfoStat(const DummyInfo& d, int k)
{
    switch (k) {
    case 0: return d.attack;
    case 1: return d.hp;
    case 2: return d.attackSpeed;
    case 3: return d.item;
    case 4: return d.skill;
    case 5: return d.skillWait;
    case 6: return d.get;
    case 7: return d.obtain;
    case 8: return d.addDamage;
    default: return 0.0f;
    }
}
