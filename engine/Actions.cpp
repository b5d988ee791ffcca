// The concrete actions behind engine/Actions.hpp.
//
// Index: [lerp] [tweens: move, jump, scale, rotate, fade, tint, delay]
//        [instants] [sequence] [spawn] [repeat] [eases]

#include "engine/Actions.hpp"

#include "engine/Node.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Exactly b at t == 1, so the last step lands on the end value.
double lerp(double a, double b, double t) { return t == 1.0 ? b : a + (b - a) * t; }

// Rounds to the nearest whole number, then clamps. An ease can push progress past 1: at e = 1.1 a
// fade from 0 to 255 gives 280.5, which rounds to 281 and clamps to 255. Casting an out-of-range
// double to a byte would be undefined.
std::uint8_t toByte(double v)
{
    const double r = std::round(v);
    return static_cast<std::uint8_t>(std::clamp(r, 0.0, 255.0));
}

// --- Tweens -----------------------------------------------------------------------

class MoveTo final : public Tween {
public:
    MoveTo(double d, Vec2 end) : Tween(d), m_end(end) {}
    void update(double t) override
    {
        // Writes an absolute position, so whatever another action added since the last step is
        // lost.
        target()->setPosition({static_cast<float>(lerp(m_start.x, m_end.x, t)),
                               static_cast<float>(lerp(m_start.y, m_end.y, t))});
    }

private:
    // The start is read when the action begins, not when it is built, so in a sequence it is where
    // the previous part left the node, and a repeat reads it afresh each cycle.
    void capture(Node* n) override { m_start = n->position(); }
    Vec2 m_start;
    Vec2 m_end;
};

/// Moves by an offset curve o(t) with o(1) = the whole offset. Whatever else
/// moved the node since the last step is folded into the base, so several of
/// these stack.
class OffsetMove : public Tween {
public:
    explicit OffsetMove(double d) : Tween(d) {}
    void update(double t) override
    {
        Node* n = target();
        const Vec2 cur = n->position();
        // The gap between the position found and the one last written is the share of other
        // movers. With base 10, last written 12 and 15 found now, the base becomes 13, and an
        // offset of 4 then puts the node at 17.
        m_baseX += static_cast<double>(cur.x) - m_lastX;
        m_baseY += static_cast<double>(cur.y) - m_lastY;
        double ox = 0, oy = 0;
        // The offset is the total since the start, not a step's increment, so rounding does not
        // pile up over many steps.
        offset(t, ox, oy);
        n->setPosition({static_cast<float>(m_baseX + ox), static_cast<float>(m_baseY + oy)});
        // Remember the float actually stored, not the double we computed, so
        // the next step's difference holds only what other movers changed.
        const Vec2 written = n->position();
        m_lastX = written.x;
        m_lastY = written.y;
    }

protected:
    virtual void offset(double t, double& ox, double& oy) const = 0;

private:
    void capture(Node* n) override
    {
        // Base and last start out equal, so the first update sees no movement by others.
        m_baseX = m_lastX = n->position().x;
        m_baseY = m_lastY = n->position().y;
    }
    double m_baseX = 0, m_baseY = 0; //!< start plus other movers' shares
    double m_lastX = 0, m_lastY = 0; //!< what this action wrote last
};

class MoveBy final : public OffsetMove {
public:
    MoveBy(double d, Vec2 v) : OffsetMove(d), m_v(v) {}

private:
    void offset(double t, double& ox, double& oy) const override
    {
        ox = m_v.x * t;
        oy = m_v.y * t;
    }
    Vec2 m_v;
};

// Adds hops to a straight move. The arc goes on y alone, on top of the linear offset.
class JumpBy final : public OffsetMove {
public:
    JumpBy(double d, Vec2 v, double height, int jumps) : OffsetMove(d), m_v(v), m_height(height), m_jumps(jumps) {}

private:
    void offset(double t, double& ox, double& oy) const override
    {
        // Fraction of the current hop. With two jumps, t = 0.25 gives f = 0.5 and 4 * 0.5 * 0.5 =
        // 1, the full height; t = 0.5 gives f = 0, the landing between hops. With no jumps the
        // path is straight.
        const double f = m_jumps > 0 ? std::fmod(t * m_jumps, 1.0) : 0.0;
        ox = m_v.x * t;
        oy = m_v.y * t + (t == 1.0 ? 0.0 : m_height * 4.0 * f * (1.0 - f));
    }
    Vec2 m_v;
    double m_height;
    int m_jumps;
};

