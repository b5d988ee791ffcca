/*
 * Decides when a boss-phase formation starts and which enemies it holds. step() runs the caller's
 * timer against interval() and draws a pattern, and build() turns that pattern into a spawn list.
 * Only the random generator is touched; the timer, the spawning and the boss's heal stay with the
 * caller.
 */
#include "battle/BattleFormations.hpp"

#include "media/GameUtil.hpp"

#include <algorithm>

namespace {

constexpr float kColumnLeft = 40.0f;
constexpr int kColumnSpread = 430; // r = U(0, 429)
constexpr float kTripleX[3] = {50.0f, 100.0f, 400.0f};
constexpr float kColumnX = 250.0f;

void addTriple(Formation& f, int kind, float fallTime)
{
    for (float x : kTripleX)
        f.spawns.push_back({kind, fallTime, x, 0});
}

void addRandomColumns(Formation& f, int kind, float fallTime, int count, int r)
{
    // The whole burst shares this upper bound, so a small r packs it together: r = 0 gives 40 to
    // 50, r = 429 gives 40 to 479.
    const float hi = static_cast<float>(50 + r);
    for (int n = 0; n < count; ++n)
        f.spawns.push_back({kind, fallTime, GameUtil::randomReal(kColumnLeft, hi), 0});
}

} // namespace

float BattleFormations::interval(int main, int sub, int mag)
{
    // With main 1, sub 1 and mag 2 this is 20 - 3 - 1.5 - 1.2 = 14.3 seconds.
    const float i = 20.0f - 1.5f * static_cast<float>(mag) - 1.5f * static_cast<float>(sub) -
                    1.2f * static_cast<float>(main);
    return i < 2.0f ? 2.0f : i;
}

bool BattleFormations::step(float& formationTimer, float dt, bool bossFlag, float interval, int& pattern)
{
    // Time gathered before the boss phase counts, so the first formation can start on that phase's
    // first frame.
    formationTimer += dt;
    if (!bossFlag || !(formationTimer > interval))
        return false;
    formationTimer = 0.0f;
    pattern = GameUtil::randomNumber(kPatterns);
    return true;
}

int BattleFormations::randomColumnCount(int mag, int sub)
{
    // Summed in 64 bits so that extreme inputs cannot overflow before the clamp; mag 3 and sub 1
    // give 5 + 15 + 10 = 30.
    const long long n = 5LL + 5LL * mag + 10LL * sub;
    return static_cast<int>(std::clamp(n, 0LL, 4096LL));
}

Formation BattleFormations::build(int pattern, int mag, int sub, int kind)
{
    Formation f;
    f.pattern = pattern;
    // Drawn even for patterns that ignore it; moving it into the cases would shift the later
    // random draws.
    const int r = GameUtil::randomNumber(kColumnSpread);
    switch (pattern) {
    case 0:
        addRandomColumns(f, kind, 5.0f, randomColumnCount(mag, sub), r);
        break;
    case 1:
        addTriple(f, kind, 1.0f);
        // The tests add up rather than exclude each other: mag 3 gives two rows (6 enemies), mag 5
        // gives four (12), each row falling more slowly than the last.
        if (mag >= 2)
            addTriple(f, kind, 1.5f);
        if (mag >= 4)
            addTriple(f, kind, 2.0f);
        if (mag >= 5)
            addTriple(f, kind, 2.5f);
        break;
    case 2:
        addTriple(f, kind, 2.0f);
        break;
    case 3: {
        static constexpr float kFalls[8] = {1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.3f};
        // The count must not exceed the 8 entries of kFalls. The enemies share one x, and only
        // their fall times spread them into a line.
        const int count = mag >= 6 ? 8 : (mag >= 4 ? 5 : (mag >= 2 ? 3 : 2));
        for (int n = 0; n < count; ++n)
            f.spawns.push_back({kind, kFalls[n], kColumnX, 0});
        break;
    }
    case 4:
    case 5:
        addRandomColumns(f, kind, 2.0f, randomColumnCount(mag, sub), r);
        break;
    case kHealPattern:
        f.healsBoss = true;
        break;
    case 7:
        f.spawns.push_back({kind, 3.6f, kColumnX, 4});
        break;
    default:
        break;
    }
    return f;
}
