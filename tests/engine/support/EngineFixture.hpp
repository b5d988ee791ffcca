#pragma once
// A running engine for one test: a headless host over fresh temp folders, a
// tiny application that opens a 540x960 view and starts an empty scene.

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace enginetest {

/// A fresh directory under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    /// Writes a file (making folders) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

/// The bytes of a PNG file's signature and IHDR chunk (all the headless
/// backend reads) for a w x h image.
std::string pngHeader(int width, int height);

class TestApp : public engine::Application {
public:
    explicit TestApp(std::function<void()> onLaunch) : m_onLaunch(std::move(onLaunch)) {}
    bool launched() override;

private:
    std::function<void()> m_onLaunch;
};

/// Fixture: `host` launched, `scene` running (frame 0, nothing stepped yet).
class EngineTest : public ::testing::Test {
protected:
    EngineTest();

    /// The resource root (files written there are assets).
    [[nodiscard]] const std::filesystem::path& resources() const { return m_resources; }
    void writeAsset(const std::string& name, const std::string& bytes) const;

    TempDir m_temp;
    std::filesystem::path m_resources;
    engine::HeadlessHost host;
    engine::Scene* scene = nullptr;
};

} // namespace enginetest
