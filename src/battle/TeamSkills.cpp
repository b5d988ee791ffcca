#include "battle/TeamSkills.hpp"

#include "battle/BattleArith.hpp"
#include "media/GameSound.hpp"

#include <algorithm>

namespace {

constexpr SkillRow kSkills[TeamSkills::kSkillCount] = {
    {SkillOp::Heal, Sound::Hell, -1},        // 0  heal              "hell"
    {SkillOp::Nuke, -1, -1},        // 1  nuke              (plays "hack" itself)
    {SkillOp::SupportFire, -1, -1}, // 2  support fire
    {SkillOp::RapidFire, -1, -1},   // 3  rapid fire
    {SkillOp::TargetDamage, -1, -1}, // 4 Nucleus target damage
    {SkillOp::TimeDown, -1, -1},    // 5  time down
    {SkillOp::Shield, Sound::ItemPlusing, -1},      // 6  shield            "itemplusing"
    {SkillOp::DamageUp, Sound::ItemPlusing, -1},    // 7  damage up         "itemplusing"
    {SkillOp::AttackAll, Sound::StartFire, 0},    // 8  fire on all       "startFire"
    {SkillOp::AttackAll, Sound::StartFire, 1},    // 9  water on all      "startFire"
    {SkillOp::AttackAll, Sound::StartFire, 2},    // 10 forest on all     "startFire"
    {SkillOp::EnemyStop, -1, -1},   // 11 missile stop
    {SkillOp::TargetStop, -1, -1},  // 12 Nucleus missile stop
    {SkillOp::DropChance, Sound::Title, -1},   // 13 drop chance up    "title"
};

constexpr SkillColor kFlames[3] = {{255, 190, 104}, {30, 124, 255}, {0, 255, 0}};

} // namespace

SkillRow TeamSkills::skill(int skillIdx)
{
    if (skillIdx < 0 || skillIdx >= kSkillCount) {
        return {SkillOp::None, -1, -1};
    }
    return kSkills[skillIdx];
}

SkillColor TeamSkills::flameColor(int variant)
{
    return kFlames[std::clamp(variant, 0, 2)];
}

std::int32_t TeamSkills::healedHP(std::int32_t myHP, std::int32_t myMaxHP, float factor)
{
    const std::int32_t raised =
        battlearith::truncSat(static_cast<float>(myHP) + factor * 0.1f * static_cast<float>(myMaxHP));
    // A negative skill stat (an edited save) must not turn a heal into damage.
    return std::min(myMaxHP, std::max(myHP, raised));
}

bool TeamSkills::timeDownApplies(float playTime, int bettleSub)
{
    return playTime > 0.0f && bettleSub != 2;
}

float TeamSkills::timeDownSeconds(float teamSkill)
{
    return std::min(10.0f, 0.1f + 0.1f * 0.01f * teamSkill);
}

float TeamSkills::stopSeconds(float teamSkill)
{
    if (!(teamSkill > 0.0f))
        return 2.5f;
    return std::min(10.0f, 2.5f + 2.5f * 0.01f * teamSkill);
}

std::int32_t TeamSkills::dropChance(float teamSkill)
{
    if (!(teamSkill > 0.0f))
        return 20;
    return battlearith::truncSat(20.0f + 0.01f * teamSkill * 20.0f);
}

bool TeamSkills::targetExists(bool nucleusFlag, bool hackSpawned, bool targetAlive)
{
    return nucleusFlag && hackSpawned && targetAlive;
}

std::int32_t TeamSkills::targetHPAfterSkill(std::int32_t hp, std::int32_t maxHP)
{
    return battlearith::truncSat(static_cast<float>(hp) - 0.1f * static_cast<float>(maxHP));
}
