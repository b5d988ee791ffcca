#pragma once
// Action factories. Run one with Node::run(); combine with sequence, spawn,
// repeat and the eases.
//
// Progress t = min(1, elapsed / duration), 1 at once for duration 0; an ease
// maps t to e(t); the last step writes the exact end value.
// * To-actions (moveTo, scaleTo, rotateTo, fadeTo, tintTo, progressTo) go from
//   the values found when they start (their first step, or when the previous
//   part of a sequence ends) to the given end.
// * By-actions (moveBy, rotateBy, jumpBy) add v*(e(t) - e(t_prev)) per step on
//   top of whatever else moved the node, so concurrent by-actions stack and a
//   zero-sum chain returns home exactly.
// * Calls have zero duration. A sequence passes leftover time on within the
//   step; a spawn runs its parts together (finished parts hold);
//   repeatForever restarts with the leftover time (a zero-duration body runs
//   once per step).

#include "engine/Action.hpp"
#include "engine/Color.hpp"
#include "engine/Vec2.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Animation;

using ActionPtr = std::unique_ptr<Action>;
using TweenPtr = std::unique_ptr<Tween>;

// --- Tweens --------------------------------------------------------------------

/// To position p, from the start position; overrides concurrent moves.
[[nodiscard]] TweenPtr moveTo(float duration, Vec2 p);
/// By v, stacking with concurrent moves.
[[nodiscard]] TweenPtr moveBy(float duration, Vec2 v);
/// Parabolic hops by v: `jumps` arcs of `height` points; stacks like moveBy.
[[nodiscard]] TweenPtr jumpBy(float duration, Vec2 v, float height, int jumps);
/// To scale s (both axes) or (sx, sy), from the current scale.
[[nodiscard]] TweenPtr scaleTo(float duration, float s);
[[nodiscard]] TweenPtr scaleTo(float duration, float sx, float sy);
/// From fmod(rotation, 360) to `degrees`, no shortest path: rotateTo(10, 3600)
/// spins ten turns, and again on every repeat.
[[nodiscard]] TweenPtr rotateTo(float duration, float degrees);
/// By `degrees` (clockwise positive), stacking.
[[nodiscard]] TweenPtr rotateBy(float duration, float degrees);
/// To opacity o (0..255), from the current one.
[[nodiscard]] TweenPtr fadeTo(float duration, std::uint8_t opacity);
[[nodiscard]] TweenPtr fadeIn(float duration);  //!< to 255
[[nodiscard]] TweenPtr fadeOut(float duration); //!< to 0
/// To colour c, from the current colour.
[[nodiscard]] TweenPtr tintTo(float duration, Rgb c);
/// A ProgressBar's percent to exactly p (other nodes: nothing).
[[nodiscard]] TweenPtr progressTo(float duration, float percent);
[[nodiscard]] TweenPtr progressFromTo(float duration, float from, float to);
/// Waits.
[[nodiscard]] TweenPtr delay(float duration);
/// Shows the animation's frames on a Sprite (see engine/Animation.hpp).
[[nodiscard]] TweenPtr animate(const Animation& animation);

// --- Instants (zero duration) ------------------------------------------------------

[[nodiscard]] ActionPtr call(std::function<void()> fn);
/// fn(target)
[[nodiscard]] ActionPtr callN(std::function<void(Node*)> fn);
[[nodiscard]] ActionPtr show();
[[nodiscard]] ActionPtr hide();
[[nodiscard]] ActionPtr place(Vec2 p);
/// Removes the target from its parent (with cleanup).
[[nodiscard]] ActionPtr removeSelf();

// --- Composites ----------------------------------------------------------------------

[[nodiscard]] ActionPtr sequence(std::vector<ActionPtr> parts);
template <class... A>
    requires(sizeof...(A) > 0 && (std::is_convertible_v<A, ActionPtr> && ...))
[[nodiscard]] ActionPtr sequence(A&&... parts)
{
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(A));
    (v.push_back(ActionPtr(std::forward<A>(parts))), ...);
    return sequence(std::move(v));
}

[[nodiscard]] ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... A>
    requires(sizeof...(A) > 0 && (std::is_convertible_v<A, ActionPtr> && ...))
[[nodiscard]] ActionPtr spawn(A&&... parts)
{
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(A));
    (v.push_back(ActionPtr(std::forward<A>(parts))), ...);
    return spawn(std::move(v));
}

/// Never ends (stop it, or its node's actions).
[[nodiscard]] ActionPtr repeatForever(ActionPtr body);
/// The body `times` times in a row.
[[nodiscard]] ActionPtr repeat(ActionPtr body, int times);

// --- Eases (wrap one tween) ----------------------------------------------------------------

/// e(t) = t^rate
[[nodiscard]] TweenPtr easeIn(TweenPtr inner, float rate);
/// e(t) = t^(1/rate)
[[nodiscard]] TweenPtr easeOut(TweenPtr inner, float rate);
/// e(t) = t<0.5 ? (2t)^rate/2 : 1 - (2-2t)^rate/2
[[nodiscard]] TweenPtr easeInOut(TweenPtr inner, float rate);
/// u = t-1: e = u^2((s+1)u+s)+1, s = 1.70158 (overshoots, settles at 1)
[[nodiscard]] TweenPtr easeBackOut(TweenPtr inner);

/// The ease functions alone (t in [0,1]; each gives exactly 0 and 1 at the ends).
[[nodiscard]] double easeInValue(double t, double rate);
[[nodiscard]] double easeOutValue(double t, double rate);
[[nodiscard]] double easeInOutValue(double t, double rate);
[[nodiscard]] double easeBackOutValue(double t);

} // namespace engine

// Example: a shake that ends where it began, then a call-back.
//   node->run(engine::sequence(engine::moveBy(0.05f, {-5, 0}), engine::moveBy(0.05f, {5, 0}),
//                              engine::call([this] { onShakeDone(); })));
