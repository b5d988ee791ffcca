/*
 * Brings up a complete headless engine for one test and writes the asset files it loads. The
 * fixture first makes a temporary folder, then hands the host a resource path, a save path and a
 * factory for the application. Launching leads to the application's launched(), which sets the
 * view and starts the scene that the fixture then picks up. Everything a test writes lands in that
 * folder and goes when the fixture does.
 */
#include "engine/support/EngineFixture.hpp"

#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <unistd.h>

namespace enginetest {

TempDir::TempDir()
{
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    // The error_code overload does not throw, which matters in a destructor: an exception leaving
    // it would end the program.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& bytes) const
{
    const std::filesystem::path p = m_path / relative;
    std::filesystem::create_directories(p.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

std::string pngHeader(int width, int height)
{
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The explicit length is needed because the literal starts with a zero byte and would
    // otherwise give an empty string. The value is 13, the size of the IHDR data.
    s += std::string("\0\0\0\x0d", 4);
    s += "IHDR";
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            s.push_back(static_cast<char>((v >> shift) & 0xFF));
    s += std::string("\x08\x06\0\0\0", 5);
    // Skips the 8-byte signature and the 4-byte length: a PNG checksum covers the chunk type and
    // data, 4 + 13 = 17 bytes. The pointer is used up before the bytes below are appended, which
    // may move the string's buffer.
    const auto* type = reinterpret_cast<const unsigned char*>(s.data() + 12);
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), type, 17));
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return s;
}

bool TestApp::launched()
{
    engine::Director::setView(engine::View::make("engine-test"));
    engine::Director::view()->setDesignSize(540, 960, engine::View::Fit::ShowAll);
    engine::Director::start(engine::Scene::make());
    if (m_onLaunch)
        m_onLaunch();
    return true;
}

// Members are built in the order the class declares them, so m_temp has to stay declared ahead of
// m_resources and host, which use its path.
EngineTest::EngineTest()
    : m_resources(m_temp.path() / "res"),
      host((m_temp.path() / "res").string(), (m_temp.path() / "save").string(), [] { new TestApp(nullptr); })
{
    std::filesystem::create_directories(m_resources);
    host.launch();
    // Valid only after launch(), since the scene is created in TestApp::launched().
    scene = engine::Director::runningScene();
}

void EngineTest::writeAsset(const std::string& name, const std::string& bytes) const
{
    m_temp.write("res/" + name, bytes);
}

} // namespace enginetest
