#pragma once
// The stage and character rule tables: the element of every stage, the 30
// character templates every character record is created from, and the stat
// gains of character and aircraft upgrades.
//
// Built once on the first callValue() and never changed or destroyed. The
// templates' names take the language last given to setLanguage() (the
// app gives the Java side's language at launch; only Korean names are written,
// and the other languages show those).

#include "data/DummyInfo.hpp"

#include <cstdint>

class StageInformation {
public:
    /// The single instance, built on the first call.
    [[nodiscard]] static StageInformation* callValue();

    StageInformation(const StageInformation&) = delete;
    StageInformation& operator=(const StageInformation&) = delete;

    /// The language (0..2, else Korean) of the templates' names, used when
    /// the instance is built.
    static void setLanguage(int language);

    /// A copy of the template of character id 0..29. Any other id gives the
    /// record of a character never owned (see SaveData::freshDummyInfo).
    [[nodiscard]] DummyInfo getDummyInfo(int id) const;

    /// The template of character id 0..29 with its name in `language` (0..2,
    /// else Korean); what the singleton holds for the run's language. Any
    /// other id gives a never-owned record.
    [[nodiscard]] static DummyInfo makeTemplate(int id, int language);

    /// Element 0..2 of a stage by [mode 0..2][sub 0..2][act 0..8][stage index
    /// 0..15]; 0 outside the table.
    [[nodiscard]] int getStageProperty(int mode, int sub, int mag, int stage) const;

    // Character upgrade steps: the gain one enhancement adds to the stat of
    // the same name, from the stored record of character id (its level L and
    // type t). Float divisions: rate[t] * (L / divisor[t] + 1). A type outside
    // 0..5 (or an id outside the save) gains 0. The factory calls all nine
    // before it stores the raised level.
    [[nodiscard]] float upgradDummyAttack(int id) const;
    [[nodiscard]] float upgradDummyHP(int id) const;
    [[nodiscard]] float upgradDummyAddDamiage(int id) const;
    [[nodiscard]] float upgradDummyAttackSpeed(int id) const; //!< always 0
    [[nodiscard]] float upgradDummyItem(int id) const;        //!< always 0
    [[nodiscard]] float upgradDummySkill(int id) const;       //!< always 0
    [[nodiscard]] float upgradDummySkillWait(int id) const;   //!< always 0
    [[nodiscard]] float upgradDummyGet(int id) const;         //!< always 0
    [[nodiscard]] float upgradDummyObtain(int id) const;      //!< always 0

    // Aircraft upgrade steps from the stored aircraft level L (unused by the
    // game; the factory has its own rules).
    [[nodiscard]] float upgradAirAttack() const;          //!< L / 10 + 1
    [[nodiscard]] float upgradAirHP() const;              //!< (L / 15 + 1) * 5
    [[nodiscard]] float upgradAirAttackSpeed() const;     //!< (L / 50 + 1) * 0.001
    [[nodiscard]] float upgradAirCirProBability() const;  //!< (L / 30 + 1) * 0.01
    [[nodiscard]] float upgradAirCirDamage() const;       //!< L / 50 + 1

private:
    StageInformation();
    ~StageInformation() = default;

    void initStageProperty();
    void initDummyInfo();

    std::int32_t stageProperty[3][3][9][16]{}; //!< element per [mode][sub][act][stage index]
    std::int32_t stageAux[3][9][16]{};         //!< read by nothing
    std::int32_t rescueStageProperty[12]{};    //!< read by nothing
    DummyInfo templates[30]{};                 //!< by character id
};

// Example: the attack gain of the next enhancement of character 3.
//   float gain = StageInformation::callValue()->upgradDummyAttack(3);
