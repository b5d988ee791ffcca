/*
 * Picks a role, an outline and a glyph for a picture by matching lower-case words against its
 * path, with size and shape as further clues. The word tables hold the policy and the functions
 * only search them, so most changes are made in the tables. Two search rules apply: for roles the
 * word that ends last in the path decides, for overlays and glyphs any occurrence in the file name
 * counts. Nothing is stored between calls, so the same arguments give the same answer.
 */
#include "tools/assetgen/Roles.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace assetgen {

namespace {

// The array size must equal the number of rows: a spare slot would hold an empty name, which
// parse() would accept for empty input. The names are repeated in Roles::kNames, so change both
// together.
constexpr std::array<std::pair<std::string_view, Role>, 16> kRoles{{
    {"plain", Role::Plain},   {"button", Role::Button},         {"bar", Role::Bar},
    {"panel", Role::Panel},   {"frame", Role::Frame},           {"icon", Role::Icon},
    {"gun", Role::Gun},       {"ship", Role::Ship},     {"shot", Role::Shot},             {"drop", Role::Drop},
    {"effect", Role::Effect}, {"background", Role::Background}, {"portrait", Role::Portrait},
    {"overlay", Role::Overlay}, {"banner", Role::Banner},       {"hidden", Role::Hidden},
}};

std::string lower(std::string_view s)
{
    std::string out(s);
    // The lambda takes unsigned char because tolower is undefined for negative values, which
    // non-ASCII bytes give where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Lower-case file name without folders and last extension: "ui/Btn.ok.png" gives "btn.ok". A dot
// in first place is kept, so ".png" stays ".png" rather than becoming empty.
std::string fileStem(std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const auto dot = path.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return lower(path);
}

/// "folder/stem" of a path, lower case: numbered frames take their kind from the folder.
std::string folderAndStem(std::string_view path)
{
    // A path without a slash has an empty folder, so "a.png" ends up as "/a".
    std::string_view dir = path.substr(0, path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/'));
    if (const auto slash = dir.rfind('/'); slash != std::string_view::npos)
        dir.remove_prefix(slash + 1);
    return lower(dir) + '/' + fileStem(path);
}

/// Position just past the last occurrence of `word` in `s`, or 0.
std::size_t lastEnd(const std::string& s, std::string_view word)
{
    // 0 can stand for "not found" because a match of a non-empty word ends at 1 or later.
    const auto at = s.rfind(word);
    return at == std::string::npos ? 0 : at + word.size();
}

// Row order does not matter here, since guess() compares where the words end.
struct Word {
    std::string_view word;
    Role role;
};

// Words of file names and the role they suggest. "bg" is settled by size below.
constexpr Word kWords[] = {
    {"btn", Role::Button},     {"button", Role::Button},   {"bg", Role::Background}, {"box", Role::Panel},
    {"popup", Role::Panel},    {"border", Role::Panel},    {"panel", Role::Panel},   {"board", Role::Panel},
    {"window", Role::Panel},   {"icon", Role::Icon},       {"bar", Role::Bar},       {"gauge", Role::Bar},
    {"effect", Role::Effect},  {"eff", Role::Effect},      {"star", Role::Icon},     {"arrow", Role::Icon},
    {"outline", Role::Frame},  {"enemy", Role::Ship},    {"missile", Role::Shot},
    {"bullet", Role::Shot},    {"text", Role::Banner},     {"title", Role::Banner},  {"banner", Role::Banner},
};

// Looked up in the file name only, not in the folder, and before any other rule.
constexpr std::string_view kOverlayWords[] = {"lock", "blind", "dim", "shade", "timer", "cool"};

struct GlyphWord {
    std::string_view word;
    std::string_view glyph;
};

// Searched in order; the first word found names the glyph.
constexpr GlyphWord kGlyphWords[] = {
    {"key", "key"},         {"lock", "lock"},       {"cash", "gem"},         {"qel", "gem"},
    {"gem", "gem"},         {"money", "coin"},      {"coin", "coin"},        {"gold", "coin"},
    {"star", "star"},       {"heart", "heart"},     {"hp", "heart"},         {"time", "clock"},
    {"clock", "clock"},     {"sound", "speaker"},   {"speaker", "speaker"},  {"vibration", "vibe"},
    {"arrow", "arrow"},     {"gift", "gift"},       {"item", "item"},        {"infor", "info"},
    {"info", "info"},       {"refresh", "refresh"}, {"def", "shield"},       {"attack", "sword"},
    {"rescue", "plus"},     {"procure", "crate"},   {"trainng", "target"},   {"training", "target"},
    {"option", "gear"},     {"setting", "gear"},    {"shop", "cart"},        {"mission", "list"},
    {"troop", "people"},    {"factory", "wrench"},  {"boost", "bolt"},       {"iconx", "cross"},
    {"icono", "check"},     {"start", "check"},     {"comicon", "check"},    {"clicon", "cross"},
    {"end", "cross"},       {"close", "cross"},     {"cal", "cross"},
};

// Holds the same names as Roles::kGlyphs; each glyph named in kGlyphWords must appear here for
// knownGlyph() to accept it.
constexpr std::string_view kGlyphList[] = {
    "key",   "coin",  "gem",    "lock",  "star",  "heart", "clock",  "speaker", "vibe",   "arrow", "gift",
    "item",  "check", "cross",  "info",  "refresh", "shield", "sword", "plus",  "crate",  "target", "gear",
    "cart",  "list",  "people", "wrench", "bolt",  "ring",  "burst", "sparkle", "flame",  "dot",
};

} // namespace

// Exact and case-sensitive: "Button" gives nullopt.
std::optional<Role> Roles::parse(std::string_view name)
{
    for (const auto& [n, r] : kRoles)
        if (n == name)
            return r;
    return std::nullopt;
}

bool Roles::knownGlyph(std::string_view glyph)
{
    return std::find(std::begin(kGlyphList), std::end(kGlyphList), glyph) != std::end(kGlyphList);
}

// The rules run from strongest to weakest: overlay words, frame shape, large atlas, role words,
// and last the size and shape for names that say nothing.
Role Roles::guess(std::string_view path, int width, int height, Shape shape, bool atlas)
{
    const std::string stem = fileStem(path);
    for (const std::string_view w : kOverlayWords)
        if (stem.find(w) != std::string::npos)
            return Role::Overlay;
    if (shape == Shape::Frame)
        return Role::Frame;
    const bool screenSized = width >= 400 && height >= 400;
    // Both sides must reach 400, so a 1024x128 atlas goes on to the word search.
    if (atlas && screenSized)
        return Role::Portrait;
    std::size_t best = 0, bestLength = 0;
    Role role = Role::Plain;
    // The folder comes first, so a word in the file name ends later and beats it: "effect/01.png"
    // is an effect, but "effect/btn_01.png" a button.
    const std::string words = folderAndStem(path);
    for (const Word& w : kWords) {
        const std::size_t end = lastEnd(words, w.word);
        // In "uibtnbg" the word "btn" ends at 5 and "bg" at 7, so "bg" wins. On equal ends the
        // longer word is preferred, and `end > 0` keeps absent words from taking part in a tie.
        if (end > best || (end == best && end > 0 && w.word.size() > bestLength)) {
            best = end;
            bestLength = w.word.size();
            role = w.role;
        }
    }
    // A small "bg" sits behind something on screen: a panel, not a backdrop.
    if (role == Role::Background && !(width >= 240 && height >= 240))
        role = Role::Panel;
    // No row of kWords maps to Plain, so Plain here means that no word matched.
    if (role == Role::Plain && screenSized)
        role = Role::Background;
    if (role == Role::Plain && shape == Shape::Bar)
        role = Role::Bar;
    return role;
}

// Rect counts as "nothing chosen" for buttons, panels and bars and is replaced; another shape is
// kept. The Frame role forces its own outline whatever was given.
Shape Roles::defaultShape(Role role, Shape given)
{
    switch (role) {
    case Role::Button:
    case Role::Panel: return given == Shape::Rect ? Shape::Round : given;
    case Role::Bar: return given == Shape::Rect ? Shape::Bar : given;
    case Role::Frame: return Shape::Frame;
    default: return given;
    }
}

// Table order decides, not position in the name: "gold_key" gives "key" because that row precedes
// "gold".
std::string Roles::guessGlyph(std::string_view path)
{
    const std::string stem = fileStem(path);
    for (const GlyphWord& g : kGlyphWords)
        if (stem.find(g.word) != std::string::npos)
            return std::string(g.glyph);
    return {};
}

} // namespace assetgen
