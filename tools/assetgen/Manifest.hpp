#pragma once
// The asset manifest: one asset a line,
//
//     name width height [frame=x,y,w,h ...] [hint ...]    # comment
//
// A `#` that begins a token starts a comment. Atlases (.plist) list their
// texture size and frames (pixels, origin top-left); tile maps their pixel
// size; sounds and fonts `0 0`. Hints are key=value tokens the engine
// ignores:
//
//     color=rrggbb          fill colour (else a stable hash of the name)
//     shape=rect|round|circle|diamond|frame|bar|none   picture outline [rect]
//     cell=WxH              digit strip cell [width/10 x height]
//     first=C               digit strip's first character ['0']
//     tile=WxH              tile map tile size [32x32, else a divisor of both sides]
//     len=SECONDS           sound length, 0.05..5 [0.25]
//     from=/abs/path.ttf    font source (else the built-in table)
//     role=NAME             what the picture is for (else guessed from the name, see Roles)
//     glyph=NAME            the symbol of an icon, drop or effect (else guessed from the name)
//     caption=TEXT          the word(s) its real art carries, '_' for a space
//     alpha=PERCENT         opacity of the whole picture, 1..100 [100; overlays 45]
//     art=x,y,w,h           icons: the part of the box their real art fills (pixels, origin
//                           top-left), clear around it [the box less a small margin]
//
// The kind of an asset follows from its name: .plist atlas; .png/.jpg under
// res/number/ (or with cell=) digit strip, else picture; .tmx tile map;
// .mp3/.ogg/.wav sound; .ttf/.otf font.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class AssetKind { Picture, DigitStrip, Atlas, TileMap, Sound, Font };

enum class Shape { Rect, Round, Circle, Diamond, Frame, Bar, None };

/// What a picture is for; it chooses how the generator draws it.
enum class Role {
    Plain,      //!< a shape in its colour
    Button,     //!< rounded, bevelled, with its caption if any
    Bar,        //!< a gauge or the trough behind one
    Panel,      //!< an opaque box or popup, texts go on it
    Frame,      //!< only a rim: cursors, highlights, card edges
    Icon,       //!< a simple glyph
    Gun,        //!< the player's ship, nose up
    Ship,       //!< an enemy ship, nose down; the outline follows its kind and size
    Shot,       //!< a small bright missile
    Drop,       //!< a small bright pick-up with its glyph
    Effect,     //!< a burst, ring, sparkle or flame
    Background, //!< a calm gradient
    Portrait,   //!< a character silhouette with its initial
    Overlay,    //!< a state mark over something else (lock, blind, cool-down), translucent
    Banner,     //!< a strip or sign whose art is mostly its caption
    Hidden,     //!< drawn fully transparent: hit boxes
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

/// One named rectangle of an atlas, in texture pixels, origin top-left.
struct AtlasFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const AtlasFrame&) const = default;
};

/// One asset of the manifest with every default already applied.
struct ManifestEntry {
    std::string name;               //!< relative path inside the package
    int width = 0;                  //!< pixels; 0 for sounds and fonts
    int height = 0;                 //!< pixels; 0 for sounds and fonts
    AssetKind kind = AssetKind::Picture;
    std::vector<AtlasFrame> frames; //!< atlases only, in manifest order
    std::optional<Rgb> color;       //!< from color=; else the painter hashes the name
    Shape shape = Shape::Rect;
    int cellWidth = 0;              //!< digit strips
    int cellHeight = 0;             //!< digit strips
    char firstChar = '0';           //!< digit strips
    int tileWidth = 0;              //!< tile maps
    int tileHeight = 0;             //!< tile maps
    double seconds = 0.25;          //!< sounds
    std::string fontSource;         //!< fonts: absolute path of the file to copy or cut
    std::string fontPackage;        //!< fonts: Debian package that installs fontSource, if known
    std::string fontFace;           //!< fonts: family of the face cut to the game's characters; empty: copied whole
    Role role = Role::Plain;        //!< from role=, else guessed from the name
    std::string glyph;              //!< from glyph=, else guessed from the name (may stay empty)
    std::string caption;            //!< from caption=, underscores turned into spaces
    int alpha = 100;                //!< percent opacity of the whole picture
    std::optional<std::array<int, 4>> art; //!< icons: x, y, w, h their glyph fills, from art=
    int line = 0;                   //!< 1-based line in the manifest

    /// Every field that shapes the generated files, as one string: equal
    /// strings give byte-identical output (comments and hint order do not count).
    [[nodiscard]] std::string canonical() const;

    /// True when the picture lets what lies under it show through (alpha 60 % or less).
    [[nodiscard]] bool translucent() const { return alpha <= 60; }

    /// The atlas's texture: the .png beside the .plist with the same stem.
    [[nodiscard]] std::string atlasTexture() const;
    /// A tile map's tile set image: "<stem>_tiles.png" beside the .tmx.
    [[nodiscard]] std::string tileSetImage() const;
};

struct ManifestError {
    int line = 0; //!< 1-based; 0 for errors of the whole file
    std::string message;
};

class Manifest {
public:
    /// Parses the whole text; never stops at the first error, so one run
    /// reports every bad line. A repeated name with the same definition is
    /// kept once; with a different one it is an error naming both lines.
    [[nodiscard]] static Manifest parse(std::string_view text);

    [[nodiscard]] const std::vector<ManifestEntry>& entries() const { return m_entries; }
    [[nodiscard]] const std::vector<ManifestError>& errors() const { return m_errors; }
    [[nodiscard]] bool ok() const { return m_errors.empty(); }
    /// The manifest the package carries for the engine: one line per entry,
    /// `name width height [frame=x,y,w,h ...]`, with comments and hints dropped
    /// so that any reader of the plain form accepts every line.
    [[nodiscard]] std::string packagedText() const;
    /// The entry named exactly `name`, or null.
    [[nodiscard]] const ManifestEntry* find(std::string_view name) const;

private:
    std::vector<ManifestEntry> m_entries; //!< manifest order, duplicates dropped
    std::vector<ManifestError> m_errors;  //!< line order
};

} // namespace assetgen