// Each axis runs from its own start scale, so an uneven scale can even out over the tween.
class ScaleTo final : public Tween {
public:
    ScaleTo(double d, float sx, float sy) : Tween(d), m_endX(sx), m_endY(sy) {}
    void update(double t) override
    {
        target()->setScale(static_cast<float>(lerp(m_startX, m_endX, t)), static_cast<float>(lerp(m_startY, m_endY, t)));
    }

private:
    void capture(Node* n) override
    {
        m_startX = n->scaleX();
        m_startY = n->scaleY();
    }
    float m_startX = 1, m_startY = 1, m_endX, m_endY;
};

class RotateTo final : public Tween {
public:
    RotateTo(double d, float end) : Tween(d), m_end(end) {}
    void update(double t) override { target()->setRotation(static_cast<float>(lerp(m_start, m_end, t))); }

private:
    // Dropping whole turns is what lets a long spin repeat: a node left at 3600 starts again from
    // 0. The sign is kept, so -450 becomes -90.
    void capture(Node* n) override { m_start = std::fmod(static_cast<double>(n->rotation()), 360.0); }
    double m_start = 0;
    float m_end;
};

class RotateBy final : public Tween {
public:
    RotateBy(double d, float by) : Tween(d), m_by(by) {}
    void update(double t) override
    {
        Node* n = target();
        // Same folding as in OffsetMove: turns made by others since the last write go into the
        // base, so two of these on one node add up.
        m_base += static_cast<double>(n->rotation()) - m_last;
        n->setRotation(static_cast<float>(m_base + (t == 1.0 ? m_by : m_by * t)));
        m_last = n->rotation(); // what was stored, see OffsetMove

    }

private:
    void capture(Node* n) override { m_base = m_last = n->rotation(); }
    double m_base = 0, m_last = 0;
    double m_by;
};

class FadeTo final : public Tween {
public:
    FadeTo(double d, std::uint8_t end) : Tween(d), m_end(end) {}
    // The final step passes the stored byte straight through; the steps before it round and clamp.
    void update(double t) override { target()->setOpacity(t == 1.0 ? m_end : toByte(lerp(m_start, m_end, t))); }

private:
    void capture(Node* n) override { m_start = n->opacity(); }
    std::uint8_t m_start = 255, m_end;
};

// The three channels are interpolated and rounded separately; the last step skips that and sets
// the end colour itself.
class TintTo final : public Tween {
public:
    TintTo(double d, Rgb end) : Tween(d), m_end(end) {}
    void update(double t) override
    {
        if (t == 1.0) {
            target()->setColor(m_end);
            return;
        }
        target()->setColor({toByte(lerp(m_start.r, m_end.r, t)), toByte(lerp(m_start.g, m_end.g, t)),
                            toByte(lerp(m_start.b, m_end.b, t))});
    }

private:
    void capture(Node* n) override { m_start = n->color(); }
    Rgb m_start, m_end;
};

// Only the clock inherited from Tween matters here: it holds up a sequence until the duration has
// passed and hands on the time left over.
class Delay final : public Tween {
public:
    explicit Delay(double d) : Tween(d) {}
    void update(double) override {}
};

// --- Instants ------------------------------------------------------------------------

class Instant : public Action {
public:
    [[nodiscard]] double duration() const override { return 0; }
    [[nodiscard]] double elapsed() const override { return 0; }

protected:
    // Nothing happens on begin; the effect waits for the step, so a sequence reaches it only after
    // the part before has finished.
    void onStart(Node*) override {}
    bool onStep(double dt, double& leftover) override
    {
        // No time is used up, so the next part of a sequence gets the whole step.
        leftover = dt;
        fire(target());
        return true;
    }
    virtual void fire(Node* n) = 0;
};

