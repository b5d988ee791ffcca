#pragma once
// Keeps frames on the wall clock at the frame interval. Every frame steps
// the game by exactly one interval; a frame that comes late is not made up
// by extra steps (that would be a burst of game time): the schedule starts
// again from now and the missed frames count as dropped.

namespace engine::sdl2 {

class FramePacer {
public:
    explicit FramePacer(double interval = 1.0 / 60.0) : m_interval(interval > 0 ? interval : 1.0 / 60.0) {}

    void setInterval(double seconds);
    [[nodiscard]] double interval() const { return m_interval; }

    /// Starts (or restarts, after the frames were stopped) the schedule at `now`.
    void start(double now);
    /// A frame ended at `now`; returns the seconds to wait before the next one
    /// starts (0 when late).
    [[nodiscard]] double afterFrame(double now);
    /// Frames dropped since start().
    [[nodiscard]] long long dropped() const { return m_dropped; }

private:
    double m_interval;       //!< seconds
    double m_next = 0;       //!< start time of the next frame, seconds
    bool m_started = false;
    long long m_dropped = 0;
};

} // namespace engine::sdl2
