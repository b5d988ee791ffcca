#pragma once
// Touch and key input: queued by the backend (or a test host), delivered in
// phase 1 of the next frame, in arrival order.
//
// Priority: reverse visit order of the running scene. Siblings by higher z
// first, then later arrival; a node comes after its z >= 0 children (with
// their subtrees) and before its z < 0 children; one node's listeners in
// registration order. Only running nodes' listeners take part, paused or
// hidden alike. One touch at a time: a second finger is ignored.

#include "engine/KeyCode.hpp"
#include "engine/Vec2.hpp"

namespace engine {

class Input {
public:
    /// [true] Off: every event is dropped; a touch that began while off is
    /// never delivered, not even its later moves and end.
    static void setEnabled(bool enabled);
    [[nodiscard]] static bool isEnabled();

    /// Queue events for the next frame (design points). A full queue (256)
    /// drops the oldest event with a warning.
    static void touchDown(Vec2 p);
    static void touchMove(Vec2 p);
    static void touchUp(Vec2 p);
    static void touchCancel(Vec2 p);
    static void keyDown(KeyCode code);
    static void keyUp(KeyCode code);

    /// True while a touch is down (began delivered, end not yet).
    [[nodiscard]] static bool touchActive();
};

} // namespace engine
