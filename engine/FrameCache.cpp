/*
 * Loads atlas descriptions and keeps their sprite frames in one map keyed by frame name, shared by
 * every atlas. addAtlas() reads the plist, turns its nested dictionaries into key and value lists,
 * gets the picture from the texture cache and parses each frame; if the plist is missing or
 * unusable, it tries the asset manifest instead. frame() then searches by name alone, so a name
 * used by two atlases gives the frame stored last.
 */
#include "engine/FrameCache.hpp"

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Xml.hpp"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

struct Cache {
    std::unordered_map<std::string, SpriteFrame> frames;
    std::unordered_set<std::string> atlases;
};

Cache& cache()
{
    // Allocated once and never freed, so it stays usable while other statics are destroyed at
    // exit.
    static Cache* c = new Cache;
    return *c;
}

using Entries = std::vector<std::pair<std::string, const XmlElement*>>;

/// A plist <dict>: <key> elements each followed by their value element.
Entries dictEntries(const XmlElement& dict)
{
    // The pointers refer into the parsed tree, so the entries must not outlive it.
    Entries out;
    for (std::size_t i = 0; i + 1 < dict.children.size(); ++i) {
        if (dict.children[i].name != "key")
            continue;
        out.emplace_back(dict.children[i].text, &dict.children[i + 1]);
        // Steps over the value just paired. A key at the very end has no value, and the loop's
        // bound drops it.
        ++i;
    }
    return out;
}

const XmlElement* lookup(const Entries& e, std::string_view key)
{
    // The first match wins when a key is repeated. An absent key gives null, which numbers(),
    // number() and truth() accept.
    for (const auto& [k, v] : e)
        if (k == key)
            return v;
    return nullptr;
}

