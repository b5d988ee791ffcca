/*
 * Turns names into paths and reads whole files. One static state holds the resource root, put in
 * front of relative names, and the writable directory, worked out from the environment on first
 * use unless it was set. readAll() and exists() resolve through fullPath(), while readFile() takes
 * its path as given and reports failure as an empty optional.
 */
#include "engine/Files.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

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
    // A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
    // result is /home/u/.local/share/engine-app.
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
    // The result is kept, so a later setApplicationName() does not change it. An error in creating
    // the folder is ignored and the path is returned either way.
    if (s.writable.empty())
        s.writable = withSlash(defaultWritable());
    std::error_code ec;
    fs::create_directories(s.writable, ec);
    return s.writable;
}

void Files::setWritablePath(const std::string& dir) { state().writable = withSlash(dir); }

void Files::setApplicationName(const std::string& name) { state().appName = name; }

// An empty root stays empty, since a slash would turn relative names into absolute ones.
void Files::setResourceRoot(const std::string& dir) { state().resourceRoot = dir.empty() ? dir : withSlash(dir); }

const std::string& Files::resourceRoot() { return state().resourceRoot; }

std::string Files::fullPath(const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    return state().resourceRoot + name;
}

bool Files::isContainedName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        // Whole parts are compared: "a/../b" is refused, "a..b/c" passes.
        if (name.substr(start, slash - start) == "..")
            return false;
        start = slash + 1;
    }
    return true;
}

bool Files::exists(const std::string& name)
{
    std::error_code ec;
    return fs::is_regular_file(fullPath(name), ec);
}

std::optional<std::vector<unsigned char>> Files::readAll(const std::string& name) { return readFile(fullPath(name)); }

std::optional<std::vector<unsigned char>> Files::readFile(const std::string& path)
{
    // Streams would throw out of their buffer on a read error (a folder
    // opens, then fails to read); stdio only reports it.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::vector<unsigned char> bytes;
    bool ok = true;
    try {
        unsigned char chunk[65536];
        for (;;) {
            const std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
            // Tested before the chunk is added, so the buffer never exceeds the limit.
            if (bytes.size() + n > kMaxFileBytes) {
                ok = false;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + n);
            // A short read means the end or an error, and ferror() tells them apart; a file of
            // exactly 65536 bytes ends on a second read of 0.
            if (n < sizeof chunk) {
                ok = std::ferror(f) == 0;
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(f);
    if (!ok)
        return std::nullopt;
    return bytes;
}

} // namespace engine
