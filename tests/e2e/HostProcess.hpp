#pragma once
// Runs the built host binary in a scratch directory and collects what it did.

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct HostResult {
    int status = -1;  //!< exit status, -1 when killed by a signal
    std::string out;  //!< stdout: dumps
    std::string err;  //!< stderr: messages and log lines

    /// The dump printed after `frame` (between its "== frame" line and the next), or "".
    [[nodiscard]] std::string dumpAt(long frame) const;
};

class HostProcess {
public:
    HostProcess();
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    /// Writes a script file into the scratch directory; returns its path.
    std::string script(const std::string& text, const std::string& name = "run.txt") const;
    /// The scratch directory (also a good --save-dir).
    [[nodiscard]] std::string dir() const { return m_dir.string(); }

    /// Runs DUNMARE_HOST_BIN with `args` (each passed as one argument).
    [[nodiscard]] HostResult run(const std::vector<std::string>& args) const;

private:
    std::filesystem::path m_dir;
};

} // namespace e2e
