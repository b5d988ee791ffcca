#pragma once
// Static utilities used everywhere: font files, the text pass-through of every
// text getter, and the game's random draws on the engine's shared generator.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Size.hpp"

class GameUtil {
public:
    GameUtil() = delete;

    /// The design screen, 540 x 960 points: every layout of the game is in these.
    [[nodiscard]] static engine::Size getFullSize() { return {540.0f, 960.0f}; }

    /// Font file of each weight for a language (clamped to 0..2).
    [[nodiscard]] static std::string getLanguageFontNomal(int language);
    [[nodiscard]] static std::string getLanguageFontBold(int language);
    [[nodiscard]] static std::string getLanguageFontExtraBold(int language);

    /// Room for any int with its groups ("-2147483648", "2,147,483,647") and the NUL.
    static constexpr std::size_t kNumberChars = 16;
    /// Writes v into buf (at most `size` bytes, always terminated, cut to fit)
    /// with thousands groups from 1,000 on; values below 1,000, negative ones
    /// included, are plain ("-1500"). Returns buf. The hub's and the battle's
    /// numbers both go through it.
    static char* funcNumber(int v, char* buf, std::size_t size);
    template <std::size_t N>
    static char* funcNumber(int v, char (&buf)[N])
    {
        return funcNumber(v, buf, N);
    }

    /// Every text table is UTF-8 already: returns its argument itself.
    [[nodiscard]] static const char* ANSItoUTF8(const char* text) { return text; }

    // Random draws. All of them take their 32-bit outputs from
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
//   if (GameUtil::randomNumber(100) < 10) { ... }
//   float x = GameUtil::randomReal(30.0f, 490.0f);
