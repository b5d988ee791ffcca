// The cost of a save next to a plain write of the same 409,600 bytes in the
// same directory: the scramble and the temporary-file-and-rename must stay
// cheap, since the game saves right after every change. The save syncs its
// file and folder, so its yardstick is the plain write synced the same way
// (target: Save/SaveGame < 1.5x Save/PlainWriteSynced).

#include "data/GameFile.hpp"

#include "engine/Files.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One scratch writable directory for the run, removed at exit.
class BenchDir {
public:
    BenchDir()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/dunmare-bench-save-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        // Both outcomes end in a slash, since callers append a file name directly. If no directory
        // could be made, the files go straight into /tmp/.
        path = made ? std::string(made) + "/" : std::string("/tmp/");
        engine::Files::setWritablePath(path);
    }
    ~BenchDir()
    {
        std::error_code ec;
        // Guards the fallback: the shared /tmp/ must not be deleted. The error_code overload keeps
        // a failed removal from throwing out of the destructor.
        if (path != "/tmp/")
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

const std::string& benchDir()
{
    // Built on the first call and destroyed at exit, so the benchmarks here share one directory.
    static BenchDir dir;
    return dir.path;
}

void saveGame(benchmark::State& state)
{
    // Called for its side effect: the constructor points the engine's writable path at the scratch
    // directory before the save is used.
    static_cast<void>(benchDir());
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    for (auto _ : state) {
        if (!save->saveGame()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveFileSize));
}

void plainWrite(benchmark::State& state)
{
    const std::string path = benchDir() + "plain.bin";
    // Zero-filled to the full file size, with the save data copied over the front, so SaveData
    // must fit within kSaveFileSize.
    std::vector<unsigned char> bytes(kSaveFileSize, 0);
    std::memcpy(bytes.data(), &GameFile::callFile()->getSaveData(), sizeof(SaveData));
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            state.SkipWithError("cannot open the file");
            break;
        }
        const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        if (written != bytes.size()) {
            state.SkipWithError("short write");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveFileSize));
}

void plainWriteSynced(benchmark::State& state)
{
    const std::string dir = benchDir();
    const std::string path = dir + "plain.bin";
    std::vector<unsigned char> bytes(kSaveFileSize, 0);
    std::memcpy(bytes.data(), &GameFile::callFile()->getSaveData(), sizeof(SaveData));
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            state.SkipWithError("cannot open the file");
            break;
        }
        // One write call is expected to take the whole buffer; a smaller count is reported below
        // as an error and not continued.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        // Syncing a file does not by itself make its directory entry durable, so the folder is
        // opened and synced too.
        const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool folderSynced = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0)
            ::close(folder);
        // Checked only after both descriptors are closed, so leaving the loop here leaks neither.
        if (written != static_cast<ssize_t>(bytes.size()) || !synced || !folderSynced) {
            state.SkipWithError("short write or failed sync");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveFileSize));
}

// Real time, because a thread waiting on fsync uses almost no CPU time and the default clock would
// hide most of the cost.
BENCHMARK(saveGame)->Name("Save/SaveGame")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(plainWriteSynced)->Name("Save/PlainWriteSynced")->Unit(benchmark::kMicrosecond)->UseRealTime();
// Keeps the default CPU clock, so its time and byte rate are not on the same basis as the two
// synced runs.
BENCHMARK(plainWrite)->Name("Save/PlainWrite")->Unit(benchmark::kMicrosecond);

} // namespace
