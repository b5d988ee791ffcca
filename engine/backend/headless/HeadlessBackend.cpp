/*
 * Stands in for a window by recording what it is asked to do: views and frames only update
 * counters and last-seen values, and queued events come back out in the order they went in.
 */
#include "engine/backend/headless/HeadlessBackend.hpp"

#include "engine/backend/DrawList.hpp"

namespace engine {

Size HeadlessBackend::openView(const std::string& name, const ContextAttributes& attributes)
{
    ++m_viewsOpened;
    m_lastViewName = name;
    m_lastAttributes = attributes;
    return m_frame;
}

void HeadlessBackend::render(const DrawList& list, const View* /*view*/)
{
    ++m_framesRendered;
    m_lastCommands = list.commands.size();
}

bool HeadlessBackend::pollEvent(BackendEvent& out)
{
    if (m_events.empty())
        return false;
    out = std::move(m_events.front());
    m_events.pop_front();
    return true;
}

} // namespace engine
