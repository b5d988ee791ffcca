#pragma once
// The factory's arithmetic, apart from its nodes: which aircraft stat the
// next upgrade raises, by how much and at what price; the checks and results
// of enhancing and resetting characters and equipment; the slot under a
// touch in a row of five. `MainMenuFactory` calls these and keeps the save.
//
// Aircraft steps and prices are single precision, each product and sum
// rounded on its own (the build forbids fused multiply-add), in the order
// below; at level 1159 the critical-damage upgrade costs 14,399 where double
// precision would give 14,400. Prices beyond the int range saturate, and a
// level below 1 (a damaged save) reads as 1 in every formula: no step or
// price is ever negative.
//
//     const int price = FactoryRules::airPrice(air.level);
//     if (price <= money && FactoryRules::airCanUpgrade(air.level)) air = FactoryRules::airUpgraded(air);

#include "data/AirInfo.hpp"
#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "menus/HubRules.hpp"

class FactoryRules {
public:
    FactoryRules() = delete;

    // --- aircraft ------------------------------------------------------------------------

    /// Aircraft stats in the factory's order (not the record's).
    enum AirStat : int { kAirAttack = 0, kAirHp = 1, kAirCritChance = 2, kAirCritPower = 3, kAirFireInterval = 4 };
    static constexpr int kAirStats = 5;

    /// The stat the upgrade from `level` raises: entry (level - 1) mod n of
    /// the cycle of 20 (level <= 800), of 10 (<= 1500) or of 7.
    [[nodiscard]] static int airSelect(int level);
    /// Its step: base + base x (level / divisor), whole numbers rounded up
    /// for attack and HP.
    [[nodiscard]] static float airStep(int level);
    /// Money for the upgrade from `level`: the step x 500, then by stat
    /// (+1/10, +1/5, x8, x6, x2000), truncated; saturates at INT_MAX, never below 0.
    [[nodiscard]] static int airPrice(int level);
    /// False only at INT_MAX, where one more level would wrap.
    [[nodiscard]] static bool airCanUpgrade(int level);
    /// The record after one upgrade: level + 1, the chosen stat moved by its
    /// step (the fire interval shrinks). No bound on either.
    [[nodiscard]] static AirInfo airUpgraded(AirInfo air);
    /// Stat k as the page shows it (the fire interval x 100).
    [[nodiscard]] static float airShown(const AirInfo& air, int k);
    /// What the stat of the next upgrade will show after it.
    [[nodiscard]] static float airPreview(const AirInfo& air);

    // --- enhancement and reset ---------------------------------------------------------------

    static constexpr int kDummyMaxLevel = 100;
    static constexpr int kResetMoney = 500000;
    static constexpr int kResetItem = 9; //!< item kind paid for a reset
    static constexpr float kResetFactor = 0.3f;
    static constexpr float kResetGain = 0.1f; //!< added to get and obtain
    static constexpr float kResetCap = 100.0f;

    /// Why a slot's action is refused, in the order the checks run.
    enum class Refusal { None, InProcurement, MaxLevel, FewCopies, NoMoney, NoResetItem };

    struct Check {
        Refusal refusal = Refusal::None;
        int need = 0; //!< copies (or reset items) the action takes
        int cost = 0; //!< money it takes
    };

    /// Dummy enhancement: procurement, level 100 (exactly), copies, money.
    /// A level at INT_MAX counts as the maximum.
    [[nodiscard]] static Check dummyPlusCheck(const DummyInfo& d, bool inProcurement, int money);
    /// Equipment enhancement: copies, money (no level limit but INT_MAX).
    [[nodiscard]] static Check equipmentPlusCheck(const EquipmentInfo& e, int money);
    /// Dummy reset: procurement, one reset item, 500,000 money.
    [[nodiscard]] static Check resetCheck(bool inProcurement, int resetItems, int money);

    /// One enhancement: level + 1, copies less the need at the old level,
    /// each of the nine stats (record order) plus its step.
    [[nodiscard]] static DummyInfo dummyEnhanced(DummyInfo d, const float (&steps)[kDummyStatCount]);
    /// One enhancement of equipment `id`: stat id mod 2 plus 0.1 (even) or
    /// 0.2 (odd), copies less the need, level + 1.
    [[nodiscard]] static EquipmentInfo equipmentEnhanced(EquipmentInfo e, int id);
    /// The nine stats after a reset, uncapped, as the confirmation shows them.
    static void resetPreview(const DummyInfo& d, float (&out)[kDummyStatCount]);
    /// A reset: level 1, the stats of resetPreview with get and obtain capped
    /// at 100; every other field kept.
    [[nodiscard]] static DummyInfo dummyReset(DummyInfo d);

    // --- lists -----------------------------------------------------------------------------

    static constexpr int kRowSlots = HubRules::kListColumns;

    /// Rows for `owned` entries, five a row.
    [[nodiscard]] static int rows(int owned);
    /// The slot 0..4 whose band holds x (strictly inside), else -1 (HubRules::listColumnAt).
    [[nodiscard]] static int slotAt(float x);
};
