#pragma once
// One run of the application on the engine's headless driver, as the host's
// options say: the Java side's init, the seed, the launch, then frames with
// the script's input, the Java side's answers and the requested dumps, until
// --frames or the application's exit request.
//
// Frame numbers are the host's: frame F is the F-th step after launch, also
// while the app sits in the background and its frames are stopped.

#include "host/HostOptions.hpp"
#include "host/InputScript.hpp"

#include <functional>
#include <iosfwd>

class HeadlessRun {
public:
    /// `out` receives the dumps; log lines go to stderr.
    HeadlessRun(const HostOptions& options, const InputScript& script, std::function<void()> start,
                std::ostream& out);

    /// Runs to the end; returns the exit status (the application's, 0 when
    /// --frames ended it, 1 when it did not launch).
    int run();

private:
    const HostOptions& m_options;
    const InputScript& m_script;
    std::function<void()> m_start;
    std::ostream& m_out;
};
