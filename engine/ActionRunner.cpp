// Phase 2: the running actions, stepped in start order.
//
// The list owns every running action. Stopping marks an action and forgets it
// on its node at once; the object itself is deleted when the list is compacted
// after the phase (or in phase 6), so a call-back inside a sequence may stop
// its own sequence and the stack it runs on stays valid.

#include "engine/Action.hpp"
#include "engine/Runtime_local.hpp"

#include <algorithm>

namespace engine {

using detail::ActionAccess;

void Action::begin(Node* target, Action* root)
{
    m_target = target;
    m_root = root ? root : this;
    onStart(target);
}

bool Action::abandoned() const
{
    const Action* r = m_root ? m_root : this;
    return r->m_state == State::Stopped;
}

void Tween::onStart(Node* target)
{
    m_elapsed = 0;
    capture(target);
}

bool Tween::onStep(double dt, double& leftover)
{
    m_elapsed += dt;
    const bool done = m_elapsed + kEpsilon >= m_duration;
    update(done ? 1.0 : m_elapsed / m_duration);
    leftover = done ? std::max(0.0, m_elapsed - m_duration) : 0.0;
    return done;
}

namespace detail {

void stopActionEntry(Action* a)
{
    Action::State& s = ActionAccess::state(*a);
    if (s == Action::State::Stopped || s == Action::State::Done)
        return;
    s = Action::State::Stopped;
    ++rt().deadActions;
    if (Node* n = a->target())
        std::erase(NodeAccess::actions(*n), a);
}

void stepActions(double dt)
{
    Runtime& r = rt();
    const std::size_t count = r.actions.size(); // started during the phase wait
    for (std::size_t i = 0; i < count && !r.paused; ++i) {
        Action* a = r.actions[i].get();
        Action::State& state = ActionAccess::state(*a);
        if (state == Action::State::Stopped || state == Action::State::Done)
            continue;
        if (ActionAccess::born(*a) >= r.frame)
            continue;
        Node* node = a->target();
        if (!node->isSteppable())
            continue;
        if (state == Action::State::Waiting) {
            state = Action::State::Running;
            a->begin(node, a);
            if (ActionAccess::state(*a) == Action::State::Stopped)
                continue;
        }
        double leftover = 0;
        const bool done = a->advance(dt, leftover);
        Action::State& after = ActionAccess::state(*r.actions[i]); // the vector may have grown
        if (done && after == Action::State::Running) {
            after = Action::State::Done;
            ++r.deadActions;
            std::erase(NodeAccess::actions(*node), a);
        }
    }
    compactActions();
}

void compactActions()
{
    Runtime& r = rt();
    if (r.deadActions == 0)
        return;
    std::erase_if(r.actions, [](const std::unique_ptr<Action>& a) {
        const Action::State s = ActionAccess::state(*a);
        return s == Action::State::Stopped || s == Action::State::Done;
    });
    r.deadActions = 0;
}

} // namespace detail
} // namespace engine
