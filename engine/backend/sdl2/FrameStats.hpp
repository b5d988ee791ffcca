#pragma once
// The --stats line: once a second, the mean frame time (wall clock, pacing
// included), the work of a frame (the whole engine step, drawing included)
// and its rendering part (draw list to pixels, and the present among it),
// with the worst frame of the second.

#include <string>

namespace engine::sdl2 {

class FrameStats {
public:
    /// One frame, seconds: wall time, work (step incl. rendering), rendering, of it presenting.
    void add(double frame, double work, double render, double present, int drawCalls);
    /// True when a second of wall time is collected; line() then reports it.
    [[nodiscard]] bool due() const { return m_wall >= 1.0; }
    /// The report, e.g. "60.0 fps | frame 16.67 ms | work 1.92 ms (max 2.40) |
    /// render 1.61 ms (present 0.40, max 2.20) | 42 draws"; restarts the counts.
    [[nodiscard]] std::string line();

    [[nodiscard]] int frames() const { return m_frames; }

private:
    int m_frames = 0;
    double m_wall = 0;       //!< seconds
    double m_work = 0;       //!< seconds, summed
    double m_render = 0;     //!< seconds, summed
    double m_present = 0;    //!< seconds, summed
    double m_maxRender = 0;  //!< seconds
    double m_maxWork = 0;    //!< seconds
    long long m_draws = 0;
};

} // namespace engine::sdl2
