#pragma once
// Fixed scenes for the SDL2 rendering benchmarks, as the engine's draw lists:
// the title screen and a busy battle. Their pictures are written once per
// run into a temporary folder that becomes the resource root.
#ifdef DUNMARE_HAVE_SDL2

#include "engine/backend/DrawList.hpp"

namespace benchscenes {

/// The title screen: full-screen picture, a large scaled character, four labels.
void title(engine::DrawList& list, int frame);
/// A busy battle: a background, 1,000 small sprites (one in ten turned), 20
/// labels, colour layers and a clipped list.
void stress(engine::DrawList& list, int frame);
/// A typical battle: a scrolling tile map, 40 enemies, 200 bullets, five
/// turned parts, the gun and a HUD with a bar and changing numbers.
void battle(engine::DrawList& list, int frame);

} // namespace benchscenes

#endif