class Call final : public Instant {
public:
    explicit Call(std::function<void()> fn) : m_fn(std::move(fn)) {}

private:
    void fire(Node*) override
    {
        // Calling an empty std::function would throw, so an empty one counts as doing nothing.
        if (m_fn)
            m_fn();
    }
    std::function<void()> m_fn;
};

class CallN final : public Instant {
public:
    explicit CallN(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}

private:
    void fire(Node* n) override
    {
        if (m_fn)
            m_fn(n);
    }
    std::function<void(Node*)> m_fn;
};

class SetVisible final : public Instant {
public:
    explicit SetVisible(bool v) : m_v(v) {}

private:
    void fire(Node* n) override { n->setVisible(m_v); }
    bool m_v;
};

class Place final : public Instant {
public:
    explicit Place(Vec2 p) : m_p(p) {}

private:
    void fire(Node* n) override { n->setPosition(m_p); }
    Vec2 m_p;
};

// Belongs at the end of a sequence: the cleanup that comes with the removal stops the node's
// actions, and parts after it are then not started.
class RemoveSelf final : public Instant {
    void fire(Node* n) override { n->removeFromParent(); }
};

// --- Sequence ------------------------------------------------------------------------------

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> parts) : m_parts(std::move(parts))
    {
        // Reads m_parts because the parameter has been moved from. Entries must not be null; the
        // sequence() factory drops those first.
        for (const ActionPtr& p : m_parts)
            m_duration += p->duration();
    }
    [[nodiscard]] double duration() const override { return m_duration; }
    [[nodiscard]] double elapsed() const override { return m_elapsed; }

protected:
    void onStart(Node* n) override
    {
        m_index = 0;
        m_elapsed = 0;
        // Only the first part begins here. Later ones begin when reached, so they capture the
        // values their predecessors left.
        if (!m_parts.empty())
            m_parts[0]->begin(n, root());
    }
    bool onStep(double dt, double& leftover) override
    {
        m_elapsed += dt;
        double remaining = dt;
        // One step may cross several parts. With two 0.05 s moves and a step of 0.08 s, the first
        // finishes with 0.03 s left and the second begins and advances by that 0.03 s at once.
        while (m_index < m_parts.size()) {
            double left = 0;
            const bool done = m_parts[m_index]->advance(remaining, left);
            // A call-back may have stopped the tree during advance(), so this is checked before
            // the next part can begin.
            if (abandoned() || !done) {
                leftover = 0;
                return false;
            }
            remaining = left;
            // Passing root() on lets parts at any depth see a stop of the top-level action.
            if (++m_index < m_parts.size())
                m_parts[m_index]->begin(target(), root());
        }
        leftover = remaining;
        return true;
    }

private:
    std::vector<ActionPtr> m_parts;
    std::size_t m_index = 0;
    double m_duration = 0;
    double m_elapsed = 0;
};

// --- Spawn -----------------------------------------------------------------------------------

class Spawn final : public Action {
public:
    // m_done takes its size from m_parts, which is declared first and so already filled; the order
    // of the two members must stay.
    explicit Spawn(std::vector<ActionPtr> parts) : m_parts(std::move(parts)), m_done(m_parts.size(), 0)
    {
        for (const ActionPtr& p : m_parts)
            m_duration = std::max(m_duration, p->duration());
    }
    [[nodiscard]] double duration() const override { return m_duration; }
    [[nodiscard]] double elapsed() const override { return m_elapsed; }

protected:
    void onStart(Node* n) override
    {
        m_elapsed = 0;
        std::fill(m_done.begin(), m_done.end(), 0);
        // All parts begin together and so capture the same start values.
        for (ActionPtr& p : m_parts)
            p->begin(n, root());
    }
    bool onStep(double dt, double& leftover) override
    {
        m_elapsed += dt;
        bool all = true;
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            // A finished part must not be advanced again, or a call would fire once more in every
            // step until the longest part ends.
            if (m_done[i])
                continue;
            double left = 0;
            if (m_parts[i]->advance(dt, left))
                m_done[i] = 1;
            else
                all = false;
            // Checked after each part, so a stop from one part's call-back keeps the remaining
            // parts from touching the node.
            if (abandoned()) {
                leftover = 0;
                return false;
            }
        }
        // Time left is measured against the longest part: 0.08 s elapsed with a duration of 0.05 s
        // leaves 0.03 s. An empty spawn finishes at once and passes the whole step on.
        leftover = all ? std::max(0.0, m_elapsed - m_duration) : 0.0;
        return all;
    }

