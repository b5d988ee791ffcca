#pragma once
// Static utilities used everywhere: font files, the text pass-through of every
// text getter, the thousands format of numbers, and the game's random draws
// (forwarded to GameRandom).

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/GameRandom.hpp"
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

    // The game's random draws, kept here by their old names; they are
    // GameRandom's (data/GameRandom.hpp), which the data layer uses itself.
    [[nodiscard]] static int randomNumber(int n) { return GameRandom::randomNumber(n); }
    [[nodiscard]] static int randomInt(int a, int b) { return GameRandom::randomInt(a, b); }
    [[nodiscard]] static float randomReal(float lo, float hi) { return GameRandom::randomReal(lo, hi); }
};

// Example: a 10 % chance, and a column of the screen.
//   if (GameUtil::randomNumber(100) < 10) { ... }
//   float x = GameUtil::randomReal(30.0f, 490.0f);
