// dunmare: the desktop host. Plays the Android app's Java side around the
// game and drives it, in a window or headless (see --help).

#include "host/HeadlessRun.hpp"
#include "host/HostOptions.hpp"
#include "host/InputScript.hpp"
#include "host/StartHook.hpp"
#include "host/WindowArgs.hpp"
#include "host/WindowRun.hpp"

#include "battle/waves/WaveDump.hpp"
#include "data/GameFile.hpp"
#include "engine/Files.hpp"

#include <filesystem>
#include <iostream>

#include <unistd.h>

namespace {

/// Why the game could not keep its save in `dir` (created if missing), or "".
std::string writableFolderProblem(const std::string& dir)
{
    std::error_code ec;
    // A folder that already exists leaves `ec` clear, so an existing save folder passes on to the
    // next checks.
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return ec.message();
    if (!std::filesystem::is_directory(dir, ec))
        return "not a directory";
    // Being a directory does not prove it can hold a save, so GameFile has the last word.
    return GameFile::saveProblem(dir);
}

int usageError(const std::string& message)
{
    std::cerr << "dunmare: " << message << "\nTry 'dunmare --help'.\n";
    return 2;
}

} // namespace

// Requests that only print or report are answered first. After them the options, folders and
// script are checked, and a refusal returns 2 through usageError() before any run object exists.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    switch (HostOptions::request(args)) {
    case HostOptions::Request::Help:
        std::cout << HostOptions::helpText() << '\n' << WindowArgs::helpText();
        return std::cout.good() ? 0 : 1;
    case HostOptions::Request::Version:
        std::cout << "dunmare " DUNMARE_VERSION "\n";
        return std::cout.good() ? 0 : 1;
    case HostOptions::Request::Run: break;
    }
    // Has to come before HostOptions::parse(): extract() takes the window options out of `args`
    // and leaves the common ones.
    const WindowArgs window = WindowArgs::extract(args);
    if (!window.error.empty())
        return usageError(window.error);
    const bool hasWindowBackend = WindowRun::available();
    const HostOptions::Parsed parsed = HostOptions::parse(args, DUNMARE_PACKAGE_DIR);
    if (!parsed.ok())
        return usageError(parsed.error);
    const HostOptions& options = parsed.options;
    // Answers through the exit status alone: 0 with a window backend, 1 without.
    if (options.hasWindow)
        return hasWindowBackend ? 0 : 1;
    // Placed ahead of the folder checks, so the tables can be printed without assets or a save
    // folder.
    if (options.dumpWaves) {
        waves::dumpWaveTablesCsv(std::cout);
        return std::cout.good() ? 0 : 1;
    }

    std::error_code ec;
    // A missing directory is refused only when its path differs from the built-in default. If the
    // default is missing, the game still starts, after a warning.
    if (!std::filesystem::is_directory(options.resources, ec)) {
        if (options.resources != DUNMARE_PACKAGE_DIR)
            return usageError("--resources: no such directory '" + options.resources + "'");
        std::cerr << "dunmare: the asset package " << options.resources
                  << " is missing (build the asset_package target); assets show as placeholders\n";
    } else if (::access(options.resources.c_str(), R_OK | X_OK) != 0) {
        // Both permissions are needed: read to list the directory, execute to reach the files in
        // it.
        return usageError("--resources: cannot read the directory '" + options.resources + "'");
    }

    // The save is the only file the game writes: a folder it cannot write
    // would lose the whole play silently, so it is refused before the start.
    engine::Files::setApplicationName("dunmare"); // before the first look at the default folder, which caches it
    // The same choice as in WindowRun::run(), so the folder checked here is the one the window run
    // saves to.
    const std::string saveDir = options.saveDir ? *options.saveDir : engine::Files::writablePath();
    if (const std::string why = writableFolderProblem(saveDir); !why.empty())
        return usageError("cannot save in '" + saveDir + "': " + why);

    InputScript script;
    if (options.scriptFile) {
        const auto bytes = engine::Files::readFile(*options.scriptFile);
        if (!bytes)
            return usageError("--script: cannot read '" + *options.scriptFile + "' (not a readable file)");
        // The whole script is parsed before the start, so a bad line stops the run here and not
        // halfway through play.
        InputScript::Parsed p =
            InputScript::parse(std::string(bytes->begin(), bytes->end()), *options.scriptFile);
        if (!p.ok())
            return usageError(p.error);
        script = std::move(p.script);
    }

    // Asking for a window option without a window is an error, while a missing backend alone just
    // falls back to headless below.
    if (window.any() && (options.headless || !hasWindowBackend))
        return usageError("--screenshot, --stats and --software need the window (no --headless)");
    if (!options.headless && !hasWindowBackend)
        std::cerr << "dunmare: this build has no window backend; running headless\n";
    // Only a warning: with `--frames 240`, a dump asked for at frame 300 is not reached, but the
    // run is still valid.
    if (options.frames)
        for (const std::int64_t f : options.dumpAt)
            if (f > *options.frames)
                std::cerr << "dunmare: --dump-at " << f << " is past --frames " << *options.frames << "\n";

    // The temporary lives until run() returns, and the options, window arguments and script it
    // refers to are locals of main(), so they outlast it.
    if (!options.headless && hasWindowBackend)
        return WindowRun(options, window, script, hostStartHook(options.demo), std::cout).run();
    return HeadlessRun(options, script, hostStartHook(options.demo), std::cout).run();
}
