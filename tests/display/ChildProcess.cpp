/*
 * Forks, runs the program with stdout and stderr sent to a temporary file, and polls until it
 * exits or the deadline passes. The file is read only after that, then deleted. Using a file means
 * the child cannot block on a full pipe while the parent is just polling.
 */
#include "ChildProcess.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

ChildResult runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env, double timeoutSeconds)
{
    ChildResult result;
    char logName[] = "/tmp/display_child_XXXXXX";
    const int log = ::mkstemp(logName);
    if (log < 0 || argv.empty())
        return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        // putenv keeps the pointer, which is fine here: the strings live in the child's copy until
        // execv replaces it.
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        // Reached only when execv fails; the message lands in the captured output.
        std::perror("execv");
        ::_exit(127);
    }
    ::close(log);
    if (pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        int status = 0;
        while (true) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                // Death by a signal has no exit code and becomes -1.
                result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::ifstream in(logName);
    std::stringstream all;
    all << in.rdbuf();
    result.output = all.str();
    ::unlink(logName);
    return result;
}
