/*
 * Builds the text of a property-list atlas by appending to one string, a dictionary per frame and
 * then the metadata. Nothing is written to disk here; the caller receives the finished text.
 */
#include "tools/assetgen/AtlasWriter.hpp"

namespace assetgen {

namespace {

// Splits at '/' only: "a/b.png" gives "b.png", and a path without a slash comes back whole.
std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string pair(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

// `value` goes in as it is, so callers must escape it first if it can hold special characters.
void keyString(std::string& out, const char* indent, const char* key, const std::string& value)
{
    out += indent;
    out += "<key>";
    out += key;
    out += "</key>\n";
    out += indent;
    out += "<string>" + value + "</string>\n";
}

} // namespace

// Each input character is looked at once, so the '&' of an entity just added is not escaped again:
// "a<b" becomes "a&lt;b".
std::string xmlEscape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string AtlasWriter::plist(const ManifestEntry& atlas)
{
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n"
        "    <key>frames</key>\n"
        "    <dict>\n";
    for (const AtlasFrame& f : atlas.frames) {
        out += "        <key>" + xmlEscape(f.name) + "</key>\n";
        out += "        <dict>\n";
        const char* in = "            ";
        // A frame at 2,4 sized 16 by 8 gives "{{2,4},{16,8}}".
        keyString(out, in, "frame", "{" + pair(f.x, f.y) + "," + pair(f.w, f.h) + "}");
        keyString(out, in, "offset", "{0,0}");
        out += std::string(in) + "<key>rotated</key>\n" + in + "<false/>\n";
        // With nothing trimmed, the colour rectangle starts at 0,0 and spans the full frame,
        // agreeing with sourceSize and the zero offset.
        keyString(out, in, "sourceColorRect", "{" + pair(0, 0) + "," + pair(f.w, f.h) + "}");
        keyString(out, in, "sourceSize", pair(f.w, f.h));
        out += "        </dict>\n";
    }
    out += "    </dict>\n"
           "    <key>metadata</key>\n"
           "    <dict>\n"
           "        <key>format</key>\n"
           "        <integer>2</integer>\n";
    // Both texture keys below carry this one name, stripped of folders.
    const std::string texture = xmlEscape(baseName(atlas.atlasTexture()));
    keyString(out, "        ", "realTextureFileName", texture);
    keyString(out, "        ", "size", pair(atlas.width, atlas.height));
    keyString(out, "        ", "textureFileName", texture);
    out += "    </dict>\n"
           "</dict>\n"
           "</plist>\n";
    return out;
}

} // namespace assetgen
