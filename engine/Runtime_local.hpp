#pragma once
// Engine-internal state shared by the node, action, scheduler, input and
// director sources. Nothing here is part of the public API.
//
// Everything the frame loop touches lives in one Runtime so that a test host
// can reset the whole engine between cases. The runtime is never destroyed at
// process exit (nodes may outlive other statics); Director::reset() empties it.

#include "engine/Action.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Node.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"
#include "engine/View.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

/// Who owns a node.
enum class Owner : std::uint8_t {
    Caller,   //!< made with new, or handed out by detach()
    Orphan,   //!< the orphan pool: dies in phase 6 unless adopted
    Child,    //!< its parent's m_children
    Scene,    //!< the director (running or pending scene)
    Released, //!< the release pool: removed, dies in phase 6
};

/// Children of one parent by tag (except -1), each list in arrival order.
struct TagIndex {
    std::unordered_map<int, std::vector<Node*>> byTag;
};

struct Timer {
    Node* node = nullptr;
    std::string key;
    double delay = 0;        //!< seconds
    double elapsed = 0;      //!< seconds counted while running unpaused
    std::uint64_t seq = 0;   //!< registration order
    std::uint64_t born = 0;  //!< frame of registration
    std::function<void(float)> fn;
    bool dead = false;
};

struct UpdateEntry {
    Node* node = nullptr;
    std::uint64_t born = 0;
    bool dead = false;
};

/// A node stepped after the updates (scroll inertia, offset animations).
struct MotionEntry {
    Node* node = nullptr;
    void (*step)(Node*, double dt) = nullptr;
    std::uint64_t born = 0;
    bool dead = false;
};

struct InputEvent {
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp } kind = Kind::Down;
    Vec2 location;
    int key = 0;
};

template <class L>
struct ListenerHandle {
    L* listener = nullptr;
    NodeRef<> owner; //!< guards against a node destroyed mid-dispatch
    [[nodiscard]] bool live() const { return owner.get() != nullptr && !listener->isRemoved(); }
};

struct Runtime {
    // --- NodeRef registry -----------------------------------------------------
    struct Slot {
        Node* node = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots{Slot{}}; //!< slot 0 is never used (null)
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t arrivals = 0;

    // --- Frame clock ------------------------------------------------------------
    std::uint64_t frame = 0;  //!< frames stepped; during a step, the current one
    bool inFrame = false;
    double time = 0;          //!< seconds of frames stepped
    double interval = 1.0 / 60.0;
    bool paused = false;
    bool framesRunning = true;
    bool showStats = false;
    bool tearingDown = false; //!< phase 6 or reset: removals are no-ops
    std::unique_ptr<View> view;

    // --- Actions, timers, updates -------------------------------------------------
    std::vector<std::unique_ptr<Action>> actions; //!< start order
    std::size_t deadActions = 0;
    std::vector<Timer> timers;
    std::vector<std::size_t> dueTimers; //!< scratch, phase 3
    std::uint64_t timerSeq = 0;
    std::size_t deadTimers = 0;
    std::vector<UpdateEntry> updates;
    std::size_t deadUpdates = 0;
    std::vector<MotionEntry> motions;

    // --- Input ----------------------------------------------------------------
    static constexpr std::size_t kQueueSize = 256; //!< power of two
    std::array<InputEvent, kQueueSize> queue{};
    std::size_t queueHead = 0; //!< next to read
    std::size_t queueTail = 0; //!< next to write
    bool inputEnabled = true;
    bool touchActive = false;    //!< a touch is being delivered
    bool touchIgnored = false;   //!< the current touch began while input was off
    int touchIds = 0;
    Touch touch;
    std::vector<ListenerHandle<TouchListener>> claims;     //!< claimers, priority order
    std::vector<ListenerHandle<TouchListener>> touchScratch;
    std::vector<ListenerHandle<KeyListener>> keyScratch;
    std::vector<std::unique_ptr<TouchListener>> removedTouchListeners; //!< freed in phase 6
    std::vector<std::unique_ptr<KeyListener>> removedKeyListeners;

    // --- Nodes the engine owns (last, so they go first) --------------------------
    std::vector<std::unique_ptr<Node>> orphans;
    std::vector<std::unique_ptr<Node>> released;
    std::vector<std::unique_ptr<Node>> dropping; //!< scratch of phase 6
    std::unique_ptr<Node> running; //!< a Scene
    std::unique_ptr<Node> pending; //!< a Scene waiting for phase 5
};

/// The one runtime, created on first use.
Runtime& rt();

/// True while a frame step runs and the entry was made in it: it waits.
inline bool bornThisFrame(std::uint64_t born)
{
    const Runtime& r = rt();
    return born >= r.frame && r.inFrame;
}

/// The frame number new entries are stamped with.
inline std::uint64_t birthFrame() { return rt().frame; }

/// Privileged access to Node internals for the engine's own sources.
struct NodeAccess {
    static bool& running(Node& n) { return n.m_running; }
    static Owner owner(const Node& n) { return static_cast<Owner>(n.m_owner); }
    static void setOwner(Node& n, Owner o) { n.m_owner = static_cast<std::uint8_t>(o); }
    static std::uint32_t& poolIndex(Node& n) { return n.m_poolIndex; }
    static std::uint32_t slot(const Node& n) { return n.m_slot; }
    static std::vector<Action*>& actions(Node& n) { return n.m_actions; }
    static std::uint32_t& timers(Node& n) { return n.m_timers; }
    static bool& updating(Node& n) { return n.m_updating; }
    static bool& dying(Node& n) { return n.m_dying; }
    static std::vector<std::unique_ptr<TouchListener>>& touchListeners(Node& n) { return n.m_touchListeners; }
    static std::vector<std::unique_ptr<KeyListener>>& keyListeners(Node& n) { return n.m_keyListeners; }
    static std::vector<std::unique_ptr<Node>>& children(Node& n) { return n.m_children; }
    static void setParent(Node& n, Node* p) { n.m_parent = p; }

    /// Enter the running tree: running flag, then entered(), parents first.
    static void enterTree(Node& n);
    /// Leave it: children first, then exited(); optionally with cleanup.
    static void exitTree(Node& n, bool cleanup);
    /// Stops actions, timers, update and listeners of the subtree for good.
    static void cleanupTree(Node& n);
};

/// Moves a node into a pool the engine frees in phase 6.
void addToPool(std::vector<std::unique_ptr<Node>>& pool, std::unique_ptr<Node> node, Owner owner);
/// Takes a node back out of the orphan or release pool (swap with last).
std::unique_ptr<Node> takeFromPool(Node& node);

/// Registers a motion stepper (scroll inertia); stepped in phase 4 from the next frame.
void startMotion(Node* node, void (*step)(Node*, double));
void stopMotion(Node* node);

/// Forgets a requestExit() (Director::reset).
void clearExitRequest();

/// Input internals (Input.cpp).
void dispatchInput();
void purgeRemovedListeners();
void dropQueuedInput();

/// Action internals (ActionRunner.cpp).
struct ActionAccess {
    static std::uint64_t& born(Action& a) { return a.m_born; }
    static Action::State& state(Action& a) { return a.m_state; }
    static void setTarget(Action& a, Node* n) { a.m_target = n; }
};
void stepActions(double dt);
void compactActions();
/// Marks a running action stopped (and forgets it on its node).
void stopActionEntry(Action* a);

/// Scheduler internals (Scheduler.cpp).
void stepTimers(double dt);
void stepUpdates(double dt);
void stepMotions(double dt);
void compactSchedules();

} // namespace engine::detail
