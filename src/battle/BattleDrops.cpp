/*
 * Supplies the fixed table of drop kinds and the arithmetic for a drop's drift and its pickup
 * test; the only changing input is the random generator.
 */
#include "battle/BattleDrops.hpp"

#include "media/GameUtil.hpp"

namespace {

constexpr DropKindRow kDropKinds[BattleDrops::kKinds] = {
    {"shooting/itemIcon00", 0.9f, DropEffect::TimeReduction},
    {"shooting/itemIcon01", 0.9f, DropEffect::NukeBomb},
    {"shooting/itemIcon02", 1.1f, DropEffect::SupportFire},
    {"shooting/itemIcon03", 1.1f, DropEffect::RapidFire},
    {"shooting/itemIcon04", 0.8f, DropEffect::Heal},
};

} // namespace

DropKindRow BattleDrops::kind(int k)
{
    return kDropKinds[isKind(k) ? k : 0];
}

DropFlight BattleDrops::drawFlight()
{
    DropFlight f;
    // One sign serves both legs, so a drop never turns back sideways: draws of 7, 12 and 3 give
    // dir -1, rise -12 and fall -3.
    f.dir = GameUtil::randomNumber(10) < 5 ? 1 : -1;
    f.riseDx = static_cast<float>(f.dir * GameUtil::randomNumber(20));
    f.fallDx = static_cast<float>(f.dir * GameUtil::randomNumber(20));
    return f;
}

PickupOffset BattleDrops::pickupOffset(int box, float gx, float gy, float gw, float gh)
{
    // For a gun at (270, 200) sized 100 x 80, box 0 gets (220, 200) and the others (220, 160).
    if (box == 0)
        return {gx - gw / 2.0f, gy};
    return {gx - gw / 2.0f, gy - gh / 2.0f};
}
