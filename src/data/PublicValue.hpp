#pragma once
// The battle selection and the game's rules of numbers: key prices, rescue
// chance, the experience curve, enhancement prices, supply-run limits, the
// enemy property lists and the inventory orders.
//
// Created on first use (after the save singleton) and kept for the run;
// nothing of it is saved. Integer divisions round toward zero; float rules are
// single precision in the order written. Results that could overflow (huge
// values edited into the save) saturate at the int limits.

#include <cstdint>

class PublicValue {
public:
    /// The single instance; the first call also makes sure GameFile exists.
    [[nodiscard]] static PublicValue* callValue();

    PublicValue(const PublicValue&) = delete;
    PublicValue& operator=(const PublicValue&) = delete;

    // --- battle selection ----------------------------------------------------

    /// Stores the battle chosen: mode 0 Defence / 1 Attack / 2 Rescue,
    /// sub-mode 0..2, act 0-based, stage as the caller counts it (1-based).
    void setBettleStageInfo(int main, int sub, int mag, int stage);
    [[nodiscard]] int getBettleMain() const { return bettleMain; }
    [[nodiscard]] int getBettleSub() const { return bettleSub; }
    [[nodiscard]] int getBettleMag() const { return bettleMag; }
    [[nodiscard]] int getBettleStage() const { return bettleStage; }

    // --- rules -----------------------------------------------------------------

    /// Wins needed by supply warehouse i: 120, 100, 120 (0 for other i).
    [[nodiscard]] int getProcureMaxCnt(int i) const;
    /// The current data version of the game, 3.
    [[nodiscard]] int getGameNowVer() const { return gameNowVer; }
    /// Keys a battle costs, also remembered. Defence/Attack take the 1-based
    /// stage; Rescue a position in the cycle of five (doubled at positions
    /// 4, 9, ...). An unknown (main, sub) returns the last price computed.
    [[nodiscard]] int getBettleKeyCount(int main, int sub, int mag, int stage);
    /// Rescue chance in percent, also remembered: (sub 1 ? 5 : 1) + (rescues
    /// / 5) * 0.1, doubled when n > 3, capped at 75/95 doubled, 70/90 not
    /// (sub 0/1). Another sub counts 0 rescues and has no cap.
    [[nodiscard]] float getRescueDummyGetPer(int sub, int n);
    /// Experience the stored player level needs for the next (at least 1).
    [[nodiscard]] int getUserExpUP() const;
    // Enhancement needs and prices. A level below 1 reads as 1, so each is at
    // least its level-1 value (1, 1000, 1, 1500) and at most INT_MAX: never
    // negative, and safe to negate for spending.
    [[nodiscard]] int getPlusDummyCnt(int level) const;       //!< level / 10 + 1 spare copies
    [[nodiscard]] int getPlusDummyMoney(int level) const;     //!< (level / 10) * 1000 + 1000
    [[nodiscard]] int getPlusEquipmentCnt(int level) const;   //!< level / 5 + 1 spare copies
    [[nodiscard]] int getPlusEquipmentMoney(int level) const; //!< (level / 5) * 1500 + 1500

    /// Writes the elements of a battle's 64 enemies into out[0..63] (act
    /// 0-based, stage 1-based), or nothing at all for a combination without a
    /// rule (the caller's -1 stays). Random rules draw from the shared engine.
    void getProperty(int main, int sub, int mag, int stage, int* out) const;

    // --- inventory orders ------------------------------------------------------

    /// Stores `order` as the saved sort order, then, for 0..12, sorts the
    /// character inventory by it and saves. Another order is only stored.
    /// Empty slots keep their places; only the ids in used slots move.
    ///   0..8 stat (attack, hp, attackSpeed, item, skill, skillWait, get,
    ///        obtain, addDamage) descending, ties higher id first, NaN last
    ///   9    id ascending
    ///   10   level ascending, ties lower id first
    ///   11, 12 property ascending, ties lower id first
    void funcDummyOrder(int order);
    void funcOrderState(int stat); //!< orders 0..8; saves
    void funcOrderNo();            //!< order 9; saves
    void funcOrderLv();            //!< order 10; saves
    void funcOrderProperty();      //!< order 11; saves
    void funcOrderType();          //!< order 12: by property, like 11; saves
    /// Sorts the used slots among equipment slots 0..511 by id ascending
    /// (512..1023 untouched). Does not save: its callers do.
    void funcEqOrder();

private:
    PublicValue();
    ~PublicValue() = default;

    float rescueChance = 0.0f;                   //!< last getRescueDummyGetPer result
    std::int32_t procureMax[3] = {120, 100, 120};
    std::int32_t bettleMain = 0;
    std::int32_t bettleSub = 0;
    std::int32_t bettleMag = 0;
    std::int32_t bettleStage = 0;
    std::int32_t keyCount = 0;                   //!< last getBettleKeyCount result
    std::int32_t gameNowVer = 3;
};

// Example: what the lobby does when a stage row is chosen.
//   PublicValue* rules = PublicValue::callValue();
//   rules->setBettleStageInfo(0, 1, act, stage);
//   int keys = rules->getBettleKeyCount(0, 1, act, stage);
