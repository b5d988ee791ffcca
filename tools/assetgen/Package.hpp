#pragma once
// Writes the whole asset package of a manifest into a directory.
//
// Every output file is one job (a .plist atlas gives two: the plist and its
// texture; a tile map its .tmx and tile set). Jobs run on a few threads and
// write through a temporary file and a rename. An index in the output
// directory (.assetgen-index) keeps a key per file, made of the generator's
// own identity and the entry's canonical form, so a second run rewrites only
// files whose entry or generator changed, and deletes files it made earlier
// whose entries are gone. Files it did not make are never touched.

#include "tools/assetgen/Manifest.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct BuildOptions {
    int jobs = 0;              //!< worker threads; 0 = up to 8, one per core
    bool force = false;        //!< regenerate every file whatever the index says
    bool names = false;        //!< debug package: each picture's name small in its top-left corner
    std::string generatorKey;  //!< identity of the generator build (hash of the binary); part of every key
    /// What the game writes beyond printable ASCII: the fonts cut to a face
    /// keep the glyphs of these code points.
    std::set<char32_t> characters;
};

struct BuildError {
    int line = 0; //!< manifest line the error belongs to, 0 when none
    std::string message;
};

struct BuildReport {
    int written = 0;   //!< files generated this run
    int unchanged = 0; //!< files the index proved current
    int removed = 0;   //!< stale files of an earlier run deleted
    std::vector<BuildError> errors;
    [[nodiscard]] bool ok() const { return errors.empty(); }
};

class Package {
public:
    /// Generates the package of `manifest` under `outDir`, created if
    /// needed, with the manifest's packaged form as assets.manifest.
    [[nodiscard]] static BuildReport build(const Manifest& manifest, const std::string& outDir,
                                           const BuildOptions& options);

    static constexpr const char* kIndexName = ".assetgen-index";
    static constexpr const char* kManifestName = "assets.manifest";
};

} // namespace assetgen
