/*
 * Computes card counts, flights and flags for the two volleys without touching a sprite. A caller
 * runs n from 0 up to the count, asks for that card's flight and draws a shooter for it. No state
 * is kept between calls.
 */
#include "battle/SweepVolleys.hpp"

#include "data/GameFile.hpp"
#include "media/GameUtil.hpp"

namespace {

constexpr int kTeamPositions = 3;
constexpr float kSupportRowDelay = 0.14f;
constexpr float kSupportSeconds = 1.4f;
constexpr float kSupportTopY = 960.0f;
constexpr float kRapidDelay = 0.02f;
constexpr float kRapidSeconds = 1.5f;
constexpr float kRapidLift = 8.0f;

} // namespace

CardFlags SweepVolleys::flags(Volley v)
{
    switch (v) {
    case Volley::SupportFireSkill: return {true, true, false};
    case Volley::SupportFireItem: return {true, false, false};
    case Volley::RapidFireSkill: return {false, false, true};
    case Volley::RapidFireItem: return {false, false, false};
    }
    return {};
}

int SweepVolleys::supportFireCount(int sweepLevelH)
{
    return sweepLevelH < 0 ? 0 : (sweepLevelH + 1) * kColumns;
}

// Card 30 is row 1, column 2: with a sweepStep of 0.25 it rises at x = 2 * 33.5 = 67 after 0.14 s.
CardFlight SweepVolleys::supportFireCard(int n, float sweepStep)
{
    const int row = n / kColumns;
    const int column = n % kColumns;
    const float x = static_cast<float>(column) * (kCardWidth * sweepStep);
    CardFlight f;
    f.x = x;
    f.y = -kCardHeight;
    f.toX = x;
    f.toY = kSupportTopY;
    f.delay = kSupportRowDelay * static_cast<float>(row);
    f.seconds = kSupportSeconds;
    f.anchorBottomLeft = true;
    return f;
}

// Level -1 gives 0 cards and level 0 gives 5; below -1 the formula would turn negative, hence the
// 0.
int SweepVolleys::rapidFireCount(int sweepLevelV)
{
    return sweepLevelV < -1 ? 0 : 5 * sweepLevelV + 5;
}

CardFlight SweepVolleys::rapidFireCard(int e, float x0, float y0, float screenHeight)
{
    CardFlight f;
    f.x = x0;
    f.y = y0 + kRapidLift;
    f.toX = x0;
    f.toY = screenHeight;
    f.delay = kRapidDelay * static_cast<float>(e);
    f.seconds = kRapidSeconds;
    f.anchorBottomLeft = false;
    return f;
}

int SweepVolleys::drawShooter(const GameFile& file, int teamIdx)
{
    bool any = false;
    for (int k = 0; k < kTeamPositions; ++k)
        any = any || file.getTeam(teamIdx, k) >= 0;
    if (!any)
        return -1;
    // Ends because the check above found a filled position; empty ones are simply drawn again.
    for (;;) {
        const int id = file.getTeam(teamIdx, GameUtil::randomNumber(kTeamPositions));
        if (id >= 0)
            return id;
    }
}
