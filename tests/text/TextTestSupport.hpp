#pragma once
// Helpers of the text-table tests: a scoped language switch on the exchange
// record, a printf conversion scanner and a UTF-8 check.

#include "app/JniRet.hpp"
#include "engine/Utf8.hpp"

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
inline bool validUtf8(std::string_view text) { return engine::utf8::valid(text); }

} // namespace texttest
