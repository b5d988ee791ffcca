#pragma once
// The game's random draws on the engine's shared generator. The save's
// defaults, the enemy property lists, the wave tables and every screen draw
// through them (screens also by their old names on GameUtil).

class GameRandom {
public:
    GameRandom() = delete;

    // All of them take their 32-bit outputs from
    // engine::Random::next(), the one shared MT19937, so one seed or script
    // fixes every random decision of the game. They never use the standard
    // library's distributions: those differ between standard libraries.

    /// A uniform integer in 0..n-1. n <= 1 returns 0 and takes no output.
    /// \see randomInt
    [[nodiscard]] static int randomNumber(int n);

    /// A uniform integer in [a, b], both ends included: the low w bits of one
    /// output (2^w the smallest power of two >= b - a + 1), drawn again while
    /// they are out of range. a == b, and b < a, return a without drawing.
    [[nodiscard]] static int randomInt(int a, int b);

    /// A uniform real in [lo, hi) from exactly one output u:
    /// lo + (hi - lo) * (u / 2^32), in single precision. Where rounding would
    /// land on hi, the largest float below hi is returned instead, so hi is
    /// never reached. hi <= lo returns lo (the output is still taken).
    [[nodiscard]] static float randomReal(float lo, float hi);
};

// Example: a 10 % chance, and a column of the screen.
//   if (GameRandom::randomNumber(100) < 10) { ... }
//   float x = GameRandom::randomReal(30.0f, 490.0f);
