/*
 * Builds the fixed stage elements and character templates once, then answers lookups from them and
 * computes upgrade gains. Lookups return copies or plain values, so callers cannot alter the
 * tables. The gains work differently: each call reads the level from the current save through
 * GameFile, and nothing is written back. SaveData's constructor asks this class for templates, so
 * building the instance must not depend on a save image.
 */
#include "data/StageInformation.hpp"

#include "data/DummyTemplateTable.hpp"
#include "data/GameFile.hpp"
#include "data/SaveData.hpp"

#include <atomic>
#include <cstring>

namespace {

// Relaxed order is enough because the number stands alone; no other data is published with it.
std::atomic<int> gLanguage{0};

} // namespace

// Initialization of a local static runs once even when threads race to make the first call; the
// others wait until the tables are complete.
StageInformation* StageInformation::callValue()
{
    // Deliberately never destroyed: screens may still read it during exit.
    static StageInformation* const instance = new StageInformation();
    return instance;
}

// Has no effect on the templates once the instance exists, so it must come before the first
// callValue(). The value is stored unchecked, and makeTemplate() turns an unknown language into 0.
void StageInformation::setLanguage(int language) { gLanguage.store(language, std::memory_order_relaxed); }

StageInformation::StageInformation()
{
    initStageProperty();
    rescueStageProperty[0] = 1;
    initDummyInfo();
}

void StageInformation::initStageProperty()
{
    // Only Defence Normal acts 1 and 2 carry an element, on their ten stages.
    for (int stage = 0; stage < 10; ++stage) {
        stageProperty[0][0][1][stage] = 1;
        stageProperty[0][0][2][stage] = 2;
    }
}

void StageInformation::initDummyInfo()
{
    // Read once, so all templates share one language even if setLanguage() runs during the loop.
    const int language = gLanguage.load(std::memory_order_relaxed);
    for (int id = 0; id < kDummyTemplateCount; ++id)
        templates[id] = makeTemplate(id, language);
}

DummyInfo StageInformation::makeTemplate(int id, int language)
{
    // The check comes first because id indexes both the template rows and the names.
    if (id < 0 || id >= kDummyTemplateCount)
        return SaveData::freshDummyInfo();
    if (language < 0 || language >= kLanguageCount)
        language = 0;
    const DummyTemplateRow& row = kDummyTemplates[id];
    DummyInfo t{};
    t.level = 1;
    t.property = row.property;
    t.copies = -1;
    // Base and current HP start from the same row value.
    t.baseHP = row.hp;
    t.attack = row.attack;
    t.hp = row.hp;
    t.attackSpeed = row.attackSpeed;
    t.item = row.item;
    t.skill = 0.0f;
    t.skillWait = 0.0f;
    t.get = row.get;
    t.obtain = row.obtain;
    t.addDamage = 0.0f;
    t.type = row.type;
    t.affection = 0;
    t.giftIdx = -1;
    t.skillIdx = row.skillIdx;
    t.nameOpen = 0;
    t.skillWait1 = row.skillWait1;
    // Only the Korean names are written; like every text of the game, a
    // language without its own shows the Korean one rather than nothing.
    const char* name = kDummyNames[language][id];
    // At most size - 1 bytes are copied into a zeroed record, so the last byte stays a terminator
    // and a longer name is cut.
    std::strncpy(t.name, *name != '\0' ? name : kDummyNames[0][id], sizeof(t.name) - 1);
    return t;
}

DummyInfo StageInformation::getDummyInfo(int id) const
{
    if (id < 0 || id >= kDummyTemplateCount)
        return SaveData::freshDummyInfo();
    return templates[id];
}

int StageInformation::getStageProperty(int mode, int sub, int mag, int stage) const
{
    // 0 is also the value of every stage the setup left alone, so a caller cannot tell a bad index
    // from such a stage.
    if (mode < 0 || mode >= 3 || sub < 0 || sub >= 3 || mag < 0 || mag >= 9 || stage < 0 || stage >= 16)
        return 0;
    return stageProperty[mode][sub][mag][stage];
}

namespace {

// The stored record's type, or -1 when it has no upgrade steps.
int stepType(const DummyInfo& d) { return d.type >= 0 && d.type < kDummyTypeCount ? d.type : -1; }

// Copies the saved record and reports whether its type can index the upgrade table. The type comes
// from the save, so callers must test the result before using it. On false, out may still have
// been overwritten.
bool storedRecord(int id, DummyInfo& out)
{
    if (id < 0 || id >= kDummyRecords)
        return false;
    out = GameFile::callFile()->getDummyInfo(id);
    return stepType(out) >= 0;
}

} // namespace

// Grows linearly with the stored level. With a rate of 2 and a divisor of 10, say, level 5 gives 2
// * (5 / 10 + 1) = 3. Storing the raised level first would yield the following step's gain
// instead.
float StageInformation::upgradDummyAttack(int id) const
{
    DummyInfo d;
    if (!storedRecord(id, d))
        return 0.0f;
    const DummyUpgradeStep& s = kDummyUpgradeSteps[d.type];
    return s.attackRate * (static_cast<float>(d.level) / s.attackDivisor + 1.0f);
}

float StageInformation::upgradDummyHP(int id) const
{
    DummyInfo d;
    if (!storedRecord(id, d))
        return 0.0f;
    const DummyUpgradeStep& s = kDummyUpgradeSteps[d.type];
    return s.hpRate * (static_cast<float>(d.level) / s.hpDivisor + 1.0f);
}

// The rate is 0.1 for every type; only the divisor varies.
float StageInformation::upgradDummyAddDamiage(int id) const
{
    DummyInfo d;
    if (!storedRecord(id, d))
        return 0.0f;
    const DummyUpgradeStep& s = kDummyUpgradeSteps[d.type];
    return 0.1f * (static_cast<float>(d.level) / s.addDamageDivisor + 1.0f);
}

// These six ignore the id and never touch the save, so adding their result leaves a stat
// unchanged.
float StageInformation::upgradDummyAttackSpeed(int) const { return 0.0f; }
float StageInformation::upgradDummyItem(int) const { return 0.0f; }
float StageInformation::upgradDummySkill(int) const { return 0.0f; }
float StageInformation::upgradDummySkillWait(int) const { return 0.0f; }
float StageInformation::upgradDummyGet(int) const { return 0.0f; }
float StageInformation::upgradDummyObtain(int) const { return 0.0f; }

namespace {

// Fetched on every call, so the gains follow the stored level without any refresh.
float airLevel() { return static_cast<float>(GameFile::callFile()->getAirInfo().level); }

} // namespace

// Level 10 gives 10 / 10 + 1 = 2.
float StageInformation::upgradAirAttack() const { return airLevel() / 10.0f + 1.0f; }
// Level 15 gives (15 / 15 + 1) * 5 = 10.
float StageInformation::upgradAirHP() const { return (airLevel() / 15.0f + 1.0f) * 5.0f; }
float StageInformation::upgradAirAttackSpeed() const { return (airLevel() / 50.0f + 1.0f) * 0.001f; }
float StageInformation::upgradAirCirProBability() const { return (airLevel() / 30.0f + 1.0f) * 0.01f; }
float StageInformation::upgradAirCirDamage() const { return airLevel() / 50.0f + 1.0f; }
