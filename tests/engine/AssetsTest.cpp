// The engine reads the generated asset package as the manifest describes it.

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/TileMap.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Lists the first word of each line without using the engine's own parser, so an entry that Assets
// drops shows up as a null lookup in the test. Blank and comment-only lines yield no word and are
// passed over.
std::vector<std::string> manifestNames(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name;
        if (words >> name)
            names.push_back(name);
    }
    return names;
}

bool endsWith(const std::string& s, const char* suffix) { return s.ends_with(suffix); }

} // namespace

TEST(AssetPackage, EveryManifestEntryLoadsAtItsListedSize)
{
    const std::filesystem::path root = DUNMARE_PACKAGE_DIR;
    if (!std::filesystem::exists(root / "assets.manifest"))
        GTEST_SKIP() << "no generated asset package at " << root;
    enginetest::TempDir save;
    // Declared after the save folder and therefore destroyed before it, so the folder outlives the
    // host that was given its path.
    HeadlessHost host(root.string(), save.path().string(), [] { new enginetest::TestApp(nullptr); });
    ASSERT_TRUE(host.launch());
    const auto names = manifestNames(root / "assets.manifest");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const ManifestEntry* e = Assets::entry(name);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(Files::exists(name));
        const Size listed{static_cast<float>(e->width), static_cast<float>(e->height)};
        if (endsWith(name, ".png")) {
            const Texture* t = TextureCache::get(name);
            EXPECT_FALSE(t->isPlaceholder());
            EXPECT_EQ(t->pixelSize(), listed);
        } else if (endsWith(name, ".plist")) {
            ASSERT_TRUE(FrameCache::addAtlas(name));
            // For an atlas the listed size is that of its picture, while each frame's rectangle is
            // compared separately with the one the manifest gives.
            for (const auto& [frame, rect] : e->frames) {
                SCOPED_TRACE(frame);
                const SpriteFrame* f = FrameCache::frame(frame);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->rect, rect);
                EXPECT_FALSE(f->texture->isPlaceholder());
                EXPECT_EQ(f->texture->pixelSize(), listed);
            }
        } else if (endsWith(name, ".tmx")) {
            TileMap* m = TileMap::make(name);
            EXPECT_TRUE(m->loaded());
            EXPECT_EQ(m->contentSize(), listed);
        }
    }
    // Checked once at the end, so it covers launch and all loads. A .tmx whose parts are missing
    // could still report the right size, and this would catch its log line.
    EXPECT_EQ(host.logCount("missing"), 0) << host.logText();
    EXPECT_EQ(host.logCount("skipped"), 0) << host.logText();
}
