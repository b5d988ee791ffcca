/*
 * Static wrappers pass requests for pictures, labels, rectangles and sounds on to GameGraphics and
 * GameSound, next to a few text and hit-test helpers. Nothing is kept between calls. Of the hit
 * tests, hits() adds a visibility check to contains(), which converts a world point first, while
 * inBox() stands apart and needs its point already in the parent's space.
 */
#include "menus/MenuGraphics.hpp"

#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"

#include <cstdarg>
#include <cstdio>

std::uint8_t MenuGraphics::opacity(int percent) { return GameGraphics::opacityFromPercent(percent); }

engine::Sprite* MenuGraphics::sprite(const std::string& name, engine::Vec2 position, engine::Vec2 anchor,
                                     bool visible, int opacityPercent, bool atlas)
{
    return GameGraphics::loadSprite(name, position, anchor, visible, opacityPercent, atlas);
}

engine::Sprite* MenuGraphics::sprite(const std::string& name, const engine::Rect& rect, engine::Vec2 position,
                                     engine::Vec2 anchor, bool visible, int opacityPercent)
{
    // The closing false is the atlas flag: a cut-out is taken from a single picture, not from an
    // atlas frame.
    return GameGraphics::loadSprite(name, rect, position, anchor, visible, opacityPercent, false);
}

engine::Label* MenuGraphics::label(const std::string& text, engine::Vec2 position, int size, engine::Vec2 anchor,
                                   int weight)
{
    return GameGraphics::loadLabelTTF(text, position, size, anchor, weight);
}

engine::ColorLayer* MenuGraphics::rect(engine::Vec2 position, engine::Size size, engine::Rgba colour)
{
    return GameGraphics::LineToRect(position, size, colour);
}

void MenuGraphics::effect(int i) { GameSound::PlayFXSound(i, false); }

void MenuGraphics::music(int i) { GameSound::PlayBGSound(i, true); }

void MenuGraphics::stopMusic() { GameSound::StopBGSound(); }

std::string MenuGraphics::format(const char* pattern, ...)
{
    char buf[512];
    va_list args;
    va_start(args, pattern);
    // sizeof buf includes the terminating zero, so a longer text is cut short instead of running
    // past the buffer.
    std::vsnprintf(buf, sizeof buf, pattern, args);
    va_end(args);
    return buf;
}

std::string MenuGraphics::number(int v)
{
    char buf[GameUtil::kNumberChars];
    // buf lives only for this call; the caller gets a std::string that owns its characters.
    return GameUtil::funcNumber(v, buf, sizeof buf);
}

// `l` must not be null. Returning it lets the call wrap the one that creates the label.
engine::Label* MenuGraphics::outlined(engine::Label* l, engine::Rgba text, engine::Rgba outline, float width)
{
    l->setTextColor(text);
    l->enableOutline(outline, width);
    return l;
}

bool MenuGraphics::inBox(const engine::Node* n, engine::Vec2 p)
{
    return n != nullptr && n->isVisible() && n->boundingBox().contains(p);
}

bool MenuGraphics::contains(const engine::Node* n, engine::Vec2 world)
{
    if (n == nullptr) {
        return false;
    }
    // boundingBox() is in the parent's space, so the world point has to be brought there first. A
    // node without a parent is tested against the world point as it is.
    const engine::Vec2 p = n->parent() != nullptr ? n->parent()->toNodeSpace(world) : world;
    return n->boundingBox().contains(p);
}

bool MenuGraphics::hits(const engine::Node* n, engine::Vec2 world) { return n != nullptr && n->isVisible() && contains(n, world); }
