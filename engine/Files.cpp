#include "engine/Files.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    std::string writable;
    std::string appName = "engine-app";
    std::string resourceRoot;
};

State& state()
{
    static State s;
    return s;
}

std::string withSlash(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir.push_back('/');
    return dir;
}

std::string defaultWritable()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return withSlash(xdg) + state().appName;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return withSlash(home) + ".local/share/" + state().appName;
    return (fs::temp_directory_path() / state().appName).string();
}

} // namespace

std::string Files::writablePath()
{
    State& s = state();
    if (s.writable.empty())
        s.writable = withSlash(defaultWritable());
    std::error_code ec;
    fs::create_directories(s.writable, ec);
    return s.writable;
}

void Files::setWritablePath(const std::string& dir) { state().writable = withSlash(dir); }

void Files::setApplicationName(const std::string& name) { state().appName = name; }

void Files::setResourceRoot(const std::string& dir) { state().resourceRoot = dir.empty() ? dir : withSlash(dir); }

const std::string& Files::resourceRoot() { return state().resourceRoot; }

std::string Files::fullPath(const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    return state().resourceRoot + name;
}

bool Files::exists(const std::string& name)
{
    std::error_code ec;
    return fs::is_regular_file(fullPath(name), ec);
}

std::optional<std::vector<unsigned char>> Files::readAll(const std::string& name)
{
    std::ifstream in(fullPath(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace engine
