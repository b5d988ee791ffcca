/*
 * Gives each test its own temporary directory, runs the host binary through the shell and returns
 * its exit status and captured output. Scripts and captures share that directory, which lasts as
 * long as the object; each run overwrites the previous captures.
 */
#include "e2e/HostProcess.hpp"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace e2e {

namespace fs = std::filesystem;

namespace {

// An inner quote closes the string, adds an escaped quote and reopens it, so it's becomes
// 'it'\''s' and the shell sees one literal argument.
std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

std::string HostResult::dumpAt(long frame) const
{
    // The newline ends the number, so asking for frame 23 does not match the header of frame 230.
    const std::string head = "== frame " + std::to_string(frame) + "\n";
    const auto start = out.find(head);
    if (start == std::string::npos)
        return {};
    const auto body = start + head.size();
    const auto end = out.find("== frame ", body);
    return out.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

HostProcess::HostProcess()
{
    std::random_device rd;
    for (int i = 0; i < 100 && m_dir.empty(); ++i) {
        const fs::path p = fs::temp_directory_path() / ("dunmare-e2e-" + std::to_string(rd()));
        // False means the name already exists, so another random one is tried.
        if (fs::create_directory(p))
            m_dir = p;
    }
    if (m_dir.empty())
        throw std::runtime_error("cannot create a scratch directory");
}

HostProcess::~HostProcess()
{
    std::error_code ec;
    // The error_code form keeps a failed cleanup from throwing out of the destructor.
    fs::remove_all(m_dir, ec);
}

std::string HostProcess::script(const std::string& text, const std::string& name) const
{
    const fs::path p = m_dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

HostResult HostProcess::run(const std::vector<std::string>& args) const
{
    std::string cmd = quoted(DUNMARE_HOST_BIN);
    for (const std::string& a : args)
        cmd += " " + quoted(a);
    cmd += " > " + quoted((m_dir / "stdout").string()) + " 2> " + quoted((m_dir / "stderr").string()) + " < /dev/null";
    const int raw = std::system(cmd.c_str());
    HostResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(m_dir / "stdout");
    r.err = slurp(m_dir / "stderr");
    return r;
}

} // namespace e2e
