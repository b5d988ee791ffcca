#pragma once
// A private X server for the display tests: Xvfb on a free display number,
// started by the test and stopped with it, so a test never draws on (or
// depends on) the desktop of whoever runs it.

#include <string>
#include <sys/types.h>

class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// Starts the server (1280 x 1024 x 24); false with a reason in error().
    bool start();
    void stop();

    /// The DISPLAY value, e.g. ":17".
    [[nodiscard]] const std::string& display() const { return m_display; }
    [[nodiscard]] const std::string& error() const { return m_error; }

    /// The Xvfb program on PATH, or empty.
    [[nodiscard]] static std::string findXvfb();

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
};
