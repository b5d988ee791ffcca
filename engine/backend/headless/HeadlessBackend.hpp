#pragma once
// The headless backend: no window, nothing drawn, the fonts' advances for text,
// PNG headers for image sizes, audio and vibration as no-ops (engine::Audio
// and engine::Device record the calls). Time is whatever the caller steps.

#include "engine/backend/Backend.hpp"

#include <cstdint>
#include <deque>

namespace engine {

class HeadlessBackend : public Backend {
public:
    /// The "window" size in pixels; 0x0 (default) means the design size.
    void setFrameSize(Size s) { m_frame = s; }
    [[nodiscard]] Size frameSize() const { return m_frame; }

    /// [true] Whether phase 7 builds a draw list (tests inspect it; a
    /// batch run may skip it).
    void setBuildsDrawList(bool b) { m_buildsDrawList = b; }
    [[nodiscard]] bool wantsDrawList() const override { return m_buildsDrawList; }

    Size openView(const std::string& name, const ContextAttributes& attributes) override;

    /// Platform events for the host's next pump (typed text, Return), in order.
    void queueEvent(BackendEvent e) { m_events.push_back(std::move(e)); }
    bool pollEvent(BackendEvent& out) override;
    void render(const DrawList& list, const View* view) override;

    /// Frames rendered and commands in the last one (tests).
    [[nodiscard]] std::uint64_t framesRendered() const { return m_framesRendered; }
    [[nodiscard]] std::size_t lastCommandCount() const { return m_lastCommands; }
    /// Views opened so far and the last one's name.
    [[nodiscard]] int viewsOpened() const { return m_viewsOpened; }
    [[nodiscard]] const std::string& lastViewName() const { return m_lastViewName; }
    [[nodiscard]] const ContextAttributes& lastAttributes() const { return m_lastAttributes; }

private:
    Size m_frame;
    bool m_buildsDrawList = true;
    std::uint64_t m_framesRendered = 0;
    std::size_t m_lastCommands = 0;
    int m_viewsOpened = 0;
    std::string m_lastViewName;
    ContextAttributes m_lastAttributes;
    std::deque<BackendEvent> m_events;
};

} // namespace engine
