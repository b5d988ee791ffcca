#pragma once
// Helpers of the text-table tests: a scoped language switch on the exchange
// record, a printf conversion scanner and a UTF-8 check.

#include "app/JniRet.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace texttest {

/// Sets `sJniRet.language` for the scope and puts the old value back.
class LanguageScope {
public:
    explicit LanguageScope(int language) : m_saved(sJniRet.language.load())
    {
        sJniRet.language.store(language);
    }
    ~LanguageScope() { sJniRet.language.store(m_saved); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    std::int32_t m_saved; //!< language before the scope
};

/// The arguments a printf pattern consumes, one token each: the length
/// modifier and the conversion ("d", "lu", "f", "s", "*" for a star width or
/// precision). Flags, width and precision do not change the argument and are
/// left out, so "%.0f" and "%.1f%%" both give {"f"}. "%%" consumes nothing.
/// A '%' that starts no valid conversion gives "!".
inline std::vector<std::string> conversions(std::string_view pattern)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            continue;
        }
        ++i;
        if (i < pattern.size() && pattern[i] == '%') {
            continue;
        }
        while (i < pattern.size() && std::string_view("-+ #0").find(pattern[i]) != std::string_view::npos) {
            ++i;
        }
        auto number = [&]() {
            if (i < pattern.size() && pattern[i] == '*') {
                out.emplace_back("*");
                ++i;
                return;
            }
            while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
                ++i;
            }
        };
        number();
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            number();
        }
        std::string length;
        while (i < pattern.size() && std::string_view("hlLqjzt").find(pattern[i]) != std::string_view::npos) {
            length += pattern[i++];
        }
        if (i >= pattern.size() || std::string_view("diouxXeEfFgGaAcsp").find(pattern[i]) == std::string_view::npos) {
            out.emplace_back("!");
            continue;
        }
        char conversion = pattern[i];
        if (conversion == 'i') {
            conversion = 'd';
        }
        out.push_back(length + conversion);
    }
    return out;
}

/// Whether the bytes are well-formed UTF-8 (no overlongs, no surrogates).
inline bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false; // cut off
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace texttest
