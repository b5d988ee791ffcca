#include "engine/backend/sdl2/FramePacer.hpp"

#include <cmath>

namespace engine::sdl2 {

void FramePacer::setInterval(double seconds)
{
    if (seconds > 0)
        m_interval = seconds;
}

void FramePacer::start(double now)
{
    m_next = now;
    m_started = true;
    m_dropped = 0;
}

double FramePacer::afterFrame(double now)
{
    if (!m_started)
        start(now);
    m_next += m_interval;
    if (now < m_next)
        return m_next - now;
    // Late: count the whole intervals missed and begin again from now.
    m_dropped += static_cast<long long>(std::floor((now - m_next) / m_interval));
    m_next = now;
    return 0;
}

} // namespace engine::sdl2
