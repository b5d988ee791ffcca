/*
 * Turns the text of an asset list, one asset per line, into checked entries in which missing hints
 * have been replaced by defaults. Each line is cut into tokens, then a parser made for that line
 * checks name and size, picks the kind from the extension, splits the other tokens into hints and
 * atlas frames, and fills the gaps last, because the defaults depend on what was given. A bad line
 * adds an error and is skipped, so one run reports the problems of many lines. Once the lines are
 * read, a second pass compares the image names derived from atlases and tile maps with the listed
 * names, which needs the complete name index. The finished list can be searched by name or written
 * out again as a shorter text holding just names, sizes and frames.
 */
#include "tools/assetgen/Manifest.hpp"

#include "tools/assetgen/FontSources.hpp"
#include "tools/assetgen/Roles.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

namespace assetgen {

namespace {

constexpr int kMaxSide = 4096;     // the largest texture phones load
constexpr int kMaxMapSide = 16384; // a tile map is no texture, only a grid of small tiles

// substr clamps its length to the text, so a text shorter than the head compares unequal instead
// of reading past its end.
bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The extension with its dot, or empty if there is none. A dot counts only in the last path
// segment: 'res.d/icon' has no extension, while 'res.d/icon.png' gives '.png'.
std::string_view extensionOf(std::string_view name)
{
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return name.substr(dot);
}

// The whole text must be the number: '12px' stops early at 'p', and an empty or overflowing text
// sets ec, so all of these give nullopt. A leading minus is accepted, so callers check the range
// themselves.
std::optional<int> parseInt(std::string_view s)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::optional<double> parseDouble(std::string_view s)
{
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads 'inf' and 'nan' as numbers. isfinite turns them away, which matters
    // because nan would pass the range test on 'len=', where both comparisons would be false.
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

/// "WxH" with both sides positive.
std::optional<std::pair<int, int>> parseSize(std::string_view s)
{
    const auto x = s.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto w = parseInt(s.substr(0, x));
    // Everything after the first 'x' must be one integer, so '8x8x8' fails here.
    const auto h = parseInt(s.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1)
        return std::nullopt;
    return std::pair{*w, *h};
}

/// Four comma-separated integers.
std::optional<std::array<int, 4>> parseRect(std::string_view s)
{
    std::array<int, 4> r{};
    for (int i = 0; i < 4; ++i) {
        const auto comma = s.find(',');
        const std::string_view part = i < 3 ? s.substr(0, comma) : s;
        // The first three numbers must be followed by a comma and the fourth must not. '1,2,3'
        // fails at the third number for want of a comma, and '1,2,3,4,5' fails at the fourth
        // because one is left over.
        if ((i < 3) == (comma == std::string_view::npos))
            return std::nullopt;
        const auto v = parseInt(part);
        if (!v)
            return std::nullopt;
        r[static_cast<std::size_t>(i)] = *v;
        if (i < 3)
            s.remove_prefix(comma + 1);
    }
    return r;
}

// Six hex digits with an optional single '#' in front. 'ff8000' reads as 0xff8000, and the shifts
// and narrowing casts split it into 255, 128 and 0.
std::optional<Rgb> parseColor(std::string_view s)
{
    if (startsWith(s, "#"))
        s.remove_prefix(1);
    if (s.size() != 6)
        return std::nullopt;
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + 6, v, 16);
    // Six characters are not yet six digits: '0x1234' has the right length, but reading stops at
    // the 'x' and it is refused.
    if (ec != std::errc{} || end != s.data() + 6)
        return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::optional<Shape> parseShape(std::string_view s)
{
    static constexpr std::pair<std::string_view, Shape> kShapes[] = {
        {"rect", Shape::Rect},       {"round", Shape::Round}, {"circle", Shape::Circle}, {"diamond", Shape::Diamond},
        {"frame", Shape::Frame},     {"bar", Shape::Bar},     {"none", Shape::None},
    };
    for (const auto& [name, shape] : kShapes)
        if (s == name)
            return shape;
    return std::nullopt;
}

/// Names are package-relative paths: no way out of the output directory.
std::optional<std::string> badName(std::string_view name)
{
    // This test comes first because front() below needs at least one character.
    if (name.empty())
        return "empty name";
    if (name.front() == '/')
        return "name '" + std::string(name) + "' must be relative to the package";
    // The bytes are taken as unsigned so that UTF-8 letters, which are negative where char is
    // signed, don't fall below 0x20. A backslash is refused because Windows treats it as a
    // separator and the split below cuts only at '/'.
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\')
            return "name '" + std::string(name) + "' holds a control character or backslash";
    std::string_view rest = name;
    // Walks the name one segment at a time. 'a//b' fails on its empty middle segment, and 'a/'
    // fails too, since the rest after its last slash is empty.
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view seg = rest.substr(0, slash);
        if (seg.empty() || seg == "." || seg == "..")
            return "name '" + std::string(name) + "' has an empty, '.' or '..' path segment";
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    return std::nullopt;
}

// The extension decides the kind and is compared case-sensitively, so '.PNG' is unknown. An image
// counts as a digit strip if it lies under res/number/ or carries a 'cell=' hint, which is why the
// hints must be collected before this is called.
std::optional<AssetKind> kindOf(std::string_view name, bool hasCell)
{
    const std::string_view ext = extensionOf(name);
    if (ext == ".plist")
        return AssetKind::Atlas;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg")
        return hasCell || startsWith(name, "res/number/") ? AssetKind::DigitStrip : AssetKind::Picture;
    if (ext == ".tmx")
        return AssetKind::TileMap;
    if (ext == ".mp3" || ext == ".ogg" || ext == ".wav")
        return AssetKind::Sound;
    if (ext == ".ttf" || ext == ".otf")
        return AssetKind::Font;
    return std::nullopt;
}

const char* kindName(AssetKind k)
{
    switch (k) {
    case AssetKind::Picture: return "picture";
    case AssetKind::DigitStrip: return "digit strip";
    case AssetKind::Atlas: return "atlas";
    case AssetKind::TileMap: return "tile map";
    case AssetKind::Sound: return "sound";
    case AssetKind::Font: return "font";
    }
    return "?";
}

// Splits a line at blanks into views of the caller's text, which must stay alive as long as the
// tokens are used. A carriage return counts as a blank, so files with Windows line ends read the
// same.
std::vector<std::string_view> tokens(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        // A '#' starts a comment only at the beginning of a token. Inside one it is ordinary text,
        // so 'color=#ff8000' survives whole.
        if (i >= line.size() || line[i] == '#')
            break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

/// The largest tile side up to 64 that divides both map sides, 32 preferred.
int defaultTile(int w, int h)
{
    if (w % 32 == 0 && h % 32 == 0)
        return 32;
    // A side that divides both w and h divides their greatest common divisor, so one number is
    // enough to search. For 400x200 the divisor is 200; the search starts at 64 and stops at 50.
    const int g = std::gcd(w, h);
    for (int d = std::min(g, 64); d > 1; --d)
        if (g % d == 0)
            return d;
    return 1;
}

// Parses the tokens of one line. Each failing path calls fail() once and then gives up, so a line
// adds at most one error here.
class LineParser {
public:
    LineParser(int line, std::vector<ManifestError>& errors) : m_line(line), m_errors(errors) {}

    // Returns the finished entry, or nullopt after reporting why not. The order matters: the kind
    // needs the name and hints, the tighter size limits need the kind, and the frame and 'art='
    // checks need a valid size.
    std::optional<ManifestEntry> parse(const std::vector<std::string_view>& tok)
    {
        if (tok.size() < 3) {
            fail("expected 'name width height', got " + std::to_string(tok.size()) + " field(s)");
            return std::nullopt;
        }
        ManifestEntry e;
        e.line = m_line;
        e.name = std::string(tok[0]);
        if (const auto bad = badName(e.name)) {
            fail(*bad);
            return std::nullopt;
        }
        const auto w = parseInt(tok[1]);
        const auto h = parseInt(tok[2]);
        // The kind isn't known yet, so this admits the widest range of any kind: 0 for sounds and
        // fonts, and up to the tile map limit. The kind's own limits follow below.
        if (!w || !h || *w < 0 || *h < 0 || *w > kMaxMapSide || *h > kMaxMapSide) {
            fail("bad size '" + std::string(tok[1]) + " " + std::string(tok[2]) + "' (whole pixels, 0.." +
                 std::to_string(kMaxMapSide) + ")");
            return std::nullopt;
        }
        e.width = *w;
        e.height = *h;

        // The keys and values are views into the manifest text. The map is sorted by key, so hints
        // are later applied in alphabetical order, whatever order the line had them in.
        std::map<std::string_view, std::string_view> hints;
        std::vector<std::string_view> frameTokens;
        for (std::size_t i = 3; i < tok.size(); ++i) {
            const auto eq = tok[i].find('=');
            if (eq == std::string_view::npos || eq == 0) {
                fail("unexpected token '" + std::string(tok[i]) +
                     "' (frames are name=x,y,w,h; hints are key=value)");
                return std::nullopt;
            }
            const std::string_view key = tok[i].substr(0, eq);
            // Known hint keys win over frame names, so an atlas frame can't be called 'tile' or
            // 'color', for example. Anything else is kept as a frame, and frames() rejects it if
            // the entry is not an atlas.
            if (isHintKey(key)) {
                // emplace leaves an existing key alone and returns false in second, which is how a
                // repeated hint is noticed.
                if (!hints.emplace(key, tok[i].substr(eq + 1)).second) {
                    fail("hint '" + std::string(key) + "=' given twice");
                    return std::nullopt;
                }
            } else {
                frameTokens.push_back(tok[i]);
            }
        }

        const auto kind = kindOf(e.name, hints.count("cell") != 0);
        if (!kind) {
            fail("unknown kind of asset '" + e.name +
                 "' (known: .png .jpg .plist .tmx .mp3 .ogg .wav .ttf .otf)");
            return std::nullopt;
        }
        e.kind = *kind;
        if (e.kind != AssetKind::TileMap && (e.width > kMaxSide || e.height > kMaxSide)) {
            fail("bad size '" + std::string(tok[1]) + " " + std::string(tok[2]) + "' (a " + kindName(e.kind) +
                 " is at most " + std::to_string(kMaxSide) + " a side)");
            return std::nullopt;
        }
        // Sounds and fonts have no pixels and must say 0 0. The other kinds need at least 1x1,
        // which the later divisions of tile and cell sizes rely on.
        const bool sized = e.kind != AssetKind::Sound && e.kind != AssetKind::Font;
        if (sized && (e.width == 0 || e.height == 0)) {
            fail(std::string("a ") + kindName(e.kind) + " needs a size of at least 1x1");
            return std::nullopt;
        }
        if (!sized && (e.width != 0 || e.height != 0)) {
            fail(std::string("a ") + kindName(e.kind) + " takes the size 0 0");
            return std::nullopt;
        }
        if (!frames(e, frameTokens) || !applyHints(e, hints))
            return std::nullopt;
        return e;
    }

private:
    // This list and the chain in applyHints() must be kept in step. A key added only here would be
    // accepted and then ignored, as that chain has no final else; a key added only there would be
    // taken for a frame name.
    static bool isHintKey(std::string_view k)
    {
        return k == "color" || k == "shape" || k == "cell" || k == "first" || k == "tile" || k == "len" ||
               k == "from" || k == "role" || k == "glyph" || k == "caption" || k == "alpha" || k == "art";
    }

    void fail(std::string message) { m_errors.push_back({m_line, std::move(message)}); }

    // Fills e.frames in the order of the line. Only atlases may have frames, and an atlas must
    // have at least one; for other kinds an empty list is the valid case.
    bool frames(ManifestEntry& e, const std::vector<std::string_view>& tok)
    {
        if (e.kind != AssetKind::Atlas) {
            if (!tok.empty()) {
                fail("unknown hint or frame '" + std::string(tok.front()) + "': frames belong to .plist atlases");
                return false;
            }
            return true;
        }
        if (tok.empty()) {
            fail("atlas '" + e.name + "' lists no frames");
            return false;
        }
        for (const std::string_view t : tok) {
            // parse() let through only tokens with an '=' after at least one character, so eq is a
            // valid position and the frame name isn't empty.
            const auto eq = t.find('=');
            AtlasFrame f;
            f.name = std::string(t.substr(0, eq));
            const auto r = parseRect(t.substr(eq + 1));
            if (!r) {
                fail("frame '" + f.name + "': expected x,y,w,h as four integers, got '" +
                     std::string(t.substr(eq + 1)) + "'");
                return false;
            }
            f.x = (*r)[0];
            f.y = (*r)[1];
            f.w = (*r)[2];
            f.h = (*r)[3];
            // Frames may touch the texture's edge but not cross it: in a 64 pixel wide texture
            // x=32 with w=32 ends at 64 and fits, while x=33 ends at 65 and fails.
            if (f.x < 0 || f.y < 0 || f.w < 1 || f.h < 1 || f.x + f.w > e.width || f.y + f.h > e.height) {
                fail("frame '" + f.name + "' (" + std::string(t.substr(eq + 1)) + ") lies outside the " +
                     std::to_string(e.width) + "x" + std::to_string(e.height) + " texture");
                return false;
            }
            for (const AtlasFrame& other : e.frames)
                if (other.name == f.name) {
                    fail("frame '" + f.name + "' listed twice");
                    return false;
                }
            e.frames.push_back(std::move(f));
        }
        return true;
    }

    // Reports a hint used on the wrong kind of asset and hands back the condition, so the caller
    // can simply return false.
    bool onlyFor(std::string_view key, bool applies, const char* what)
    {
        if (!applies)
            fail("hint '" + std::string(key) + "=' applies to " + what + " only");
        return applies;
    }

    // Works in two steps: the loop checks and stores the given hints, then the code after it fills
    // in what is missing. Defaults can't be set inside the loop, since a hint that decides them
    // may come later in the map.
    bool applyHints(ManifestEntry& e, const std::map<std::string_view, std::string_view>& hints)
    {
        const bool picture = e.kind == AssetKind::Picture || e.kind == AssetKind::Atlas;
        // These record that a hint was given, which the field's value can't tell: a hint may name
        // the very value the field starts with. The glyph needs no flag, as an empty string
        // already means none was chosen.
        bool shapeGiven = false, alphaGiven = false, roleGiven = false;
        for (const auto& [key, value] : hints) {
            const std::string v(value);
            if (key == "color") {
                e.color = parseColor(value);
                if (!e.color) {
                    fail("color='" + v + "': expected six hex digits rrggbb");
                    return false;
                }
            } else if (key == "shape") {
                if (!onlyFor(key, picture, "pictures and atlases"))
                    return false;
                const auto s = parseShape(value);
                if (!s) {
                    fail("shape='" + v + "': expected rect, round, circle, diamond, frame, bar or none");
                    return false;
                }
                e.shape = *s;
                shapeGiven = true;
            } else if (key == "role") {
                if (!onlyFor(key, picture, "pictures and atlases"))
                    return false;
                const auto r = Roles::parse(value);
                if (!r) {
                    fail("role='" + v + "': expected one of " + std::string(Roles::kNames));
                    return false;
                }
                e.role = *r;
                roleGiven = true;
            } else if (key == "glyph") {
                if (!onlyFor(key, picture, "pictures and atlases"))
                    return false;
                if (!Roles::knownGlyph(value)) {
                    fail("glyph='" + v + "': expected one of " + std::string(Roles::kGlyphs));
                    return false;
                }
                e.glyph = v;
            } else if (key == "caption") {
                if (!onlyFor(key, picture, "pictures and atlases"))
                    return false;
                if (value.empty()) {
                    fail("caption= needs a text (use '_' for a space)");
                    return false;
                }
                e.caption = v;
                // Tokens end at blanks, so a caption can't hold a space directly: 'Tap_to_start'
                // becomes 'Tap to start'. An underscore itself can't be shown.
                std::replace(e.caption.begin(), e.caption.end(), '_', ' ');
            } else if (key == "alpha") {
                if (!onlyFor(key, picture, "pictures and atlases"))
                    return false;
                const auto a = parseInt(value);
                if (!a || *a < 1 || *a > 100) {
                    fail("alpha='" + v + "': expected a whole percentage 1..100");
                    return false;
                }
                e.alpha = *a;
                alphaGiven = true;
            } else if (key == "art") {
                if (!onlyFor(key, picture, "pictures and atlases"))
                    return false;
                const auto r = parseRect(value);
                if (!r || (*r)[0] < 0 || (*r)[1] < 0 || (*r)[2] < 1 || (*r)[3] < 1 || (*r)[0] + (*r)[2] > e.width ||
                    (*r)[1] + (*r)[3] > e.height) {
                    fail("art='" + v + "': expected x,y,w,h inside the " + std::to_string(e.width) + "x" +
                         std::to_string(e.height) + " picture");
                    return false;
                }
                e.art = r;
            } else if (key == "cell") {
                if (!onlyFor(key, e.kind == AssetKind::DigitStrip, "digit strips"))
                    return false;
                const auto s = parseSize(value);
                // The cell must fit in the strip but need not divide it evenly.
                if (!s || s->first > e.width || s->second > e.height) {
                    fail("cell='" + v + "': expected WxH within the " + std::to_string(e.width) + "x" +
                         std::to_string(e.height) + " strip");
                    return false;
                }
                e.cellWidth = s->first;
                e.cellHeight = s->second;
            } else if (key == "first") {
                if (!onlyFor(key, e.kind == AssetKind::DigitStrip, "digit strips"))
                    return false;
                // 33 to 126 leaves out the space and control characters. Bytes above 127 fail as
                // well, whether char is signed (below 33) or unsigned (above 126).
                if (value.size() != 1 || value[0] < 33 || value[0] > 126) {
                    fail("first='" + v + "': expected one printable ASCII character");
                    return false;
                }
                e.firstChar = value[0];
            } else if (key == "tile") {
                if (!onlyFor(key, e.kind == AssetKind::TileMap, "tile maps"))
                    return false;
                const auto s = parseSize(value);
                // parseSize allows only positive sides, so the remainders never divide by zero. On
                // a 640x480 map 32x32 passes, but 50x50 fails because 640 leaves 40 over.
                if (!s || e.width % s->first != 0 || e.height % s->second != 0) {
                    fail("tile='" + v + "': expected WxH dividing the map's " + std::to_string(e.width) + "x" +
                         std::to_string(e.height) + " pixels");
                    return false;
                }
                e.tileWidth = s->first;
                e.tileHeight = s->second;
            } else if (key == "len") {
                if (!onlyFor(key, e.kind == AssetKind::Sound, "sounds"))
                    return false;
                const auto s = parseDouble(value);
                if (!s || *s < 0.05 || *s > 5.0) {
                    fail("len='" + v + "': expected seconds between 0.05 and 5");
                    return false;
                }
                e.seconds = *s;
            } else if (key == "from") {
                if (!onlyFor(key, e.kind == AssetKind::Font, "fonts"))
                    return false;
                if (value.empty() || value.front() != '/') {
                    fail("from='" + v + "': expected an absolute path");
                    return false;
                }
                e.fontSource = v;
            }
        }
        if (picture) {
            // The role comes first because the default shape and the overlay opacity below both
            // depend on it. The guess sees the shape from the hint if there was one.
            if (!roleGiven)
                e.role = Roles::guess(e.name, e.width, e.height, e.shape, e.kind == AssetKind::Atlas);
            if (!shapeGiven)
                e.shape = Roles::defaultShape(e.role, e.shape);
            if (e.glyph.empty())
                e.glyph = Roles::guessGlyph(e.name);
            // Applies to a role that was given as well as to a guessed one; an 'alpha=' on the
            // line wins.
            if (!alphaGiven && e.role == Role::Overlay)
                e.alpha = Roles::kOverlayAlpha;
        }
        // A width of 0 means no 'cell=' was given, since parseSize never returns 0. The strip is
        // then taken as ten cells in one row: 320 pixels give cells of 32, and a strip narrower
        // than 10 pixels still gets 1.
        if (e.kind == AssetKind::DigitStrip && e.cellWidth == 0) {
            e.cellWidth = std::max(1, e.width / 10);
            e.cellHeight = e.height;
        }
        if (e.kind == AssetKind::TileMap && e.tileWidth == 0)
            e.tileWidth = e.tileHeight = defaultTile(e.width, e.height);
        // A 'from=' path skips the table of known fonts, and the package and face are then left as
        // they were. Without it the font must be in the table, or the line fails.
        if (e.kind == AssetKind::Font && e.fontSource.empty()) {
            const FontSource* f = FontSources::find(e.name);
            if (!f) {
                fail("no source known for font '" + e.name + "'; add from=/path/to/font.ttf");
                return false;
            }
            e.fontSource = std::string(f->source);
            e.fontPackage = std::string(f->package);
            e.fontFace = std::string(f->face);
        }
        return true;
    }

    int m_line;
    // Shared by the parsers of all lines and owned by the Manifest being built, which must outlive
    // this object.
    std::vector<ManifestError>& m_errors;
};

std::string stemPath(std::string_view name)
{
    const std::string_view ext = extensionOf(name);
    return std::string(name.substr(0, name.size() - ext.size()));
}

} // namespace

// A text form of the entry that parse() uses to tell whether two lines with one name mean the
// same. It is built after the defaults are filled in, so writing a default out by hand makes no
// difference. The line number is left out, or repeated lines would never match. Kind, shape and
// role go in as enum numbers, so reordering those enums changes the text.
std::string ManifestEntry::canonical() const
{
    std::string s = std::to_string(static_cast<int>(kind)) + '|' + name + '|' + std::to_string(width) + 'x' +
                    std::to_string(height);
    for (const AtlasFrame& f : frames)
        s += '|' + f.name + '=' + std::to_string(f.x) + ',' + std::to_string(f.y) + ',' + std::to_string(f.w) + ',' +
             std::to_string(f.h);
    if (color) {
        // Six digits and the closing zero take 7 of the 8 bytes.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", color->r, color->g, color->b);
        s += "|color=" + std::string(hex);
    }
    s += "|shape=" + std::to_string(static_cast<int>(shape));
    s += "|cell=" + std::to_string(cellWidth) + 'x' + std::to_string(cellHeight) + '|' + firstChar;
    s += "|tile=" + std::to_string(tileWidth) + 'x' + std::to_string(tileHeight);
    char len[32];
    // Six significant digits are kept, so lengths that differ only beyond them count as equal.
    std::snprintf(len, sizeof len, "%.6g", seconds);
    s += "|len=" + std::string(len) + "|from=" + fontSource + "|face=" + fontFace;
    s += "|role=" + std::to_string(static_cast<int>(role)) + "|glyph=" + glyph + "|caption=" + caption +
         "|alpha=" + std::to_string(alpha);
    if (art)
        s += "|art=" + std::to_string((*art)[0]) + ',' + std::to_string((*art)[1]) + ',' + std::to_string((*art)[2]) +
             ',' + std::to_string((*art)[3]);
    return s;
}

// The image that belongs to an atlas: 'ui/icons.plist' gives 'ui/icons.png'.
std::string ManifestEntry::atlasTexture() const { return stemPath(name) + ".png"; }

// The image that belongs to a map: 'map/cave.tmx' gives 'map/cave_tiles.png'. The suffix keeps it
// apart from a picture called 'map/cave.png'.
std::string ManifestEntry::tileSetImage() const { return stemPath(name) + "_tiles.png"; }

// Always returns a manifest; errors are collected in it beside the entries that could be read, so
// a result with entries may still have errors.
Manifest Manifest::parse(std::string_view text)
{
    Manifest m;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first name or hide a
    // '#' at the start.
    if (startsWith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::map<std::string, std::size_t, std::less<>> byName; // name -> index in m_entries
    int lineNo = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file, starting at 1.
        ++lineNo;
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // The last line may lack a newline; then the whole rest is consumed, which ends the loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        const auto tok = tokens(line);
        if (tok.empty())
            continue;
        LineParser p(lineNo, m.m_errors);
        auto e = p.parse(tok);
        if (!e)
            continue;
        // The first entry with a name stays. A later one that means the same is dropped silently,
        // and one that differs is dropped with an error naming the first line.
        const auto it = byName.find(e->name);
        if (it != byName.end()) {
            const ManifestEntry& first = m.m_entries[it->second];
            if (first.canonical() != e->canonical())
                m.m_errors.push_back({lineNo, "'" + e->name + "' is already defined differently on line " +
                                                  std::to_string(first.line)});
            continue;
        }
        // The index is stored before the push, when the current size is the place the entry is
        // about to take. It also has to come first because the next line moves the name away.
        byName.emplace(e->name, m.m_entries.size());
        m.m_entries.push_back(std::move(*e));
    }

    // Files one entry derives from another must not clash with a listed name.
    for (const ManifestEntry& e : m.m_entries) {
        if (e.kind != AssetKind::Atlas)
            continue;
        const auto it = byName.find(e.atlasTexture());
        if (it == byName.end())
            continue;
        const ManifestEntry& t = m.m_entries[it->second];
        if (t.kind == AssetKind::Atlas)
            continue;
        // An atlas's texture may be listed too, but only as a plain picture of exactly the atlas's
        // size. With a 512x256 atlas, a listed 256x256 texture is an error, reported on the
        // picture's line.
        if (t.kind != AssetKind::Picture || t.width != e.width || t.height != e.height)
            m.m_errors.push_back({t.line, "'" + t.name + "' is the texture of the atlas on line " +
                                              std::to_string(e.line) + ", which is " + std::to_string(e.width) +
                                              "x" + std::to_string(e.height)});
    }
    for (const ManifestEntry& e : m.m_entries) {
        if (e.kind != AssetKind::TileMap)
            continue;
        // Unlike an atlas texture, a tile set image may not be listed at all, whatever its size.
        if (const auto it = byName.find(e.tileSetImage()); it != byName.end())
            m.m_errors.push_back({m.m_entries[it->second].line, "'" + e.tileSetImage() +
                                                                    "' is the generated tile set of the map on line " +
                                                                    std::to_string(e.line)});
    }
    // The clash checks add their errors after those of the line parser, though they may point to
    // earlier lines. Sorting restores file order, and a stable sort keeps errors of the same line
    // in the order they were found.
    std::stable_sort(m.m_errors.begin(), m.m_errors.end(),
                     [](const ManifestError& a, const ManifestError& b) { return a.line < b.line; });
    return m;
}

// One line per entry in manifest order, with hints left out and frames kept. Numbers are written
// from their parsed values, so a width given as '064' comes out as 64.
std::string Manifest::packagedText() const
{
    std::string out = "# Asset sizes for the engine, written by assetgen from assets/assets.manifest.\n";
    for (const ManifestEntry& e : m_entries) {
        out += e.name + ' ' + std::to_string(e.width) + ' ' + std::to_string(e.height);
        for (const AtlasFrame& f : e.frames)
            out += ' ' + f.name + '=' + std::to_string(f.x) + ',' + std::to_string(f.y) + ',' + std::to_string(f.w) +
                   ',' + std::to_string(f.h);
        out += '\n';
    }
    return out;
}

// Searches the list from the front for an exact name and returns null if there is none. The
// pointer leads into this manifest's own list, so it must not be used after the manifest is gone.
const ManifestEntry* Manifest::find(std::string_view name) const
{
    for (const ManifestEntry& e : m_entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace assetgen
