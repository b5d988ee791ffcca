#pragma once
// The first screen: on white, a black bar slides in from the right to the
// centre, the logo is revealed above it from the top down while it rises,
// and 3.5 s after creation the title replaces it. It takes no input.
//
// Timeline (from creation, at 60 frames a second):
//   0.0 s  bar moves (540, 480) -> (270, 480) in 1.0 s
//   1.0 s  "Logo" sound; the reveal starts at (270, 430)
//   2.5 s  logo fully shown at (270, 490), resting on the bar
//   3.5 s  sceneSwitch(GS_TITLE, false)

#include "engine/Layer.hpp"

namespace engine {
class ColorLayer;
class ProgressBar;
class Sprite;
} // namespace engine

class Logo : public engine::Layer {
public:
    Logo();
    ~Logo() override;

    /// End of the bar's move: sound, logo picture and its reveal.
    void callMyLogoLine();
    /// Reveal and rise together, then the hold.
    void runMyLogoText();
    /// End of the hold: the title.
    void callMyLogoText();

    // The age-rating card and a second logo line were dropped from the
    // sequence; their steps stay for a release that wants them back.
    void initSprAdult();
    void runAdult();
    void callAdult();
    void initSprYouLogoLine() {}
    void runYouLogoLine() {}
    void callYouLogoLine() {}
    void initValue();
    void initSprMyLogoText();

private:
    engine::Layer* mainLayer = nullptr;        //!< holds every visible node
    engine::Layer* hideLayer = nullptr;        //!< hidden, empty
    engine::ColorLayer* backdrop = nullptr;    //!< white, full screen
    engine::ColorLayer* logoLine = nullptr;    //!< the black bar, 270 x 8
    engine::Sprite* logoText = nullptr;        //!< "logo/LogoText", drawn by logoReveal
    engine::ProgressBar* logoReveal = nullptr; //!< uncovers the logo top-down
    engine::Sprite* adult = nullptr;           //!< the unused age-rating card
    int adultRating = 0;                       //!< always 0: the card is never shown
};