/// Every number in a value such as "{{1,2},{3,4}}" (or an <integer>/<real>).
std::vector<float> numbers(const XmlElement* v)
{
    std::vector<float> out;
    if (!v)
        return out;
    const char* p = v->text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float f = std::strtof(p, &end);
            // A lone sign or dot looks like a number but strtof() takes nothing, so p must move on
            // here or the loop would never end.
            if (end == p) {
                ++p;
                continue;
            }
            if (std::isfinite(f)) // "1e99" and "-nan" are no coordinates
                out.push_back(f);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

float number(const XmlElement* v, float fallback = 0)
{
    const auto n = numbers(v);
    return n.empty() ? fallback : n[0];
}

// A plist boolean is carried by the element's name, not by its text.
bool truth(const XmlElement* v) { return v && v->name == "true"; }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPng(const std::string& plist)
{
    const std::size_t dot = plist.rfind('.');
    const std::size_t slash = plist.rfind('/');
    // A dot before the last slash belongs to a folder: "ui.v2/hero" becomes "ui.v2/hero.png",
    // while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

SpriteFrame parseFrame(const std::string& name, const Entries& f, Texture* texture)
{
    SpriteFrame out;
    out.name = name;
    out.texture = texture;
    float x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, sw = 0, sh = 0;
    bool haveColorRect = false;
    float cx = 0, cy = 0;
    // Either key selects the layout with grouped numbers, and "frame" wins if both exist. A value
    // with too few numbers is passed over, leaving its zeros.
    if (const XmlElement* r = lookup(f, "frame"); r || lookup(f, "textureRect")) {
        const auto v = numbers(r ? r : lookup(f, "textureRect"));
        if (v.size() >= 4) {
            x = v[0]; y = v[1]; w = v[2]; h = v[3];
        }
        const auto o = numbers(lookup(f, "offset") ? lookup(f, "offset") : lookup(f, "spriteOffset"));
        if (o.size() >= 2) {
            ox = o[0]; oy = o[1];
        }
        out.rotated = truth(lookup(f, "rotated")) || truth(lookup(f, "textureRotated"));
        const auto s = numbers(lookup(f, "sourceSize") ? lookup(f, "sourceSize") : lookup(f, "spriteSourceSize"));
        if (s.size() >= 2) {
            sw = s[0]; sh = s[1];
        }
        const auto c = numbers(lookup(f, "sourceColorRect"));
        if (c.size() >= 2) {
            haveColorRect = true;
            cx = c[0]; cy = c[1];
        }
    } else {
        // The oldest layout: one number per key.
        x = number(lookup(f, "x"));
        y = number(lookup(f, "y"));
        w = number(lookup(f, "width"));
        h = number(lookup(f, "height"));
        ox = number(lookup(f, "offsetX"));
        oy = number(lookup(f, "offsetY"));
        sw = number(lookup(f, "originalWidth"));
        sh = number(lookup(f, "originalHeight"));
    }
    // If either side of the original size is missing or not positive, both are replaced and the
    // frame counts as untrimmed.
    if (sw <= 0 || sh <= 0) {
        sw = w;
        sh = h;
    }
    out.rect = {x, y, w, h};
    out.originalSize = {sw, sh};
    // Half the trimmed-away size, shifted by the offset, whose y is subtracted. A 10x20 frame with
    // a 16x30 original and offset {1,2} gives (3 + 1, 5 - 2) = (4, 3). A sourceColorRect gives the
    // corner directly and needs no sum.
    out.trimOffset = haveColorRect ? Vec2{cx, cy} : Vec2{(sw - w) * 0.5f + ox, (sh - h) * 0.5f - oy};
    return out;
}

bool loadPlist(const std::string& plist, const std::vector<unsigned char>& bytes)
{
    std::string error;
    const auto root = Xml::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    const XmlElement* dict = root ? root->child("dict") : nullptr;
    if (!dict) {
        Log::write(LogLevel::Warn, "engine", "unreadable atlas " + plist + ": " + (error.empty() ? "no dict" : error));
        return false;
    }
    const Entries top = dictEntries(*dict);
    const XmlElement* frames = lookup(top, "frames");
    const XmlElement* meta = lookup(top, "metadata");
    std::string textureName;
    Size sizeHint;
    if (meta && meta->name == "dict") {
        const Entries m = dictEntries(*meta);
        const XmlElement* t = lookup(m, "textureFileName");
        if (!t)
            t = lookup(m, "realTextureFileName");
        if (t && !t->text.empty()) {
            // The name comes from inside the atlas, so one that leaves its folder fails the plist
            // before a texture is asked for.
            if (!Files::isContainedName(t->text)) {
                Log::write(LogLevel::Warn, "engine",
                           "unreadable atlas " + plist + ": picture \"" + t->text + "\" leaves the atlas's folder");
                return false;
            }
            textureName = folderOf(plist) + t->text;
        }
        const auto s = numbers(lookup(m, "size"));
        if (s.size() >= 2)
            sizeHint = {s[0], s[1]};
    }
    // With no name in the metadata, the picture is looked for beside the plist under the same base
    // name.
    if (textureName.empty())
        textureName = withPng(plist);
    Texture* texture = TextureCache::get(textureName, sizeHint);
    if (!frames || frames->name != "dict")
        return false;
    Cache& c = cache();
    for (const auto& [name, value] : dictEntries(*frames)) {
        if (value->name != "dict")
            continue;
        c.frames[name] = parseFrame(name, dictEntries(*value), texture);
    }
    return true;
}

bool loadFromManifest(const std::string& plist)
{
    const ManifestEntry* e = Assets::entry(plist);
    if (!e || e->frames.empty())
        return false;
    Texture* texture = TextureCache::get(withPng(plist), {static_cast<float>(e->width), static_cast<float>(e->height)});
    Cache& c = cache();
    for (const auto& [name, rect] : e->frames)
        c.frames[name] = SpriteFrame::ofTexture(texture, name, rect);
    return true;
}

} // namespace

bool FrameCache::addAtlas(const std::string& plist)
{
    Cache& c = cache();
    if (c.atlases.contains(plist))
        return true;
    c.atlases.insert(plist);
    if (const auto bytes = Files::readAll(plist)) {
        if (loadPlist(plist, *bytes))
            return true;
    } else {
        Assets::reportMissing(plist, "atlas");
    }
    if (loadFromManifest(plist))
        return true;
    // The name stays only after a successful load, so a failed atlas is tried again on the next
    // call.
    c.atlases.erase(plist);
    return false;
}

const SpriteFrame* FrameCache::frame(const std::string& name)
{
    const Cache& c = cache();
    auto it = c.frames.find(name);
    // Adding other frames does not move an entry of this map, so the pointer holds until clear().
    return it == c.frames.end() ? nullptr : &it->second;
}

void FrameCache::addFrame(const SpriteFrame& frame) { cache().frames[frame.name] = frame; }

bool FrameCache::hasAtlas(const std::string& plist) { return cache().atlases.contains(plist); }

void FrameCache::clear()
{
    // Both are emptied together: if the atlas names stayed, addAtlas() would return true without
    // loading the frames again.
    cache().frames.clear();
    cache().atlases.clear();
}

} // namespace engine
