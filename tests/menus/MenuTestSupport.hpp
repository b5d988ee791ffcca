#pragma once
// Shared fixture of the menu tests: a temporary writable directory, a seeded
// generator, a captured log and a fresh save singleton.

#include "data/GameFile.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace menutest {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dunmare-menus-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = std::string(made) + "/";
        engine::Files::setWritablePath(dir);
        engine::Random::reseed(20240601);
        previousSink = engine::Log::setSink([this](engine::LogLevel, std::string_view, std::string_view text) {
            logs.emplace_back(text);
        });
        save = GameFile::callFile();
        save->resetToDefaults();
    }

    void TearDown() override
    {
        engine::Log::setSink(previousSink);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string dir;
    std::vector<std::string> logs;
    engine::Log::Sink previousSink;
    GameFile* save = nullptr;
};

} // namespace menutest
