#pragma once
// Base of every action (see engine/Actions.hpp for the factories).
//
// An action is owned by the engine from Node::run() until it finishes or is
// stopped; the Action* returned by run() is valid while it runs. Time is kept
// in double; under 1e-6 s left counts as elapsed, so an N/60-s action ends in
// the Nth frame after the one it was started in.

#include <cstdint>

namespace engine {

class Node;
namespace detail {
struct ActionAccess;
}

class Action {
public:
    /// Fraction of time treated as elapsed (seconds).
    static constexpr double kEpsilon = 1e-6;

    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    /// Total duration in seconds: a sequence sums, a spawn takes the maximum,
    /// repeatForever reports its body's.
    [[nodiscard]] virtual double duration() const = 0;
    /// Seconds since start (a repeatForever: of the current cycle).
    [[nodiscard]] virtual double elapsed() const = 0;

    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int tag() const { return m_tag; }
    /// The node it runs on (null before Node::run()).
    [[nodiscard]] Node* target() const { return m_target; }

    // --- Engine use: composites drive their children through these. -------

    /// (Re)starts on `target`: resets the clock and captures start values.
    /// `root` is the top-level action, whose stop abandons the whole tree.
    void begin(Node* target, Action* root);
    /// Advances by dt. Returns true when finished, with the unused time in
    /// `leftover` (>= 0).
    bool advance(double dt, double& leftover) { return onStep(dt, leftover); }
    /// True once the top-level action was stopped (or its node cleaned up):
    /// a composite stops stepping children at once.
    [[nodiscard]] bool abandoned() const;

    enum class State : std::uint8_t { Waiting, Running, Done, Stopped };
    [[nodiscard]] State state() const { return m_state; }

protected:
    virtual void onStart(Node* target) = 0;
    virtual bool onStep(double dt, double& leftover) = 0;
    [[nodiscard]] Action* root() const { return m_root; }

private:
    friend struct detail::ActionAccess;

    Node* m_target = nullptr;
    Action* m_root = nullptr;     //!< top-level action of this tree
    std::uint64_t m_born = 0;     //!< frame in which it was run
    int m_tag = -1;
    State m_state = State::Waiting;
};

/// An action with a time line and a progress function: update(t) is called
/// with t in [0, 1] (eases may map outside it); t = 1 writes the exact end.
class Tween : public Action {
public:
    explicit Tween(double duration) : m_duration(duration < 0 ? 0 : duration) {}

    [[nodiscard]] double duration() const override { return m_duration; }
    [[nodiscard]] double elapsed() const override { return m_elapsed; }

    /// Applies progress t (already eased). Exactly 1 on the last step.
    virtual void update(double t) = 0;

protected:
    void onStart(Node* target) override;
    bool onStep(double dt, double& leftover) override;
    /// Captures start values from the target; called by onStart().
    virtual void capture(Node* /*target*/) {}

private:
    double m_duration;
    double m_elapsed = 0;
};

} // namespace engine
