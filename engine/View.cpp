/*
 * Fits the design rectangle into the window frame and converts points between the two. Every
 * change of either size recomputes one scale and one viewport, which both conversions then read,
 * so they stay inverse to each other up to rounding.
 */
#include "engine/View.hpp"

#include "engine/backend/Backend.hpp"

#include <algorithm>

namespace engine {

namespace {

// A function-local static is built on first use, so the attributes can be set even during static
// initialisation.
ContextAttributes& attributes()
{
    static ContextAttributes a;
    return a;
}

} // namespace

void View::setContextAttributes(const ContextAttributes& a) { attributes() = a; }

const ContextAttributes& View::contextAttributes() { return attributes(); }

std::unique_ptr<View> View::make(const std::string& name)
{
    const Size frame = Backend::current().openView(name, attributes());
    return std::make_unique<View>(name, frame);
}

View::View(std::string name, Size frameSize) : m_name(std::move(name)), m_frame(frameSize) { relayout(); }

void View::setDesignSize(float width, float height, Fit fit)
{
    m_design = {width, height};
    m_fit = fit;
    relayout();
    // Comes after relayout() so that the backend sees the new scale and viewport.
    Backend::current().viewChanged(*this);
}

void View::setFrameSize(Size s)
{
    m_frame = s;
    relayout();
}

void View::relayout()
{
    const Size design = m_design.empty() ? m_frame : m_design;
    const Size frame = m_frame.empty() ? design : m_frame;
    // Both sizes are empty here; a scale of 1 keeps toDesign() from dividing by zero.
    if (design.empty()) {
        m_scale = 1;
        m_viewport = {0, 0, frame.width, frame.height};
        return;
    }
    // Design 540x960 in a 1080x1080 frame: min(2, 1.125) = 1.125, so the viewport is 607.5x1080
    // with its left edge at 236.25.
    m_scale = std::min(frame.width / design.width, frame.height / design.height);
    const float w = design.width * m_scale;
    const float h = design.height * m_scale;
    m_viewport = {(frame.width - w) * 0.5f, (frame.height - h) * 0.5f, w, h};
}

Vec2 View::toDesign(Vec2 px) const
{
    const Size design = m_design.empty() ? m_frame : m_design;
    const float x = (px.x - m_viewport.origin.x) / m_scale;
    const float yDown = (px.y - m_viewport.origin.y) / m_scale;
    return {x, design.height - yDown};
}

Vec2 View::toWindow(Vec2 p) const
{
    const Size design = m_design.empty() ? m_frame : m_design;
    return {m_viewport.origin.x + p.x * m_scale, m_viewport.origin.y + (design.height - p.y) * m_scale};
}

} // namespace engine
