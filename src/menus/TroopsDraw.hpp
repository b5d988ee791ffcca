#pragma once
// Colours the troops screen's parts share (formatting, outlines and hit
// tests are MenuGraphics').

#include "engine/Label.hpp"
#include "engine/Node.hpp"


namespace troops {

inline constexpr engine::Rgba kWhite{255, 255, 255, 255};
inline constexpr engine::Rgba kBlack{0, 0, 0, 255};

} // namespace troops
