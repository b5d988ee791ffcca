#pragma once
// The one touch being tracked, in design points.

#include "engine/Vec2.hpp"

namespace engine {

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 start) : m_id(id), m_start(start), m_previous(start), m_location(start) {}

    /// Where the finger is now.
    [[nodiscard]] Vec2 location() const { return m_location; }
    /// Where it was at the previous event of this touch (the start at began).
    [[nodiscard]] Vec2 previousLocation() const { return m_previous; }
    /// Where it went down.
    [[nodiscard]] Vec2 startLocation() const { return m_start; }
    /// location() - previousLocation().
    [[nodiscard]] Vec2 delta() const { return m_location - m_previous; }
    /// Counts touches from 1; a new touch gets a new id.
    [[nodiscard]] int id() const { return m_id; }

    /// Engine use: the finger moved (or lifted) at p.
    void moveTo(Vec2 p)
    {
        m_previous = m_location;
        m_location = p;
    }

private:
    int m_id = 0;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

} // namespace engine
