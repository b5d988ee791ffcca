#pragma once
// The portrait window of each of the 30 characters and the battle's card
// size. A screen cuts dummyRects[id] (texture pixels, origin top-left) from
// the character's full-body picture and from the matching costume picture to
// show a 268 x 608 portrait; the battle draws cards at half that size.

#include <array>

#include "data/SaveData.hpp"
#include "engine/Rect.hpp"
#include "engine/Size.hpp"

/// By character id 0..29: (x, y, 268, 608).
extern const std::array<engine::Rect, kDummyKinds> dummyRects;

/// 134 x 304 points: half the portrait window.
inline constexpr engine::Size cardSize{134.0f, 304.0f};
