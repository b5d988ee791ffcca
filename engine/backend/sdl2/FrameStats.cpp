#include "engine/backend/sdl2/FrameStats.hpp"

#include <algorithm>
#include <cstdio>

namespace engine::sdl2 {

void FrameStats::add(double frame, double step, double render, int drawCalls)
{
    ++m_frames;
    m_wall += frame;
    m_step += step;
    m_render += render;
    m_maxRender = std::max(m_maxRender, render);
    m_maxWork = std::max(m_maxWork, step + render);
    m_draws += drawCalls;
}

std::string FrameStats::line()
{
    char buf[256];
    if (m_frames == 0 || m_wall <= 0) {
        std::snprintf(buf, sizeof buf, "no frames");
    } else {
        const double n = m_frames;
        std::snprintf(buf, sizeof buf,
                      "%.1f fps | frame %.2f ms | work %.2f ms (step %.2f, render %.2f; max work %.2f, max render "
                      "%.2f) | %lld draws",
                      n / m_wall, 1000.0 * m_wall / n, 1000.0 * (m_step + m_render) / n, 1000.0 * m_step / n,
                      1000.0 * m_render / n, 1000.0 * m_maxWork, 1000.0 * m_maxRender,
                      static_cast<long long>(static_cast<double>(m_draws) / n + 0.5));
    }
    *this = {};
    return buf;
}

} // namespace engine::sdl2
