/*
 * Works out upgrades, enhancements and resets on copies of the records and returns the result, so
 * nothing here changes the save. For aircraft, the level picks a stat, stat and level give the
 * step, and the step gives the price; upgrade and preview reuse the same two functions, which
 * keeps what is shown equal to what is applied. The check functions report need, cost and the
 * first refusal. The functions that build the new record do not check again, so a caller must run
 * the matching check first.
 */
#include "menus/FactoryRules.hpp"

#include "menus/HubRules.hpp"

#include "data/PublicValue.hpp"

#include <climits>
#include <cmath>

namespace {

// The stat each level of a cycle raises (aircraft stat index).
constexpr int kCycle20[20] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4};
constexpr int kCycle10[10] = {0, 0, 1, 1, 1, 1, 1, 2, 3, 4};
constexpr int kCycle7[7] = {0, 1, 1, 1, 2, 3, 4};

constexpr float kStepBase[FactoryRules::kAirStats] = {0.5f, 1.0f, 0.1f, 0.2f, 0.001f};
// Levels per extra base step. Both tables are indexed by AirStat, so their order must follow that
// enum.
constexpr int kStepDivisor[FactoryRules::kAirStats] = {30, 40, 80, 50, 5000};

constexpr float kEquipmentGain[2] = {0.1f, 0.2f}; //!< even ids, odd ids

/// The level the aircraft formulas read: one below 1 (a damaged save) is
/// upgraded and priced as level 1, never for a negative step or price.
int formulaLevel(int level) { return level < 1 ? 1 : level; }

// Converting a float outside the int range is undefined behaviour, so both ends are cut off before
// the cast. The negated test also sends NaN to 0.
int saturatingInt(float v)
{
    if (!(v > 0.0f)) {
        return 0;
    }
    // 2^31 is the first float past INT_MAX.
    if (v >= 2147483648.0f) {
        return INT_MAX;
    }
    return static_cast<int>(v);
}

// Maps the factory's stat order to the record's fields. The reference points into the caller's
// record, so it must not outlive it; the fire interval is stored in attackSpeed and is also the
// fallback for an unknown k.
float& airField(AirInfo& air, int k)
{
    switch (k) {
    case FactoryRules::kAirAttack: return air.attack;
    case FactoryRules::kAirHp: return air.hp;
    case FactoryRules::kAirCritChance: return air.critChance;
    case FactoryRules::kAirCritPower: return air.critPower;
    default: return air.attackSpeed;
    }
}

} // namespace

// --- aircraft ------------------------------------------------------------------------------

int FactoryRules::airSelect(int level)
{
    level = formulaLevel(level);
    const int prev = level - 1;
    if (level <= 800) {
        return kCycle20[prev % 20];
    }
    if (level <= 1500) {
        return kCycle10[prev % 10];
    }
    // The cycles run on the absolute level and do not restart at a boundary. Level 801 happens to
    // begin at entry 0 (800 mod 10), but level 1501 begins at entry 2 (1500 mod 7), which is HP.
    return kCycle7[prev % 7];
}

float FactoryRules::airStep(int level)
{
    level = formulaLevel(level);
    const int k = airSelect(level);
    // Integer division makes the step grow in stairs. Level 61 raises attack: 61 / 30 = 2, so 0.5
    // + 0.5 x 2 = 1.5, rounded up to 2.
    const int q = level / kStepDivisor[k];
    const float product = kStepBase[k] * static_cast<float>(q);
    float step = kStepBase[k] + product;
    if (k == kAirAttack || k == kAirHp) {
        step = std::ceil(step);
    }
    return step;
}

int FactoryRules::airPrice(int level)
{
    const int k = airSelect(level);
    // Level 61 continued: step 2 gives 1000, and attack adds a tenth, so the price is 1100.
    float p = airStep(level) * 500.0f;
    switch (k) {
    case kAirAttack: p = p + p / 10.0f; break;
    case kAirHp: p = p + p / 5.0f; break;
    case kAirCritChance: p = p * 8.0f; break;
    case kAirCritPower: p = p * 6.0f; break;
    default: p = p * 2000.0f; break;
    }
    return saturatingInt(p);
}

bool FactoryRules::airCanUpgrade(int level) { return level < INT_MAX; }

AirInfo FactoryRules::airUpgraded(AirInfo air)
{
    // Stat and step are both taken from the old level, before it is raised. Only the formulas
    // clamp the level, not the record: a stored 0 is upgraded as level 1 and becomes 1, so the
    // next upgrade uses level 1 again. The caller must rule out INT_MAX through airCanUpgrade, or
    // the increment overflows.
    const int k = airSelect(air.level);
    const float step = airStep(air.level);
    float& field = airField(air, k);
    field = k == kAirFireInterval ? field - step : field + step;
    air.level += 1;
    return air;
}

float FactoryRules::airShown(const AirInfo& air, int k)
{
    // airField needs a record it may modify, hence the copy of the const argument.
    AirInfo copy = air;
    const float v = airField(copy, k);
    return k == kAirFireInterval ? v * 100.0f : v;
}

