// Phases 3 and 4: one-shot timers, per-frame updates and scroll motion.
//
// Entries are flagged dead when cancelled and swept after the phase (or in
// phase 6), never erased while a loop walks them. Entries made during a frame
// carry that frame's number and wait for the next one.

#include "engine/Runtime_local.hpp"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void stepTimers(double dt)
{
    Runtime& r = rt();
    const std::size_t count = r.timers.size();
    r.dueTimers.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = r.timers[i];
        if (t.dead || t.born >= r.frame)
            continue;
        if (!t.node->isSteppable())
            continue;
        t.elapsed += dt;
        if (t.elapsed + Action::kEpsilon >= t.delay)
            r.dueTimers.push_back(i);
    }
    // Earliest due time first (the most overdue), then registration order.
    std::sort(r.dueTimers.begin(), r.dueTimers.end(), [&r](std::size_t a, std::size_t b) {
        const Timer& ta = r.timers[a];
        const Timer& tb = r.timers[b];
        // Overshoot in whole microseconds: equal within the clock's epsilon.
        const long long oa = std::llround((ta.elapsed - ta.delay) * 1e6);
        const long long ob = std::llround((tb.elapsed - tb.delay) * 1e6);
        if (oa != ob)
            return oa > ob;
        return ta.seq < tb.seq;
    });
    for (std::size_t k = 0; k < r.dueTimers.size() && !r.paused; ++k) {
        Timer& t = r.timers[r.dueTimers[k]];
        if (t.dead || !t.node->isSteppable())
            continue;
        t.dead = true;
        ++r.deadTimers;
        --NodeAccess::timers(*t.node);
        std::function<void(float)> fn = std::move(t.fn);
        const float elapsed = static_cast<float>(t.elapsed);
        t.fn = nullptr;
        if (fn)
            fn(elapsed); // may add timers: `t` must not be used after this
    }
}

void stepUpdates(double dt)
{
    Runtime& r = rt();
    const float fdt = static_cast<float>(dt);
    const std::size_t count = r.updates.size();
    for (std::size_t i = 0; i < count && !r.paused; ++i) {
        const UpdateEntry e = r.updates[i];
        if (e.dead || e.born >= r.frame)
            continue;
        if (!e.node->isSteppable())
            continue;
        e.node->update(fdt);
    }
}

void stepMotions(double dt)
{
    Runtime& r = rt();
    const std::size_t count = r.motions.size();
    for (std::size_t i = 0; i < count && !r.paused; ++i) {
        const MotionEntry e = r.motions[i];
        if (e.dead || e.born >= r.frame)
            continue;
        if (!e.node->isSteppable())
            continue;
        e.step(e.node, dt);
    }
}

void startMotion(Node* node, void (*step)(Node*, double))
{
    Runtime& r = rt();
    for (const MotionEntry& e : r.motions)
        if (e.node == node && !e.dead)
            return;
    r.motions.push_back({node, step, birthFrame(), false});
}

void stopMotion(Node* node)
{
    for (MotionEntry& e : rt().motions)
        if (e.node == node)
            e.dead = true;
}

void compactSchedules()
{
    Runtime& r = rt();
    if (r.deadTimers) {
        std::erase_if(r.timers, [](const Timer& t) { return t.dead; });
        r.deadTimers = 0;
    }
    if (r.deadUpdates) {
        std::erase_if(r.updates, [](const UpdateEntry& u) { return u.dead; });
        r.deadUpdates = 0;
    }
    std::erase_if(r.motions, [](const MotionEntry& m) { return m.dead; });
}

} // namespace engine::detail
