/*
 * Parses the asset manifest into a table by name and logs assets that are missing or refused.
 * Lookups, placeholder sizes, reports and the texture key share one State object. The manifest has
 * to be read before placeholderSize() can use its sizes; until then the hint or the 64x64 default
 * applies.
 */
#include "engine/Assets.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/TreeDump.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

struct State {
    std::unordered_map<std::string, ManifestEntry> entries;
    std::unordered_set<std::string> reported;
    std::array<std::uint32_t, 4> key{};
    bool hasKey = false;
};

State& state()
{
    // Allocated once and not deleted, so it can still be used while other statics are being
    // destroyed.
    static State* s = new State;
    return *s;
}

bool parseInt(std::string_view s, int& out)
{
    // The whole token must be a number: "12px" stops early and fails, as do an empty token and a
    // value too large for int.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseFloat(std::string_view s, float& out)
{
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out); // from_chars reads "nan" too
}

// "x,y,w,h"
bool parseRect(std::string_view s, Rect& r)
{
    float v[4];
    for (int i = 0; i < 4; ++i) {
        // The fourth number takes all the remaining text, so "1,2,3,4,5" fails on "4,5" instead of
        // dropping the fifth value.
        const std::size_t comma = i < 3 ? s.find(',') : s.size();
        if (comma == std::string_view::npos)
            return false;
        if (!parseFloat(s.substr(0, comma), v[i]))
            return false;
        s = i < 3 ? s.substr(comma + 1) : std::string_view{};
    }
    r = {v[0], v[1], v[2], v[3]};
    return true;
}

std::vector<std::string_view> split(std::string_view line)
{
    // The pieces are views into the caller's text and must not outlive it. Runs of blanks give no
    // empty pieces.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

} // namespace

bool Assets::loadManifest(const std::string& name)
{
    const auto bytes = Files::readAll(name);
    if (!bytes) {
        Log::write(LogLevel::Warn, "engine", "no asset manifest: " + name);
        return false;
    }
    // The views point into bytes, which stays alive through the parse; entries copy their names
    // into strings.
    parseManifest(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

int Assets::parseManifest(std::string_view text)
{
    State& s = state();
    int count = 0;
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        // A '#' cuts the line wherever it stands, even inside a name. A carriage return after it
        // goes with the comment, and one on an uncommented line is removed next.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto tokens = split(line);
        if (tokens.empty())
            continue;
        ManifestEntry e;
        // Name, width and height are required, and zero sizes are allowed. The && order keeps
        // tokens[1] and tokens[2] from being read on a shorter line.
        bool ok = tokens.size() >= 3 && parseInt(tokens[1], e.width) && parseInt(tokens[2], e.height) &&
                  e.width >= 0 && e.height >= 0;
        e.name = std::string(tokens[0]);
        for (std::size_t i = 3; ok && i < tokens.size(); ++i) {
            // name=x,y,w,h is a frame; anything else (color=..., shape=...) is a
            // hint for the asset generator and means nothing here.
            const std::size_t eq = tokens[i].rfind('=');
            Rect r;
            // The split is at the last '=', so a frame name may contain one: "a=b.png=0,0,8,8"
            // names the frame "a=b.png". A token with a malformed rectangle is passed over as a
            // hint, and the line still counts.
            if (eq == std::string_view::npos || eq == 0 || !parseRect(tokens[i].substr(eq + 1), r))
                continue;
            e.frames.emplace_back(std::string(tokens[i].substr(0, eq)), r);
        }
        if (!ok) {
            Log::write(LogLevel::Warn, "engine", "asset manifest line " + std::to_string(lineNo) + " skipped");
            continue;
        }
        // A repeated name replaces the whole earlier entry, frames included, yet adds to count
        // again. The key is read before the move assignment empties e.
        s.entries[e.name] = std::move(e);
        ++count;
    }
    return count;
}

const ManifestEntry* Assets::entry(const std::string& name)
{
    const State& s = state();
    auto it = s.entries.find(name);
    // The pointer refers into the map. Adding other names leaves it valid, but a later line for
    // the same name changes what it points to, and reset() invalidates it.
    return it == s.entries.end() ? nullptr : &it->second;
}

Size Assets::placeholderSize(const std::string& name, Size hint)
{
    // Both sides must be positive, so an entry listed as 0 0, or 512 0, falls through to the hint.
    if (const ManifestEntry* e = entry(name); e && e->width > 0 && e->height > 0)
        return {static_cast<float>(e->width), static_cast<float>(e->height)};
    if (!hint.empty())
        return hint;
    return {64, 64};
}

bool Assets::reportMissing(const std::string& name, std::string_view what, Size placeholder)
{
    // insert() reports false for a name already in the set. The set is shared by the three report
    // functions and keyed by name alone, so a name logged as missing is not logged again as
    // unreadable.
    if (!state().reported.insert(name).second)
        return false;
    Log::write(LogLevel::Warn, "engine",
               "missing " + std::string(what) + ": " + name + " (placeholder " + TreeDump::number(placeholder.width) +
                   "x" + TreeDump::number(placeholder.height) + ")");
    return true;
}

bool Assets::reportMissing(const std::string& name, std::string_view what)
{
    if (!state().reported.insert(name).second)
        return false;
    Log::write(LogLevel::Warn, "engine", "missing " + std::string(what) + ": " + name);
    return true;
}

bool Assets::reportUnreadable(const std::string& name, std::string_view what, std::string_view why,
                              Size placeholder)
{
    if (!state().reported.insert(name).second)
        return false;
    Log::write(LogLevel::Warn, "engine",
               "unreadable " + std::string(what) + " " + name + ": " + std::string(why) + " (placeholder " +
                   TreeDump::number(placeholder.width) + "x" + TreeDump::number(placeholder.height) + ")");
    return true;
}

void Assets::setTextureKey(std::uint32_t k0, std::uint32_t k1, std::uint32_t k2, std::uint32_t k3)
{
    state().key = {k0, k1, k2, k3};
    // The flag is kept apart from the words, so whether a key was set does not depend on their
    // values.
    state().hasKey = true;
}

std::array<std::uint32_t, 4> Assets::textureKey() { return state().key; }

bool Assets::hasTextureKey() { return state().hasKey; }

void Assets::reset() { state() = State{}; }

} // namespace engine