private:
    std::vector<ActionPtr> m_parts;
    std::vector<char> m_done;
    double m_duration = 0;
    double m_elapsed = 0;
};

// --- Repeat ------------------------------------------------------------------------------------

class Repeat final : public Action {
public:
    Repeat(ActionPtr body, int times) : m_body(std::move(body)), m_times(times) {}
    [[nodiscard]] double duration() const override
    {
        return m_times < 0 ? m_body->duration() : m_body->duration() * m_times;
    }
    [[nodiscard]] double elapsed() const override
    {
        // For a counted repeat, completed cycles are added: half a second into the third cycle of
        // a 2 s body gives 2 * 2 + 0.5 = 4.5.
        return m_times < 0 ? m_body->elapsed() : m_body->duration() * m_cycle + m_body->elapsed();
    }

protected:
    void onStart(Node* n) override
    {
        m_cycle = 0;
        m_restart = false;
        // With zero times the body is never begun, and onStep() finishes without touching it.
        if (m_times != 0)
            m_body->begin(n, root());
    }
    bool onStep(double dt, double& leftover) override
    {
        leftover = 0;
        if (m_times == 0) {
            leftover = dt;
            return true;
        }
        double remaining = dt;
        // A restart put off by the previous step happens here, so the body captures the node's
        // values as they are now.
        if (m_restart) {
            m_restart = false;
            m_body->begin(target(), root());
        }
        // Bounded: a body shorter than the step runs several times, never forever.
        for (int guard = 0; guard < 100000; ++guard) {
            // A 0.01 s body in a 0.035 s step completes three passes, leaving 0.025, 0.015 and
            // 0.005 s, and the fourth pass starts with the last 0.005 s.
            double left = 0;
            const bool done = m_body->advance(remaining, left);
            if (abandoned() || !done)
                return false;
            ++m_cycle;
            if (m_times > 0 && m_cycle >= m_times) {
                leftover = left;
                return true;
            }
            // A zero-duration body hands back all its time, so without this test it would spin
            // until the guard runs out.
            if (m_body->duration() <= 0 || left <= Action::kEpsilon) {
                // The next cycle starts with the next step (a zero-duration
                // body therefore runs once per step).
                m_restart = true;
                return false;
            }
            m_body->begin(target(), root());
            remaining = left;
        }
        // Reached only when the guard runs out; the rest of the step's time is dropped.
        m_restart = true;
        return false;
    }

private:
    ActionPtr m_body;
    int m_times;         //!< < 0: forever
    int m_cycle = 0;
    bool m_restart = false;
};

// --- Eases -------------------------------------------------------------------------------------

class Ease final : public Tween {
public:
    enum class Kind { In, Out, InOut, BackOut };
    // The duration is read before inner is moved, since the base is initialised first. The inner
    // tween must not be null.
    Ease(TweenPtr inner, Kind kind, double rate) : Tween(inner->duration()), m_inner(std::move(inner)), m_kind(kind), m_rate(rate) {}
    void update(double t) override
    {
        double e = t;
        switch (m_kind) {
        case Kind::In: e = easeInValue(t, m_rate); break;
        case Kind::Out: e = easeOutValue(t, m_rate); break;
        case Kind::InOut: e = easeInOutValue(t, m_rate); break;
        case Kind::BackOut: e = easeBackOutValue(t); break;
        }
        // Drives the inner tween by update() alone; its own clock never advances, and the timing
        // is that of this action.
        m_inner->update(e);
    }

private:
    // Gives the inner tween its target and start values, which its update() relies on.
    void capture(Node* n) override { m_inner->begin(n, root()); }
    TweenPtr m_inner;
    Kind m_kind;
    double m_rate;
};

} // namespace

