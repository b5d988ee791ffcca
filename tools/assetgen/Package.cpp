/*
 * Turns a parsed manifest into files on disk, redoing only the work whose inputs changed. The
 * manifest is first expanded into jobs, each pairing a path and a key with a deferred function
 * that produces the bytes. Keys and file sizes are then compared with the last run's index, and
 * the jobs left over are drained by a few threads from one shared counter. Planning must succeed
 * before anything is written or deleted, and the folders must exist before the threads start. The
 * workers share the report and the size table under one mutex; the index comes last, built from
 * the sizes they collected.
 */
#include "tools/assetgen/Package.hpp"

#include "tools/assetgen/AtlasWriter.hpp"
#include "tools/assetgen/FontSubset.hpp"
#include "tools/assetgen/Hash.hpp"
#include "tools/assetgen/Painter.hpp"
#include "tools/assetgen/PngWriter.hpp"
#include "tools/assetgen/SoundWriter.hpp"
#include "tools/assetgen/TileMapWriter.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The function may hold pointers into the manifest and the build options, so a job must not
// outlive either. It runs on a worker thread and reports failure by throwing.
struct Job {
    std::string path;             //!< relative to the output directory
    std::uint64_t key = 0;        //!< equal keys give equal bytes
    std::uint64_t cost = 0;       //!< rough work, to start the biggest first
    int line = 0;                 //!< manifest line, for errors
    std::function<Bytes()> make;  //!< the file's bytes
};

// What an earlier run recorded for one path; build needs both the key and the size on disk to
// match before it skips the job.
struct IndexRow {
    std::uint64_t key = 0;
    std::uintmax_t size = 0;
};

