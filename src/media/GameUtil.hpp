#pragma once
// Static utilities used everywhere: font files, the text pass-through of every
// text getter, and the game's random draws on the engine's shared generator.

#include <cstdint>
#include <string>

class GameUtil {
public:
    GameUtil() = delete;

    /// Font file of each weight for a language (clamped to 0..2).
    [[nodiscard]] static std::string getLanguageFontNomal(int language);
    [[nodiscard]] static std::string getLanguageFontBold(int language);
    [[nodiscard]] static std::string getLanguageFontExtraBold(int language);

    /// Every text table is UTF-8 already: returns its argument itself.
    [[nodiscard]] static const char* ANSItoUTF8(const char* text) { return text; }
};
