/*
 * Draws a bar whose length and place mirror a scroll view's content length and offset. The
 * constructor measures the view once, and each setBarRefresh() compares the current content with
 * that length, resizes the bar if needed, moves it and restarts the fade countdown. The length
 * must be worked out before the position, because setBarPosition() builds on barLength.
 */
#include "scenes/ScrollBar.hpp"

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/NineSlice.hpp"
#include "engine/ScrollView.hpp"

namespace {

// The asset package ships the bar under this exact spelling.
constexpr const char* kBarPicture = "res/Sprite/scrollBar/cur.png";
constexpr const char* kFadeTimer = "fadeOut";

} // namespace

ScrollBar* ScrollBar::creatScrollbar(engine::ScrollView* scrollView, int barType)
{
    ScrollBar* bar = engine::make<ScrollBar>(scrollView, barType);
    // Adopted here, not in the constructor: the engine owns a node made by
    // make() only once the constructor has returned.
    if (engine::Node* parent = scrollView->parent())
        parent->addChild(bar, 1000, kTag);
    return bar;
}

// The layer's own colour has alpha 0, so only the bar sprite is seen.
ScrollBar::ScrollBar(engine::ScrollView* scrollView, int type)
    : engine::ColorLayer({0, 255, 0, 0}, engine::Director::designSize().width, engine::Director::designSize().height)
    , barType(type)
{
    setAnchor({0, 0});
    const engine::Vec2 at = scrollView->position();
    const engine::Size content = scrollView->contentSize();

    if (vertical()) {
        barSprite = engine::NineSlice::make(kBarPicture, {0, 0, kThickness, kMinLength}, {1, 4, 8, 12});
        barSprite->setAnchor({0.5f, 0});
        barSprite->setPosition(barSprite->contentSize().width * 0.5f, 0);
        viewLength = content.height;
    } else {
        barSprite = engine::NineSlice::make(kBarPicture, {0, 0, kMinLength, kThickness}, {4, 1, 12, 8});
        barSprite->setAnchor({0, 0.5f});
        viewLength = content.width;
    }
    // Both lengths start equal, so a new bar is hidden until a refresh finds content longer than
    // the view. viewLength is not measured again; a resized view needs a new bar.
    contentLength = lastContentLength = viewLength;

    const float barHeight = barSprite->contentSize().height;
    // Any type other than 1 to 3 is placed like type 4, which matches vertical() treating it as
    // horizontal.
    switch (barType) {
    case 1: setPosition(at.x + content.width - kThickness, at.y); break;
    case 2: setPosition(at.x + content.width, at.y); break;
    case 3: setPosition(at.x, at.y + 1 + barHeight * 0.5f); break;
    default: setPosition(at.x, at.y - (1 + barHeight * 0.5f)); break;
    }
    setVisible(contentLength > viewLength);

    addChild(barSprite);
    setBarScale();
    setBarPosition(vertical() ? scrollView->offset().y : scrollView->offset().x);

    scheduleFade();
}

ScrollBar::~ScrollBar() { barSprite = nullptr; }

void ScrollBar::scheduleFade()
{
    after(fadeDelayTime, kFadeTimer, [this](float dt) { fadeOut(dt); });
}

void ScrollBar::setBarRefresh(engine::ScrollView* scrollView)
{
    if (barSprite->scaleX() == 0 || barSprite->scaleY() == 0)
        fadeIn();
    // Dropping the pending timer first restarts the countdown, so the bar does not fade while
    // refreshes keep coming. cancelAll() is not limited to the fade, so another timer added to
    // this node would be dropped too.
    cancelAll();
    scheduleFade();

    const engine::Vec2 offset = scrollView->offset();
    const engine::Size content = scrollView->contentSize();
    contentLength = vertical() ? content.height : content.width;
    setVisible(contentLength > viewLength);
    if (contentLength != lastContentLength)
        setBarScale();
    setBarPosition(vertical() ? offset.y : offset.x);
}

void ScrollBar::fadeOut(float /*dt*/)
{
    if (!canFadeBar)
        return;
    // Only the thickness shrinks to 0 and the length scale stays 1; setBarRefresh() recognises a
    // faded bar by that zero.
    if (vertical())
        barSprite->run(engine::scaleTo(0.1f, 0, 1));
    else
        barSprite->run(engine::scaleTo(0.1f, 1, 0));
}

void ScrollBar::fadeIn()
{
    if (!canFadeBar)
        return;
    barSprite->run(engine::scaleTo(0.05f, 1, 1));
}

void ScrollBar::setBarScale()
{
    lastContentLength = contentLength;
    if (contentLength <= 0) {
        // Nothing to measure against: the bar keeps its size.
        barLength = viewLength;
        return;
    }
    // A view of 400 over content of 1000 gives 400 * 0.4 = 160. Outside the range tested below the
    // sprite keeps its size, while barLength still holds the computed value.
    barLength = viewLength * (viewLength / contentLength);
    if (barLength < kMinLength || barLength >= viewLength)
        return;
    barSprite->setContentSize(vertical() ? engine::Size{kThickness, barLength} : engine::Size{barLength, kThickness});
}

void ScrollBar::setBarPosition(float offset)
{
    if (contentLength <= 0)
        return;
    // Since barLength is viewLength squared over contentLength, this comes to viewLength * -offset
    // / contentLength. With view 400, content 1000 and offset -600 it is 160 + 400 * 0.2 = 240,
    // just inside the limit of 241. When the view is pulled past its ends, a place out of range is
    // ignored and the bar stays where it was.
    const float p = barLength + viewLength * ((-offset - viewLength) / contentLength);
    const float last = viewLength - barLength + 1;
    if (vertical()) {
        if (p >= 0 && p <= last)
            barSprite->setPositionY(p);
    } else if (p > 0 && p <= last) {
        barSprite->setPositionX(p);
    }
}