Bytes fromString(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string hex(std::uint64_t v)
{
    // Sixteen digits and the terminator fill the buffer exactly. 255 becomes 00000000000000ff,
    // which readIndex turns back with base 16.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// A missing file or a different header gives an empty map; build then treats each job as new and
// deletes nothing.
std::map<std::string, IndexRow> readIndex(const fs::path& file)
{
    std::map<std::string, IndexRow> rows;
    std::ifstream in(file);
    std::string header;
    if (!std::getline(in, header) || header != "assetgen-index 1")
        return rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string key, path;
        IndexRow row;
        // The path comes last and runs to the end of the line, so it may contain spaces. A line
        // lacking one of the three fields is skipped.
        if (ls >> key >> row.size && std::getline(ls >> std::ws, path) && !path.empty()) {
            row.key = std::stoull(key, nullptr, 16);
            rows[path] = row;
        }
    }
    return rows;
}

bool writeFile(const fs::path& path, const Bytes& bytes, std::string& error)
{
    // The temporary sits in the target's own folder, which keeps the rename within one file
    // system, so the target is replaced in one step instead of growing in place.
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    // The stream's scope has ended here, so the temporary is flushed and closed before it is
    // renamed.
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        error = "cannot rename " + tmp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Each hash is fed into the next call: generator, names flag, job type, detail. The job type
// separates the two files that an atlas or a tile map makes from one canonical string. The names
// flag enters each key, so switching it also regenerates sounds and fonts.
std::uint64_t keyOf(const BuildOptions& o, std::string_view what, std::string_view detail)
{
    return fnv1a(detail, fnv1a(what, fnv1a(o.names ? "names" : "", fnv1a(o.generatorKey))));
}

// Both sides are widened before the multiplication, so 65536 by 65536 gives 4294967296 instead of
// overflowing an int.
std::uint64_t pixels(int w, int h) { return static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h); }

/// The jobs of every entry; errors found while planning (missing fonts) go to `errors`.
std::vector<Job> plan(const Manifest& manifest, const BuildOptions& o,
                      std::vector<BuildError>& errors)
{
    const bool names = o.names;
    std::vector<Job> jobs;
    // Collected in a pass of its own because a picture entry may precede the atlas that draws its
    // file. Without this, two jobs would write one path and its temporary at the same time.
    std::set<std::string, std::less<>> atlasTextures;
    for (const ManifestEntry& e : manifest.entries())
        if (e.kind == AssetKind::Atlas)
            atlasTextures.insert(e.atlasTexture());

    for (const ManifestEntry& e : manifest.entries()) {
        const std::string c = e.canonical();
        // The lambdas run after this function has returned. They copy this pointer, which stays
        // good while the manifest's entry vector is left unchanged.
        const ManifestEntry* entry = &e;
        switch (e.kind) {
        case AssetKind::Picture:
            if (atlasTextures.count(e.name))
                break; // the atlas draws its frames into this file
            jobs.push_back({e.name, keyOf(o, "picture", c), pixels(e.width, e.height), e.line,
                            [entry, names] { return PngWriter::encode(Painter::picture(*entry, names)); }});
            break;
        case AssetKind::DigitStrip:
            jobs.push_back({e.name, keyOf(o, "digits", c), pixels(e.width, e.height), e.line,
                            [entry] { return PngWriter::encode(Painter::digitStrip(*entry)); }});
            break;
        case AssetKind::Atlas:
            // Costs are only compared for sorting, so a text file may count frames where an image
            // counts pixels.
            jobs.push_back({e.name, keyOf(o, "plist", c), e.frames.size(), e.line,
                            [entry] { return fromString(AtlasWriter::plist(*entry)); }});
            jobs.push_back({e.atlasTexture(), keyOf(o, "atlas", c), pixels(e.width, e.height), e.line,
                            [entry, names] { return PngWriter::encode(Painter::atlasTexture(*entry, names)); }});
            break;
        case AssetKind::TileMap:
            // The cost is the number of map cells: 640 by 480 with 32 by 32 tiles gives 20 * 15 =
            // 300. Tile sizes must be nonzero by now.
            jobs.push_back({e.name, keyOf(o, "tmx", c), pixels(e.width / e.tileWidth, e.height / e.tileHeight),
                            e.line, [entry] { return fromString(TileMapWriter::tmx(*entry)); }});
            jobs.push_back({e.tileSetImage(), keyOf(o, "tiles", c),
                            pixels(e.tileWidth * TileMapWriter::kTiles, e.tileHeight), e.line,
                            [entry] { return PngWriter::encode(Painter::tileSet(*entry)); }});
            break;
        case AssetKind::Sound:
            jobs.push_back({e.name, keyOf(o, "sound", c),
                            static_cast<std::uint64_t>(e.seconds * SoundWriter::kSampleRate), e.line,
                            [entry] { return SoundWriter::wav(entry->name, entry->seconds); }});
            break;
        case AssetKind::Font: {
            std::error_code ec;
            const auto size = fs::file_size(e.fontSource, ec);
            // A missing source becomes an error and no job. The loop goes on, so one run names all
            // missing fonts before build gives up.
            if (ec || !fs::is_regular_file(e.fontSource)) {
                std::string msg = "font '" + e.name + "': source " + e.fontSource + " is missing";
                if (!e.fontPackage.empty())
                    msg += " (install the Debian package " + e.fontPackage + ", e.g. with 'make deps')";
                errors.push_back({e.line, msg});
                break;
            }
            // Size and modification time represent the font's contents in the key, so planning
            // need not read the file.
            const auto stamp = fs::last_write_time(e.fontSource, ec).time_since_epoch().count();
            const std::string source = c + '|' + std::to_string(size) + '|' + std::to_string(stamp);
            if (!e.fontFace.empty()) {
                // The code points belong in the key because a new character must cut the font
                // again. The set is ordered, so equal sets give equal text: A and B give "65,66,".
                std::string wanted;
                for (const char32_t ch : o.characters)
                    wanted += std::to_string(static_cast<std::uint32_t>(ch)) + ',';
                const std::set<char32_t>* characters = &o.characters;
                jobs.push_back({e.name, keyOf(o, "font subset", source + '|' + wanted), size / 16, e.line,
                                [entry, characters] {
                                    return FontSubset::make(entry->fontSource, entry->fontFace, *characters);
                                }});
                break;
            }
            // Without a face the source is copied whole. An exception thrown here is caught by the
            // worker and becomes this entry's error.
            jobs.push_back({e.name, keyOf(o, "font", source), size / 64, e.line, [entry]() -> Bytes {
                                std::ifstream in(entry->fontSource, std::ios::binary);
                                Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                                if (!in.eof() && in.fail())
                                    throw std::runtime_error("cannot read " + entry->fontSource);
                                return b;
                            }});
            break;
        }
        }
    }
    const std::string text = manifest.packagedText();
    jobs.push_back({Package::kManifestName, keyOf(o, "manifest", text), text.size() / 64, 0,
                    [text] { return fromString(text); }});
    return jobs;
}

} // namespace

