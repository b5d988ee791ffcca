#include "engine/TextureCache.hpp"

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/backend/Backend.hpp"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

struct Cache {
    std::unordered_map<std::string, std::unique_ptr<Texture>> byPath;
    std::uint32_t nextId = 1;
};

Cache& cache()
{
    static Cache* c = new Cache; // sprites may outlive other statics
    return *c;
}

} // namespace

Texture* TextureCache::get(const std::string& path, Size sizeHint)
{
    Cache& c = cache();
    // A hit ignores sizeHint. Missing files are stored too, which keeps the report to one per
    // name.
    if (auto it = c.byPath.find(path); it != c.byPath.end())
        return it->second.get();
    const ImageInfo info = Backend::current().imageInfo(Files::fullPath(path));
    Size size;
    bool placeholder = false;
    if (info.found) {
        size = {static_cast<float>(info.width), static_cast<float>(info.height)};
    } else {
        placeholder = true;
        size = Assets::placeholderSize(path, sizeHint);
        Assets::reportMissing(path, "image", size);
    }
    auto t = std::make_unique<Texture>(path, size, placeholder, c.nextId++);
    Texture* raw = t.get();
    c.byPath.emplace(path, std::move(t));
    return raw;
}

Texture* TextureCache::placeholder(Size size)
{
    Cache& c = cache();
    // Keys starting with '\n' never name a file.
    const std::string key = "\n" + std::to_string(size.width) + "x" + std::to_string(size.height);
    // Equal sizes share one texture: 64 by 64 has the key "\n64.000000x64.000000".
    if (auto it = c.byPath.find(key); it != c.byPath.end())
        return it->second.get();
    // The path is empty, so the texture carries no asset name to load.
    auto t = std::make_unique<Texture>(std::string(), size, true, c.nextId++);
    Texture* raw = t.get();
    c.byPath.emplace(key, std::move(t));
    return raw;
}

Texture* TextureCache::find(const std::string& path)
{
    Cache& c = cache();
    auto it = c.byPath.find(path);
    return it == c.byPath.end() ? nullptr : it->second.get();
}

void TextureCache::clear() { cache().byPath.clear(); }

} // namespace engine
