/*
 * Gives each test a private save directory and ways to build, read and compare save files as plain
 * bytes. SetUp points the engine at the directory, seeds the generator, redirects the log into
 * `logs` and resets the shared save object, in that order. Tests then work through `save` and look
 * at the result with fileImage(), which reads the file and takes the key off. scramble() and
 * unscramble() are inverses over the file bytes, so a test can also craft a file by hand. TearDown
 * restores the log sink and deletes the directory.
 */
#pragma once
// Shared fixture of the game-data tests: a temporary writable directory of
// its own, a captured log, a seeded generator and a fresh save singleton.

#include "data/GameFile.hpp"
#include "data/SaveData.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace savetest {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened yields an empty vector, not an error, so callers check the size.
inline Bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The 409,600 file bytes of an image, scrambled with `key` (32 bytes).
inline Bytes scramble(const SaveData& image, const char* key)
{
    // The image is shorter than the file: the last 409,600 - 401,140 = 8,460 bytes stay zero
    // before the key is added.
    Bytes out(kSaveFileSize, 0);
    std::memcpy(out.data(), &image, sizeof(SaveData));
    // Addition wraps modulo 256, which is what lets unscramble() reverse it: 200 + 100 gives 44,
    // and 44 - 100 gives 200 again.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(out[i] + static_cast<std::uint8_t>(key[i % 32]));
    return out;
}

/// File bytes with the game's key taken off again.
inline Bytes unscramble(const Bytes& file)
{
    Bytes out(file);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(out[i] - static_cast<std::uint8_t>(GAME_SAVE_SECRET_KEY[i % 32]));
    return out;
}

inline Bytes imageBytes(const SaveData& image)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&image);
    return Bytes(p, p + sizeof(SaveData));
}

// Owns its strings because the sink receives string_views, which need not outlive the call.
struct LogLine {
    engine::LogLevel level;
    std::string tag;
    std::string text;
};

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/dunmare-data-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = std::string(made) + "/";
        engine::Files::setWritablePath(dir);
        engine::Random::reseed(20240601);
        // The sink captures `this`, so it must be taken out again before the fixture is destroyed;
        // TearDown does that.
        previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
            logs.push_back({level, std::string(tag), std::string(text)});
        });
        save = GameFile::callFile();
        save->resetToDefaults();
    }

    void TearDown() override
    {
        engine::Log::setSink(previousSink);
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    [[nodiscard]] std::string path(const char* name = "RIVOREVIVA") const { return dir + name; }
    [[nodiscard]] bool exists(const char* name = "RIVOREVIVA") const { return std::filesystem::exists(path(name)); }
    [[nodiscard]] Bytes fileImage() const { return unscramble(readBytes(path())); }

    [[nodiscard]] bool logged(const std::string& text) const
    {
        for (const LogLine& line : logs)
            if (line.text == text)
                return true;
        return false;
    }

    std::string dir;
    std::vector<LogLine> logs;
    engine::Log::Sink previousSink;
    GameFile* save = nullptr;
};

} // namespace savetest
