/*
 * Adds up frame timings in seconds until line() is called, which formats them as means and maxima
 * and then resets the object, so one instance serves report after report.
 */
#include "engine/backend/sdl2/FrameStats.hpp"

#include <algorithm>
#include <cstdio>

namespace engine::sdl2 {

void FrameStats::add(double frame, double work, double render, double present, int drawCalls)
{
    ++m_frames;
    m_wall += frame;
    m_work += work;
    m_render += render;
    m_present += present;
    m_maxRender = std::max(m_maxRender, render);
    m_maxWork = std::max(m_maxWork, work);
    m_draws += drawCalls;
}

std::string FrameStats::line()
{
    char buf[256];
    if (m_frames == 0 || m_wall <= 0) {
        std::snprintf(buf, sizeof buf, "no frames");
    } else {
        const double n = m_frames;
        // Sixty frames in 1.2 s of wall time give 50.0 fps and 20.00 ms. Adding 0.5 rounds the
        // mean draw count: 85 draws in 2 frames show as 43.
        std::snprintf(buf, sizeof buf,
                      "%.1f fps | frame %.2f ms | work %.2f ms (max %.2f) | render %.2f ms (present %.2f, max %.2f) | "
                      "%lld draws",
                      n / m_wall, 1000.0 * m_wall / n, 1000.0 * m_work / n, 1000.0 * m_maxWork, 1000.0 * m_render / n,
                      1000.0 * m_present / n, 1000.0 * m_maxRender,
                      static_cast<long long>(static_cast<double>(m_draws) / n + 0.5));
    }
    *this = {};
    return buf;
}

} // namespace engine::sdl2
