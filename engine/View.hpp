#pragma once
// The output view: a window (SDL) or a fixed frame (headless) and the mapping
// from the game's design resolution to it.

#include "engine/Rect.hpp"
#include "engine/Size.hpp"
#include "engine/Vec2.hpp"

#include <memory>
#include <string>

namespace engine {

/// Colour, depth and stencil bits requested for the GL context.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    [[nodiscard]] bool operator==(const ContextAttributes&) const = default;
};

class View {
public:
    enum class Fit {
        ShowAll, //!< scale min(winW/w, winH/h), centred, letterboxed
    };

    /// Stores the attributes every later view is created with.
    static void setContextAttributes(const ContextAttributes& attributes);
    [[nodiscard]] static const ContextAttributes& contextAttributes();

    /// Opens the platform view (the SDL window) named `name`. Hand it to
    /// Director::setView(); nothing is shown until then.
    [[nodiscard]] static std::unique_ptr<View> make(const std::string& name);

    explicit View(std::string name, Size frameSize);

    [[nodiscard]] const std::string& name() const { return m_name; }

    /// Sets the design resolution; with ShowAll the design rectangle is scaled
    /// by min(frameW/w, frameH/h) and centred in the frame.
    void setDesignSize(float width, float height, Fit fit = Fit::ShowAll);
    [[nodiscard]] Size designSize() const { return m_design; }

    /// The window size in pixels; the backend updates it on resize.
    void setFrameSize(Size s);
    [[nodiscard]] Size frameSize() const { return m_frame; }

    /// Window pixels per design point.
    [[nodiscard]] float scale() const { return m_scale; }
    /// Where the design rectangle lands, in window pixels (origin top-left).
    [[nodiscard]] Rect viewport() const { return m_viewport; }
    /// A window pixel position (origin top-left, y down) in design points.
    [[nodiscard]] Vec2 toDesign(Vec2 windowPixel) const;
    /// A design point in window pixels (origin top-left, y down).
    [[nodiscard]] Vec2 toWindow(Vec2 designPoint) const;

private:
    void relayout();

    std::string m_name;
    Size m_frame;      //!< window pixels
    Size m_design;     //!< design points (0x0 until set: the frame size)
    Fit m_fit = Fit::ShowAll;
    float m_scale = 1; //!< pixels per point
    Rect m_viewport;   //!< window pixels, origin top-left
};

} // namespace engine