// With rate 2, t = 0.5 gives 0.25. The bounds also matter when eases are nested, as an outer one
// may pass in a t above 1.
double easeInValue(double t, double rate)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return std::pow(t, rate);
}

double easeOutValue(double t, double rate)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return std::pow(t, 1.0 / rate);
}

// Two mirrored halves meeting at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double easeInOutValue(double t, double rate)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const double u = t * 2;
    return u < 1 ? 0.5 * std::pow(u, rate) : 1.0 - 0.5 * std::pow(2.0 - u, rate);
}

double easeBackOutValue(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // Sets how far the curve overshoots; at t = 0.5 the result is already about 1.088.
    constexpr double s = 1.70158;
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

TweenPtr moveTo(float d, Vec2 p) { return std::make_unique<MoveTo>(d, p); }
TweenPtr moveBy(float d, Vec2 v) { return std::make_unique<MoveBy>(d, v); }
TweenPtr jumpBy(float d, Vec2 v, float height, int jumps) { return std::make_unique<JumpBy>(d, v, height, jumps); }
TweenPtr scaleTo(float d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
TweenPtr scaleTo(float d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
TweenPtr rotateTo(float d, float degrees) { return std::make_unique<RotateTo>(d, degrees); }
TweenPtr rotateBy(float d, float degrees) { return std::make_unique<RotateBy>(d, degrees); }
TweenPtr fadeTo(float d, std::uint8_t o) { return std::make_unique<FadeTo>(d, o); }
// Starts from the current opacity, not from 0, so a node already at 255 shows no change.
TweenPtr fadeIn(float d) { return std::make_unique<FadeTo>(d, 255); }
// Changes opacity only; the visible flag stays as it was.
TweenPtr fadeOut(float d) { return std::make_unique<FadeTo>(d, 0); }
TweenPtr tintTo(float d, Rgb c) { return std::make_unique<TintTo>(d, c); }
TweenPtr delay(float d) { return std::make_unique<Delay>(d); }

ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr callN(std::function<void(Node*)> fn) { return std::make_unique<CallN>(std::move(fn)); }
ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr place(Vec2 p) { return std::make_unique<Place>(p); }
ActionPtr removeSelf() { return std::make_unique<RemoveSelf>(); }

ActionPtr sequence(std::vector<ActionPtr> parts)
{
    // Null parts are dropped here because the constructor dereferences each one.
    std::erase(parts, nullptr);
    return std::make_unique<Sequence>(std::move(parts));
}

ActionPtr spawn(std::vector<ActionPtr> parts)
{
    std::erase(parts, nullptr);
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeatForever(ActionPtr body)
{
    // A null body becomes a zero wait, which passes once per step and never ends.
    if (!body)
        body = delay(0);
    return std::make_unique<Repeat>(std::move(body), -1);
}

ActionPtr repeat(ActionPtr body, int times)
{
    if (!body)
        body = delay(0);
    // Negative counts become 0, since Repeat reads a negative number as forever.
    return std::make_unique<Repeat>(std::move(body), times < 0 ? 0 : times);
}

TweenPtr easeIn(TweenPtr inner, float rate) { return std::make_unique<Ease>(std::move(inner), Ease::Kind::In, rate); }
TweenPtr easeOut(TweenPtr inner, float rate) { return std::make_unique<Ease>(std::move(inner), Ease::Kind::Out, rate); }
TweenPtr easeInOut(TweenPtr inner, float rate)
{
    return std::make_unique<Ease>(std::move(inner), Ease::Kind::InOut, rate);
}
// The rate is a filler: the BackOut branch does not read it.
TweenPtr easeBackOut(TweenPtr inner) { return std::make_unique<Ease>(std::move(inner), Ease::Kind::BackOut, 1.0); }

} // namespace engine