// Errors in the manifest or in planning end the build before the directory is created. Failures of
// single jobs are collected instead, so one bad file does not keep the others from being made.
BuildReport Package::build(const Manifest& manifest, const std::string& outDir,
                           const BuildOptions& options)
{
    BuildReport report;
    for (const ManifestError& e : manifest.errors())
        report.errors.push_back({e.line, e.message});
    if (!report.ok())
        return report;

    std::vector<Job> jobs = plan(manifest, options, report.errors);
    if (!report.ok())
        return report;

    const fs::path root(outDir);
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) {
        report.errors.push_back({0, "cannot create " + outDir + ": " + ec.message()});
        return report;
    }
    const std::map<std::string, IndexRow> old = readIndex(root / kIndexName);

    // Folders first and on one thread: concurrent creation of one folder races.
    std::set<fs::path> dirs;
    for (const Job& j : jobs)
        dirs.insert((root / j.path).parent_path());
    for (const fs::path& d : dirs) {
        fs::create_directories(d, ec);
        if (ec) {
            report.errors.push_back({0, "cannot create " + d.string() + ": " + ec.message()});
            return report;
        }
    }

    // Holds pointers into jobs, so that vector must not grow from here on.
    std::vector<const Job*> todo;
    std::map<std::string, std::uintmax_t> sizes; // path -> bytes of files known good
    for (const Job& j : jobs) {
        const auto it = old.find(j.path);
        std::error_code sizeError;
        const fs::path file = root / j.path;
        // The size comparison must run before sizeError is tested, since it is what sets it. A
        // deleted file sets the error and is made again although its key still matches.
        if (!options.force && it != old.end() && it->second.key == j.key &&
            fs::file_size(file, sizeError) == it->second.size && !sizeError) {
            ++report.unchanged;
            sizes[j.path] = it->second.size;
        } else {
            todo.push_back(&j);
        }
    }
    // Large jobs go first so that none is left running alone at the end; equal costs keep manifest
    // order.
    std::stable_sort(todo.begin(), todo.end(), [](const Job* a, const Job* b) { return a->cost > b->cost; });

    std::mutex lock;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment gives each index to exactly one thread, and an index past the end
        // finishes the loop.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            const Job& j = *todo[i];
            std::string error;
            Bytes bytes;
            try {
                bytes = j.make();
            } catch (const std::exception& ex) {
                // An exception that escaped a thread would end the process, so its text becomes
                // the job's error.
                error = ex.what();
            }
            if (error.empty())
                writeFile(root / j.path, bytes, error);
            // Taken only after drawing and writing, so the slow work runs in parallel and the lock
            // covers just the shared map and report.
            const std::lock_guard<std::mutex> g(lock);
            if (error.empty()) {
                sizes[j.path] = bytes.size();
                ++report.written;
            } else
                report.errors.push_back({j.line, j.path + ": " + error});
        }
    };
    unsigned threads = options.jobs > 0 ? static_cast<unsigned>(options.jobs)
                                        : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // On 12 cores the default is 8 threads, and 3 open jobs lower that to 3. With nothing to do
    // one remains, the caller. The clamp above also covers hardware_concurrency returning 0.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(todo.size(), 1)));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too; 3 threads means two in the pool.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();

    // Files made by an earlier run for entries that are gone.
    std::set<std::string> current;
    for (const Job& j : jobs)
        current.insert(j.path);
    // Only paths from the old index are candidates. A job that failed is still current, so its
    // earlier file stays. A file already gone makes remove return false and is not counted.
    for (const auto& [path, row] : old)
        if (!current.count(path) && fs::remove(root / path, ec))
            ++report.removed;

    // The index lists only files known good, so a failed run redoes the rest.
    std::string index = "assetgen-index 1\n";
    for (const Job& j : jobs) {
        if (const auto it = sizes.find(j.path); it != sizes.end())
            index += hex(j.key) + ' ' + std::to_string(it->second) + ' ' + j.path + '\n';
    }
    std::string error;
    if (!writeFile(root / kIndexName, fromString(index), error))
        report.errors.push_back({0, error});
    // Threads add errors in varying order; sorting by line and then by message makes the report
    // repeatable.
    std::sort(report.errors.begin(), report.errors.end(), [](const BuildError& a, const BuildError& b) {
        return a.line != b.line ? a.line < b.line : a.message < b.message;
    });
    return report;
}

} // namespace assetgen
