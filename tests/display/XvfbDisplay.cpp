/*
 * Runs an Xvfb child process and learns its display number through a pipe. start() finds the
 * program, forks, and waits for the number; stop() ends the child and is also the destructor's
 * work.
 */
#include "XvfbDisplay.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

XvfbDisplay::~XvfbDisplay() { stop(); }

std::string XvfbDisplay::findXvfb()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / "Xvfb";
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

bool XvfbDisplay::start()
{
    const std::string xvfb = findXvfb();
    if (xvfb.empty()) {
        m_error = "Xvfb is not installed (apt-get install xvfb)";
        return false;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        m_error = "pipe failed";
        return false;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(fds[0]);
        // The pipe's write end stays open across exec, so Xvfb can be told to write to it by
        // number.
        const std::string fd = std::to_string(fds[1]);
        // Quiet: Xvfb's start-up chatter would bury the test's own output.
        std::freopen("/dev/null", "w", stderr);
        ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (m_pid < 0) {
        ::close(fds[0]);
        m_error = "fork failed";
        return false;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The ten seconds apply to each byte, not to the whole wait.
    while (::poll(&p, 1, 10000) > 0) {
        char c = 0;
        // A child that dies early closes the last write end, and read then returns 0.
        if (::read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
        m_error = "Xvfb did not start";
        // Ends a silent server, or reaps a child whose exec failed.
        stop();
        return false;
    }
    m_display = ":" + number;
    return true;
}

void XvfbDisplay::stop()
{
    // The guard matters: kill with -1 would signal every process it may.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
}
