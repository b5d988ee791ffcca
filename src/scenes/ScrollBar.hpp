#pragma once
// A scroll indicator for one scroll view: a thin nine-slice bar beside the
// view whose length shows the visible share of the content and whose place
// follows the offset. It shrinks away fadeDelayTime after the last refresh
// and pops back on the next one. The owner creates it once per view and
// calls setBarRefresh() after every scroll. No screen uses it yet.
//
//     ScrollBar* bar = ScrollBar::creatScrollbar(list, 1);   // right edge, inside
//     ...                                                    // in onScroll:
//     bar->setBarRefresh(list);
//
// Bar types: 1 vertical inside the view's right edge, 2 outside it;
// 3 horizontal above the bottom edge, 4 below it.

#include "engine/ColorLayer.hpp"

namespace engine {
class NineSlice;
class ScrollView;
} // namespace engine

class ScrollBar : public engine::ColorLayer {
public:
    /// Creates the bar and adds it to the view's parent (z 1000, tag 1000),
    /// which owns it. The view must have a parent.
    static ScrollBar* creatScrollbar(engine::ScrollView* scrollView, int barType);

    ScrollBar(engine::ScrollView* scrollView, int barType);
    ~ScrollBar() override;

    void setBarRefresh(engine::ScrollView* scrollView);
    /// While off, fadeIn and fadeOut do nothing.
    void setCanFadeBar(bool can) { canFadeBar = can; }
    void setFadeDelayTime(float seconds) { fadeDelayTime = seconds; }

    void fadeIn();
    void fadeOut(float dt);
    void setBarScale();
    void setBarPosition(float offset);

    [[nodiscard]] engine::NineSlice* bar() const { return barSprite; }
    [[nodiscard]] float getBarLength() const { return barLength; }

    static constexpr float kThickness = 20;   //!< points
    static constexpr float kMinLength = 42;   //!< the picture's own length
    static constexpr int kTag = 1000;

private:
    [[nodiscard]] bool vertical() const { return barType == 1 || barType == 2; }
    void scheduleFade();

    int barType = 1;
    float fadeDelayTime = 1.0f;    //!< seconds from the last refresh to the fade
    float viewLength = 0;          //!< visible length along the axis
    float contentLength = 0;       //!< current content length along the axis
    float lastContentLength = 0;   //!< content length the bar was last sized for
    float barLength = 0;
    bool canFadeBar = true;
    engine::NineSlice* barSprite = nullptr; //!< child of this layer
};
