#pragma once
// Atlas frames by name, from property-list atlases.
//
// A plist has a `frames` dict (per frame: `frame` "{{x,y},{w,h}}", `offset`
// "{x,y}", `rotated`, `sourceSize` "{w,h}", optional `sourceColorRect`; the
// `textureRect`/`spriteOffset`/`textureRotated`/`spriteSourceSize` spellings
// are read too) and `metadata` with `textureFileName` (and `size`). The
// texture is the file named there, in the plist's folder. A missing plist
// falls back to the manifest's frames for it (texture: the plist name with
// .png), logged once.

#include "engine/SpriteFrame.hpp"

#include <string>

namespace engine {

class FrameCache {
public:
    FrameCache() = delete;
    /// Loads an atlas (an asset name) once; later calls for it do nothing.
    /// False when neither the file nor a manifest entry gave any frame.
    static bool addAtlas(const std::string& plist);
    /// The frame, or null when no loaded atlas has it.
    [[nodiscard]] static const SpriteFrame* frame(const std::string& name);
    /// Registers one frame by hand (tests, generated pictures).
    static void addFrame(const SpriteFrame& frame);
    [[nodiscard]] static bool hasAtlas(const std::string& plist);
    /// Forgets every frame and atlas (tests).
    static void clear();
};

} // namespace engine
