#pragma once
// Items dropped by destroyed enemies: the five kinds with their pictures and
// effects, the random drift of their rise and fall, and where the gun's hit
// boxes catch them. Caught items cost nothing and add nothing to the save.

#include <cstdint>

/// What a caught item does.
enum class DropEffect : std::uint8_t {
    TimeReduction, //!< funcItemTime(true): the time item without spending
    NukeBomb,      //!< funcItemHackBoom
    SupportFire,   //!< funcItemHorizontalAttack
    RapidFire,     //!< funcItemVerticalAttack
    Heal,          //!< funcItemHPUP
};

/// One drop kind.
struct DropKindRow {
    const char* sprite; //!< picture under res/sprite/
    float scale;
    DropEffect effect;
};

/// The sideways drift of one drop, drawn when it is created.
struct DropFlight {
    int dir = 1;       //!< +1 or -1, shared by both legs
    float riseDx = 0;  //!< x of the 0.6 s rise by (dx, 200)
    float fallDx = 0;  //!< x of the 1.8 s fall by (dx, -2300)
};

/// Offset that turns a hit box of the gun (a child of it) into screen
/// coordinates for the pickup test.
struct PickupOffset {
    float x, y;
};

class BattleDrops {
public:
    BattleDrops() = delete;

    static constexpr int kKinds = 5;
    static constexpr float kRiseSeconds = 0.6f;
    static constexpr float kRiseDy = 200.0f;
    static constexpr float kFallSeconds = 1.8f;
    static constexpr float kFallDy = -2300.0f;

    /// Kind 0..4; any other kind reads as kind 0.
    [[nodiscard]] static DropKindRow kind(int k);
    [[nodiscard]] static bool isKind(int k) { return k >= 0 && k < kKinds; }

    /// The drift: dir from U(0, 9) < 5, then the two legs dir x U(0, 19) (three draws).
    [[nodiscard]] static DropFlight drawFlight();

    /// Pickup offset of hit box 0..2 for a gun at (gx, gy) of content size
    /// (gw, gh): box 0 at (gx - gw/2, gy), boxes 1 and 2 half a gun height lower.
    [[nodiscard]] static PickupOffset pickupOffset(int box, float gx, float gy, float gw, float gh);
};

// Example: a kill that drops.
//   const DropFlight f = BattleDrops::drawFlight();
//   ... rise by (f.riseDx, kRiseDy), fall by (f.fallDx, kFallDy) ...
//   dropKind[dropIdx] = kind; dropIdx = nextRingIndex(dropIdx);
