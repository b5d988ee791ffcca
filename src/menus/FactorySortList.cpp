/*
 * Runs a drop-down of sort-order buttons that all rest stacked at one home point. Opening spreads
 * them out while they fade in; closing brings them back and fades out all but the saved one. The
 * build step must come first, since every other method uses the nodes it stores. Labels are faded
 * and shown separately from their buttons, so each change is made to both.
 */
#include "menus/FactorySortList.hpp"

#include "menus/MenuGraphics.hpp"

#include "text/MainUIText.hpp"

#include "engine/Actions.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"

using engine::Vec2;
using G = MenuGraphics;

namespace {

constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Rgba kWhite{255, 255, 255, 255};

// Entry 0 opens at home itself; entry 2 lies two pitches lower in y.
Vec2 openPoint(int k) { return FactorySortList::kHome - Vec2{0, FactorySortList::kPitch * static_cast<float>(k)}; }

} // namespace

void FactorySortList::build(engine::Node* parent)
{
    for (int k = 0; k < kOrders; ++k) {
        m_btn[k] = parent->addChild(G::sprite("mainUI/publicUI/btnSmall", kHome, G::kCentre, false, 0));
    }
    for (int k = 0; k < kOrders; ++k) {
        const engine::Size b = m_btn[k]->contentSize();
        engine::Label* l =
            m_btn[k]->addChild(G::label(MainUIText::getDummyOrder(k), {b.width * 0.5f, b.height * 0.5f + 2.0f}, 15,
                                        G::kCentre, 2));
        l->setTextColor(kBlack);
        l->enableOutline(kWhite, 1);
        l->setLineHeight(15);
        l->setAlignment(engine::HAlign::Center, engine::VAlign::Center);
        l->setOpacity(0);
        l->setVisible(false);
        m_label[k] = l;
    }
}

void FactorySortList::showSaved(int order)
{
    // An order outside the list leaves every button as it was, so nothing is shown after a fresh
    // build.
    if (order < 0 || order >= kOrders) {
        return;
    }
    m_btn[order]->setVisible(true);
    m_btn[order]->setOpacity(255);
    m_label[order]->setVisible(true);
    m_label[order]->setOpacity(255);
}

void FactorySortList::hideAll()
{
    for (int k = 0; k < kOrders; ++k) {
        m_btn[k]->setVisible(false);
        m_label[k]->setVisible(false);
    }
}

void FactorySortList::open(const std::function<void()>& ended)
{
    for (int k = 0; k < kOrders; ++k) {
        // Actions still running from an earlier open or close are dropped first, so that two moves
        // never pull at the same button.
        m_btn[k]->stopActions();
        m_label[k]->stopActions();
        m_btn[k]->setVisible(true);
        m_label[k]->setVisible(true);
        // The callback hangs on each button's own sequence, so one full opening calls it kOrders
        // times, not once; the receiver has to count or tolerate repeats. Closing works the same
        // way.
        m_btn[k]->run(engine::sequence(
            engine::spawn(engine::fadeIn(kOpenSeconds), engine::moveTo(kOpenSeconds, openPoint(k))),
            engine::call(ended)));
        m_label[k]->run(engine::fadeIn(kOpenSeconds));
    }
}

void FactorySortList::close(int saved, const std::function<void()>& ended)
{
    for (int k = 0; k < kOrders; ++k) {
        m_btn[k]->stopActions();
        m_label[k]->stopActions();
        // The saved button only moves, keeping its opacity, because it stays on show as the closed
        // list. If saved matches no entry, every button fades.
        if (k == saved) {
            m_btn[k]->run(engine::sequence(engine::moveTo(kBackSeconds, kHome), engine::call(ended)));
            continue;
        }
        m_btn[k]->run(engine::sequence(
            engine::spawn(engine::fadeOut(kFadeOutSeconds), engine::moveTo(kBackSeconds, kHome)), engine::call(ended)));
        m_label[k]->run(engine::fadeOut(kFadeOutSeconds));
    }
}

// Closing leaves the faded buttons still flagged visible at home; this hides them and leaves the
// saved one. An order outside the list hides all.
void FactorySortList::keepOnly(int saved)
{
    for (int k = 0; k < kOrders; ++k) {
        m_btn[k]->setVisible(k == saved);
        m_label[k]->setVisible(k == saved);
    }
}

int FactorySortList::hit(Vec2 p) const
{
    for (int k = 0; k < kOrders; ++k) {
        const engine::Sprite* b = m_btn[k];
        // Full opacity is required, so a button in the middle of a fade takes no touch. Where
        // boxes overlap, the lowest index wins.
        if (b->isVisible() && b->opacity() == 255 && b->boundingBox().contains(p)) {
            return k;
        }
    }
    return -1;
}
