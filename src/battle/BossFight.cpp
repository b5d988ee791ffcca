/*
 * Computes a boss's starting numbers from the selection, then its launches, moves and hit point
 * changes during the fight. It holds no state: the caller passes the current hit points in and
 * stores the result. The three damage methods share one pattern, with bonuses first, then armour,
 * then a floor of 1, and finish in lowered, which decides when the boss is at 0.
 */
#include "battle/BossFight.hpp"

#include "battle/BattleArith.hpp"
#include "media/GameUtil.hpp"

#include <algorithm>

namespace {

constexpr int kRows = 20;

// By act: HP = 150 x T, and the boss's armour.
constexpr std::int32_t kBossT[kRows] = {20,  30,  40,  50,  60,  70,  80,  100, 150, 180,
                                        220, 250, 300, 350, 400, 550, 650, 800, 900, 1000};
constexpr std::int32_t kBossA[kRows] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10, 10, 11, 11};

// By launch row. Only even rows and row 19 are reached; the others are kept.
constexpr std::int32_t kLaunchHP[kRows] = {10, 20, 20, 30, 30, 40, 40, 50, 50, 60,
                                           60, 70, 70, 80, 80, 90, 90, 100, 100, 150};
constexpr std::int32_t kLaunchAttack[kRows] = {4,  8,  8,  10, 12, 14, 18,  20,  25,  30,
                                               40, 50, 60, 70, 80, 90, 100, 120, 140, 160};
constexpr std::int32_t kLaunchArmor[kRows] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10};

constexpr float kSpread[4] = {-40.0f, -14.0f, 14.0f, 40.0f};

int row(int mag) { return std::clamp(mag, 0, kRows - 1); }

/// Launch interval base b and step f by mode and sub-mode.
void intervalRule(int main, int sub, float& b, float& f)
{
    b = 0.7f;
    // Packs mode and sub-mode into one case number, Attack with sub-mode 1 giving 4. The cases
    // stay distinct only while sub is 0..2.
    switch (main * 3 + sub) {
    case 0: f = 0.05f; return;  // Defence Normal
    case 1: f = 0.1f; return;   // Defence Emergency
    case 3: f = 0.08f; return;  // Attack Normal
    case 4: f = 0.12f; return;  // Attack Swoop
    case 6: b = 1.0f; f = 0.01f; return; // Rescue 0
    case 7: b = 1.0f; f = 0.02f; return; // Rescue 1
    default: f = 0.05f; return; // no boss stage: the Defence Normal rule
    }
}

int bossTypeFor(int main, int sub, int mag, int rescueCnt)
{
    switch (main * 3 + sub) {
    case 0: return mag / 2;
    case 1: return mag;
    case 3: return mag + 1;
    case 4: return mag + 2;
    case 6:
    // The remainder takes the sign of the counter, so -7 gives -2 and is turned into 2; the result
    // stays within 0..4.
    case 7: return rescueCnt % 5 < 0 ? -(rescueCnt % 5) : rescueCnt % 5;
    default: return mag / 2;
    }
}

/// Hit points after damage, truncated; 0 once below 1.
std::int32_t lowered(std::int32_t hp, float damage)
{
    // The fraction is dropped: 10 points less 8.5 leave 1, and 10 less 9.5 leave 0.
    const std::int32_t left = battlearith::truncSat(static_cast<float>(hp) - damage);
    return left < 1 ? 0 : left;
}

} // namespace

BossNumbers BossFight::numbers(int main, int sub, int mag, int rescueCnt)
{
    BossNumbers b;
    const int a = row(mag);
    b.maxHP = 150 * kBossT[a];
    b.armor = kBossA[a];
    float base = 0.0f;
    float step = 0.0f;
    intervalRule(main, sub, base, step);
    // The floor matters in later acts: Attack Swoop at act 2 gives 0.7 - 3 x 0.12 = 0.34 s, but
    // act 9 would give -0.5 and is held at 0.1.
    b.fireInterval = std::max(0.1f, base - static_cast<float>(a + 1) * step);
    // Kept from going negative so that the remainder below is a valid picture number, 0..4.
    b.bossType = std::max(0, bossTypeFor(main, sub, mag, rescueCnt));
    b.picture = b.bossType % 5;
    b.scale = (b.bossType == 2 || b.bossType == 4) ? 0.8f : 1.0f;
    b.spreadLaunches = b.bossType == 4;
    return b;
}

int BossFight::launchRow(int main, int sub, int mag)
{
    // Widened before adding, so extreme arguments cannot overflow ahead of the clamp. Attack,
    // sub-mode 1, act 3 gives row 10.
    const long long j = 2LL * (static_cast<long long>(main) + mag + sub);
    return static_cast<int>(std::clamp(j, 0LL, static_cast<long long>(kRows - 1)));
}

LaunchStats BossFight::launchStats(int main, int sub, int mag)
{
    const int j = launchRow(main, sub, mag);
    // The floor shows in the first armour rows, where 0 becomes 1.
    return {std::max(1, kLaunchHP[j]), std::max(1, kLaunchAttack[j]), std::max(1, kLaunchArmor[j])};
}

float BossFight::launchOffset(bool spread)
{
    return spread ? kSpread[GameUtil::randomNumber(4)] : 0.0f;
}

float BossFight::moveX()
{
    return static_cast<float>(50 + GameUtil::randomNumber(430));
}

float BossFight::moveSeconds(int formTier)
{
    return static_cast<float>(1 + GameUtil::randomNumber(15 - formTier));
}

std::int32_t BossFight::missileHit(std::int32_t bossHP, int myPower, int roll, int myCritical, float myCriticalPower,
                                   std::int32_t armor)
{
    float d = static_cast<float>(myPower);
    if (roll <= myCritical)
        d = d + 0.1f * myCriticalPower * d;
    const float dealt = std::max(1.0f, d - static_cast<float>(armor));
    return lowered(bossHP, dealt);
}

std::int32_t BossFight::nukeSkillHit(std::int32_t bossHP, int skillMult, int myPower, float teamSkill,
                                     std::int32_t armor)
{
    float d = static_cast<float>(skillMult) * 0.5f * static_cast<float>(myPower);
    // The bonus comes before armour, so armour is not scaled by it: skillMult 4 and power 100 give
    // 200, team skill 10 makes 220, and armour 5 leaves 215.
    d = d + 0.01f * teamSkill * d;
    d = d - static_cast<float>(armor);
    if (d < 1.0f)
        d = 1.0f;
    return lowered(bossHP, d);
}

std::int32_t BossFight::bombHit(std::int32_t bossHP, int skillMult, int myPower, std::int32_t armor)
{
    float d = static_cast<float>(skillMult) * 0.5f * static_cast<float>(myPower) - static_cast<float>(armor);
    if (d < 1.0f)
        d = 1.0f;
    return lowered(bossHP, d);
}

std::int32_t BossFight::healed(std::int32_t bossHP, std::int32_t bossMaxHP)
{
    // Summed in 64 bits so the addition cannot overflow before the cap. With a maximum of 3000,
    // 2500 + 750 is cut to 3000.
    return std::min<std::int64_t>(bossMaxHP, static_cast<std::int64_t>(bossHP) + bossMaxHP / 4);
}
