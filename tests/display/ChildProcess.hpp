#pragma once
// Runs a program with extra environment variables, its output to a file,
// killed when it outlives a time limit.

#include <string>
#include <vector>

struct ChildResult {
    int exitCode = -1;     //!< -1 when killed or not started
    bool timedOut = false;
    std::string output;    //!< stdout and stderr together
};

/// `env` entries are "NAME=value", added to (or replacing in) the current environment.
[[nodiscard]] ChildResult runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                                   double timeoutSeconds);