float FactoryRules::airPreview(const AirInfo& air)
{
    const int k = airSelect(air.level);
    const float step = airStep(air.level);
    AirInfo copy = air;
    const float v = airField(copy, k);
    // At level 20 the step is 0.001, so an interval of 0.5 previews as about 49.9.
    return k == kAirFireInterval ? (v - step) * 100.0f : v + step;
}

// --- enhancement and reset ---------------------------------------------------------------------

FactoryRules::Check FactoryRules::dummyPlusCheck(const DummyInfo& d, bool inProcurement, int money)
{
    const PublicValue* rules = PublicValue::callValue();
    Check c;
    // Need and cost are filled in before any test, so a refused check still carries the numbers to
    // display. Owning exactly the needed copies or money passes.
    c.need = rules->getPlusDummyCnt(d.level);
    c.cost = rules->getPlusDummyMoney(d.level);
    if (inProcurement) {
        c.refusal = Refusal::InProcurement;
    } else if (d.level == kDummyMaxLevel || d.level == INT_MAX) {
        c.refusal = Refusal::MaxLevel;
    } else if (c.need > d.copies) {
        c.refusal = Refusal::FewCopies;
    } else if (money < c.cost) {
        c.refusal = Refusal::NoMoney;
    }
    return c;
}

FactoryRules::Check FactoryRules::equipmentPlusCheck(const EquipmentInfo& e, int money)
{
    const PublicValue* rules = PublicValue::callValue();
    Check c;
    c.need = rules->getPlusEquipmentCnt(e.level);
    c.cost = rules->getPlusEquipmentMoney(e.level);
    if (e.level == INT_MAX) {
        c.refusal = Refusal::MaxLevel;
    } else if (c.need > e.copies) {
        c.refusal = Refusal::FewCopies;
    } else if (money < c.cost) {
        c.refusal = Refusal::NoMoney;
    }
    return c;
}

FactoryRules::Check FactoryRules::resetCheck(bool inProcurement, int resetItems, int money)
{
    Check c;
    c.need = 1;
    c.cost = kResetMoney;
    if (inProcurement) {
        c.refusal = Refusal::InProcurement;
    } else if (resetItems < 1) {
        c.refusal = Refusal::NoResetItem;
    } else if (money < kResetMoney) {
        c.refusal = Refusal::NoMoney;
    }
    return c;
}

DummyInfo FactoryRules::dummyEnhanced(DummyInfo d, const float (&steps)[kDummyStatCount])
{
    const PublicValue* rules = PublicValue::callValue();
    // The need depends on the level, so the copies must be taken before the level goes up. Money
    // is not part of this record and remains for the caller to deduct.
    d.copies -= rules->getPlusDummyCnt(d.level);
    d.level += 1;
    d.attack += steps[0];
    d.hp += steps[1];
    d.attackSpeed += steps[2];
    d.item += steps[3];
    d.skill += steps[4];
    d.skillWait += steps[5];
    d.get += steps[6];
    d.obtain += steps[7];
    d.addDamage += steps[8];
    return d;
}

EquipmentInfo FactoryRules::equipmentEnhanced(EquipmentInfo e, int id)
{
    // Comparing with 0 keeps the index at 0 or 1 even for a negative odd id, whose remainder would
    // be -1.
    const int k = id % 2 == 0 ? 0 : 1;
    e.stat[k] += kEquipmentGain[k];
    e.copies -= PublicValue::callValue()->getPlusEquipmentCnt(e.level);
    e.level += 1;
    return e;
}

void FactoryRules::resetPreview(const DummyInfo& d, float (&out)[kDummyStatCount])
{
    out[0] = d.attack * kResetFactor;
    out[1] = d.hp * kResetFactor;
    out[2] = d.attackSpeed * kResetFactor;
    out[3] = d.item * kResetFactor;
    out[4] = d.skill * kResetFactor;
    out[5] = d.skillWait * kResetFactor;
    out[6] = d.get + kResetGain;
    out[7] = d.obtain + kResetGain;
    out[8] = d.addDamage * kResetFactor;
}

DummyInfo FactoryRules::dummyReset(DummyInfo d)
{
    float v[kDummyStatCount];
    resetPreview(d, v);
    d.level = 1;
    d.attack = v[0];
    d.hp = v[1];
    d.attackSpeed = v[2];
    d.item = v[3];
    d.skill = v[4];
    d.skillWait = v[5];
    // Only these two stats grow on a reset, so only they need the cap: 99.95 + 0.1 is stored as
    // 100, although the preview gives 100.05.
    d.get = v[6] >= kResetCap ? kResetCap : v[6];
    d.obtain = v[7] >= kResetCap ? kResetCap : v[7];
    d.addDamage = v[8];
    return d;
}

// --- lists ------------------------------------------------------------------------------------------

int FactoryRules::rows(int owned) { return HubRules::listRows(owned); }

int FactoryRules::slotAt(float x) { return HubRules::listColumnAt(x); }
