#pragma once
// The two card volleys: support fire (a wall of cards rising across the
// whole width from below the screen) and rapid fire (a quick column from the
// gun). Each is a team skill and an item; the skill's cards carry a one-time
// damage bonus on their first hit. This file gives the cards' places,
// flights and flags and picks the character each card shows.

#include <cstdint>

class GameFile;

/// Start, end and timing of one card of a volley.
struct CardFlight {
    float x = 0, y = 0;           //!< start
    float toX = 0, toY = 0;       //!< end of the straight flight
    float delay = 0;              //!< seconds before it moves
    float seconds = 0;            //!< length of the move
    bool anchorBottomLeft = true; //!< support fire (0, 0); rapid fire middle-bottom
};

/// Ring flags of a card besides missileAlive.
struct CardFlags {
    bool sweep = false;  //!< missileSweep: does not follow the gun when steered
    bool bonusH = false; //!< missileBonusH: support-fire skill bonus
    bool bonusV = false; //!< missileBonusV: rapid-fire skill bonus
};

/// The four volley operations.
enum class Volley : std::uint8_t {
    SupportFireSkill, //!< funcDummyHorizontal
    SupportFireItem,  //!< funcItemHorizontalAttack
    RapidFireSkill,   //!< funcDummyVertical
    RapidFireItem,    //!< funcItemVerticalAttack
};

class SweepVolleys {
public:
    SweepVolleys() = delete;

    static constexpr int kColumns = 28;
    static constexpr float kCardWidth = 134.0f;
    static constexpr float kCardHeight = 304.0f;
    static constexpr float kCardScale = 0.25f;

    [[nodiscard]] static bool isSupportFire(Volley v) { return v == Volley::SupportFireSkill || v == Volley::SupportFireItem; }
    [[nodiscard]] static CardFlags flags(Volley v);

    /// Cards of one support-fire volley: 28 per row, rows 0..level.
    [[nodiscard]] static int supportFireCount(int sweepLevelH);
    /// Card n (row-major) of support fire: at (c x 33.5, -304), rising to
    /// (c x 33.5, 960) in 1.4 s after 0.14 x row seconds.
    [[nodiscard]] static CardFlight supportFireCard(int n, float sweepStep);

    /// Cards of one rapid-fire volley: 5 x level + 5.
    [[nodiscard]] static int rapidFireCount(int sweepLevelV);
    /// Card e of rapid fire from the muzzle at (x0, y0): at (x0, y0 + 8),
    /// rising to (x0, screenHeight) in 1.5 s after 0.02 x e seconds.
    [[nodiscard]] static CardFlight rapidFireCard(int e, float x0, float y0, float screenHeight);

    /// The character a card shows: a team position drawn uniformly from 0..2
    /// until one holds a character (id 0..29). A team without characters
    /// gives -1 without drawing, where the draw would never end.
    [[nodiscard]] static int drawShooter(const GameFile& file, int teamIdx);
};

// Example: a support-fire skill volley.
//   for (int n = 0; n < SweepVolleys::supportFireCount(sweepLevelH); ++n) {
//       const CardFlight f = SweepVolleys::supportFireCard(n, sweepStep);
//       const int c = SweepVolleys::drawShooter(*file, teamIdx);
//       ... the card sprite at (f.x, f.y): wait f.delay, move to (f.toX, f.toY) in f.seconds ...
//   }
