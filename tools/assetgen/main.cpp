// assetgen: makes the asset package from the manifest.
//
//     assetgen --manifest assets/assets.manifest --out build/package [--texts src] [--jobs N] [--force] [--names]
//              [--quiet]
//
// Exit status: 0 done, 1 bad manifest or failed file, 2 bad command line.

#include "tools/assetgen/FontSubset.hpp"
#include "tools/assetgen/Hash.hpp"
#include "tools/assetgen/Manifest.hpp"
#include "tools/assetgen/Package.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Turns the command line into one build run: main reads the options, loads the manifest text,
// parses it, fills in the generator key and the font characters, and hands everything to
// Package::build. The options object is the shared state, so it must be complete before that call.
// Bad arguments leave through usage with status 2; an unreadable input or a reported build error
// gives 1.
constexpr const char* kUsage =
    "usage: assetgen --manifest FILE --out DIR [--texts DIR] [--jobs N] [--force] [--names] [--quiet]\n"
    "  Writes every asset the manifest lists into DIR: pictures, digit strips,\n"
    "  atlases (.plist and texture), tile maps (.tmx and tile set), sounds\n"
    "  (WAV data) and fonts (copied, or cut to the characters the game\n"
    "  writes), plus assets.manifest for the engine (sizes and frames, hints\n"
    "  dropped). Files whose entry is unchanged since the last run are left alone.\n"
    "  --texts DIR  the game's sources: the cut fonts keep every character their\n"
    "             .cpp and .hpp files hold (without it: printable ASCII only)\n"
    "  --jobs N   worker threads (default: one per core, at most 8)\n"
    "  --force    regenerate every file\n"
    "  --names    debug package: each picture's file name small in its top-left corner\n"
    "  --quiet    no summary line\n";

// Returns the exit status as well as printing, so a caller can write return usage(...) and stop in
// one step.
int usage(const std::string& message)
{
    std::cerr << "assetgen: " << message << "\n" << kUsage;
    return 2;
}

/// The generator's identity: a hash of its own binary, so a changed painter
/// regenerates everything without anyone bumping a version.
std::string selfKey()
{
    // Linux exposes the running executable under this path. Where it cannot be opened, the
    // iterators yield no bytes and the key falls back to a fixed word, which no decimal hash can
    // equal.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? std::string("unknown") : std::to_string(assetgen::fnv1a(bytes));
}

} // namespace

int main(int argc, char** argv)
{
    std::string manifestPath, outDir, textsDir;
    assetgen::BuildOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the current option and moves i onto it, so the loop does not
        // read the value as an option itself. It returns false when the option stands last.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--manifest") {
            if (!value(manifestPath))
                return usage("--manifest needs a file");
        } else if (a == "--out") {
            if (!value(outDir))
                return usage("--out needs a directory");
        } else if (a == "--texts") {
            if (!value(textsDir))
                return usage("--texts needs a directory");
        } else if (a == "--jobs") {
            std::string n;
            // Checking for digits and at most three of them first means std::stoi cannot throw:
            // 999 is the largest value accepted, 0 passes, and -1 or 1000 is refused.
            if (!value(n) || n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 3)
                return usage("--jobs needs a whole number");
            options.jobs = std::stoi(n);
        } else if (a == "--force") {
            options.force = true;
        } else if (a == "--names") {
            options.names = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            return usage("unknown option '" + a + "'");
        }
    }
    // Tests the strings, not whether the options were seen, so an empty argument counts as missing
    // too.
    if (manifestPath.empty() || outDir.empty())
        return usage("--manifest and --out are required");

    std::ifstream in(manifestPath, std::ios::binary);
    if (!in) {
        std::cerr << "assetgen: cannot read " << manifestPath << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    // The clock starts after the manifest is read, so the reported time covers parsing, hashing
    // the binary, collecting characters and building.
    const auto start = std::chrono::steady_clock::now();
    const assetgen::Manifest manifest = assetgen::Manifest::parse(text.str());
    options.generatorKey = selfKey();
    // Without --texts the && stops early and options.characters keeps its default.
    if (!textsDir.empty() && !assetgen::FontSubset::collectSources(textsDir, options.characters)) {
        std::cerr << "assetgen: cannot read the sources under " << textsDir << "\n";
        return 1;
    }
    const assetgen::BuildReport report = assetgen::Package::build(manifest, outDir, options);
    for (const assetgen::BuildError& e : report.errors) {
        // A positive line number gives the path:line: form that editors can jump to; other errors
        // carry only the tool's name.
        if (e.line > 0)
            std::cerr << manifestPath << ":" << e.line << ": " << e.message << "\n";
        else
            std::cerr << "assetgen: " << e.message << "\n";
    }
    // Tested after the loop, so every error is printed before the run fails, and a failed run
    // prints no summary.
    if (!report.ok())
        return 1;
    if (!quiet) {
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("assetgen: %zu assets, %d files written, %d unchanged, %d removed (%.2f s)\n",
                    manifest.entries().size(), report.written, report.unchanged, report.removed, s);
    }
    return 0;
}
