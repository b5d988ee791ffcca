#pragma once
// The one lookup behind every text getter of every screen.
//
// Text tables are laid out language-major: the outermost dimension is the
// language (0 Korean, 1 Japanese, 2 English), so entry i of language L sits at
// L x block + i, where block is the table's declared row size (not the number
// of rows that happen to be filled). The language is read from the exchange
// record at every call, so a language change from the Java side shows at once.
//
// Only Korean is written in full. A Japanese or English entry that is empty
// or was never filled shows the Korean entry of the same place, so no box or
// button is left blank; an entry empty in Korean too stays empty (some are
// meant to be). Unfilled entries are null in the tables and come back as the
// empty text: a getter never returns a null pointer.
//
// No index is checked: callers stay inside the shapes of the tables.
//
//     const char* TXT_MSG[TextTable::kLanguages][16] = {{"잠겨있습니다."}, {}, {"It is locked."}};
//     return TextTable::pick(TXT_MSG, i);

#include <cstddef>

class TextTable {
public:
    TextTable() = delete;

    static constexpr std::size_t kLanguages = 3; //!< 0 Korean, 1 Japanese, 2 English

    /// The current language, clamped to 0..2, read from the exchange record now.
    [[nodiscard]] static int language();

    /// An entry as the getters hand it out: "" for an unfilled entry, then the
    /// game's text pass-through (the tables are UTF-8 already).
    [[nodiscard]] static const char* text(const char* entry);

    /// What a player of `language` reads at one place of a table: `own`, the
    /// entry of that language, unless it is empty or unfilled outside
    /// Korean; then `korean`, the Korean entry of the same place.
    [[nodiscard]] static const char* shown(int language, const char* korean, const char* own);

    /// One text per language.
    [[nodiscard]] static const char* pick(const char* const (&table)[kLanguages])
    {
        const int l = language();
        return shown(l, table[0], table[l]);
    }

    /// Block of N per language: entry [language][i].
    template <std::size_t N>
    [[nodiscard]] static const char* pick(const char* const (&table)[kLanguages][N], int i)
    {
        const int l = language();
        return shown(l, table[0][i], table[l][i]);
    }

    /// Two more dimensions inside the language: entry [language][a][b].
    template <std::size_t A, std::size_t B>
    [[nodiscard]] static const char* pick(const char* const (&table)[kLanguages][A][B], int a, int b)
    {
        const int l = language();
        return shown(l, table[0][a][b], table[l][a][b]);
    }

    /// Three more dimensions inside the language: entry [language][a][b][c].
    template <std::size_t A, std::size_t B, std::size_t C>
    [[nodiscard]] static const char* pick(const char* const (&table)[kLanguages][A][B][C], int a, int b, int c)
    {
        const int l = language();
        return shown(l, table[0][a][b][c], table[l][a][b][c]);
    }

    /// Tables without a language (captions drawn as English, asset names,
    /// number patterns): entry [i], the same in every language.
    template <std::size_t N>
    [[nodiscard]] static const char* plain(const char* const (&table)[N], int i)
    {
        return text(table[i]);
    }

    /// Tables without a language, two dimensions: entry [a][b].
    template <std::size_t A, std::size_t B>
    [[nodiscard]] static const char* plain(const char* const (&table)[A][B], int a, int b)
    {
        return text(table[a][b]);
    }
};
