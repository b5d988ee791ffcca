#include "menus/MenuGraphics.hpp"

#include "data/GameFile.hpp"
#include "media/GameUtil.hpp"

#include "engine/Audio.hpp"
#include "engine/FrameCache.hpp"

namespace {

// The game's sound table, by index.
constexpr const char* kSounds[24] = {
    "title",   "cl",        "attack", "boom",          "go",    "ready",      "boom1",
    "itemget", "hack",      "fail",   "win",           "wartitle", "watgame", "itemplusing",
    "Logo",    "itemupfil", "line",   "gamble_rot",    "titleMenuMove", "warning", "magMoveGo",
    "card",    "hell",      "startFire",
};

bool soundOn() { return GameFile::callFile()->getSetup(0) == 1; }

std::string soundPath(int i) { return std::string("res/sound/") + kSounds[i] + ".mp3"; }

} // namespace

std::uint8_t MenuGraphics::opacity(int percent)
{
    const int p = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    return static_cast<std::uint8_t>(p * 255 / 100);
}

engine::Sprite* MenuGraphics::sprite(const std::string& name, engine::Vec2 position, engine::Vec2 anchor,
                                     bool visible, int opacityPercent, bool atlas)
{
    engine::Sprite* s = nullptr;
    const std::size_t slash = name.find('/');
    if (atlas && slash != std::string::npos) {
        engine::FrameCache::addAtlas("res/sprite/" + name + ".plist");
        s = engine::Sprite::fromFrame(name.substr(slash + 1) + ".png");
    } else {
        s = engine::Sprite::fromFile("res/sprite/" + name + ".png");
    }
    s->setVisible(visible);
    s->setAnchor(anchor);
    s->setPosition(position);
    s->setOpacity(opacity(opacityPercent));
    return s;
}

engine::Sprite* MenuGraphics::sprite(const std::string& name, const engine::Rect& rect, engine::Vec2 position,
                                     engine::Vec2 anchor, bool visible, int opacityPercent)
{
    engine::Sprite* s = sprite(name, position, anchor, visible, opacityPercent, false);
    s->setTextureRect(rect);
    return s;
}

engine::Label* MenuGraphics::label(const std::string& text, engine::Vec2 position, int size, engine::Vec2 anchor,
                                   int weight)
{
    std::string font;
    switch (weight) {
    case 1: font = GameUtil::getLanguageFontBold(0); break;
    case 2: font = GameUtil::getLanguageFontExtraBold(0); break;
    default: font = GameUtil::getLanguageFontNomal(0); break;
    }
    engine::Label* l = engine::Label::make(text, font, static_cast<float>(size));
    l->setAnchor(anchor);
    l->setPosition(position);
    return l;
}

engine::ColorLayer* MenuGraphics::rect(engine::Vec2 position, engine::Size size, engine::Rgba colour)
{
    engine::ColorLayer* r = engine::ColorLayer::make(colour, size.width, size.height);
    r->setPosition(position);
    return r;
}

void MenuGraphics::effect(int i)
{
    if (i < 0 || i >= 24 || !soundOn()) {
        return;
    }
    engine::Audio& audio = engine::Audio::shared();
    audio.setSoundVolume(1.0f);
    audio.playSound(soundPath(i), false, 1.0f, 0.0f, 1.0f);
}

void MenuGraphics::music(int i)
{
    if (i < 0 || i >= 24 || !soundOn()) {
        return;
    }
    engine::Audio& audio = engine::Audio::shared();
    audio.setMusicVolume(1.0f);
    audio.playMusic(soundPath(i), true);
}

void MenuGraphics::stopMusic() { engine::Audio::shared().stopMusic(); }
