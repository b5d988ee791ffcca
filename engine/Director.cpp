// The director and the frame.
//
// Design
// ------
// A frame is seven phases, always in this order, each one a loop over a flat
// list the phase owns:
//
//   1 input     queued touches and keys, in arrival order   (runs when paused)
//   2 actions   running actions of running, unpaused nodes, in start order
//   3 timers    due one-shot timers: earliest due time, then registration
//   4 updates   update(dt) in scheduling order, then scroll motion
//   5 swap      a pending scene replaces the running one     (runs when paused)
//   6 release   removed nodes, replaced/dropped scenes, orphans are destroyed
//   7 render    the running scene becomes a draw list for the backend
//
// Three rules keep call-backs safe without reference counting:
//
// * Nothing is destroyed before phase 6. Removing a node detaches it at once
//   (and cleans it up: its actions, timers, update and listeners stop for
//   good), but the object moves to a release pool, so every plain pointer a
//   handler holds stays valid to the end of the frame. The scene a handler
//   replaced is still whole while the handler goes on using its layer.
//
// * Lists are never edited under a loop. Stopping or cancelling flags an
//   entry; the flagged entries are swept after the phase and in phase 6.
//   Each loop walks only the entries that existed when it started, and every
//   entry records the frame it was made in, so anything started during frame
//   k (an action, a timer, an update, a node entering) first steps in frame
//   k+1, with the full dt.
//
// * Time is counted per entry, only while its node runs unpaused, in double,
//   and an entry is due when less than 1e-6 s is left. With dt = 1/60 s an
//   N/60-s action therefore ends in exactly the Nth frame, and a new scene's
//   time line starts at the swap, not when its constructor queued things.
//
// Director::pause() is checked before every entry of phases 2-4, so it acts
// from the call on; Node::pause() only filters that node's entries.
// stopFrames() makes step() a no-op that drops queued input.

#include "engine/Director.hpp"

#include "engine/Log.hpp"
#include "engine/Runtime_local.hpp"
#include "engine/Scene.hpp"
#include "engine/backend/Backend.hpp"
#include "engine/backend/DrawList.hpp"

namespace engine {

using detail::NodeAccess;
using detail::Owner;
using detail::rt;

namespace {

DrawList& frameList()
{
    static DrawList* list = new DrawList; // lives as long as the runtime
    return *list;
}

/// Takes ownership of a scene handed to start()/replace().
std::unique_ptr<Node> adoptScene(Scene* scene)
{
    if (!scene)
        return nullptr;
    std::unique_ptr<Node> owned;
    switch (NodeAccess::owner(*scene)) {
    case Owner::Orphan:
    case Owner::Released:
        owned = detail::takeFromPool(*scene);
        break;
    case Owner::Caller:
        owned.reset(scene);
        break;
    case Owner::Child:
    case Owner::Scene:
        Log::write(LogLevel::Error, "engine", "Director: the scene is already in use");
        return nullptr;
    }
    if (owned)
        NodeAccess::setOwner(*owned, Owner::Scene);
    return owned;
}

void releaseScene(std::unique_ptr<Node> scene)
{
    if (!scene)
        return;
    if (scene->isRunning())
        NodeAccess::exitTree(*scene, false);
    NodeAccess::cleanupTree(*scene);
    detail::addToPool(rt().released, std::move(scene), Owner::Released);
}

// Phase 5.
void swapScenes()
{
    detail::Runtime& r = rt();
    if (!r.pending)
        return;
    std::unique_ptr<Node> old = std::move(r.running);
    r.running = std::move(r.pending);
    releaseScene(std::move(old));
    NodeAccess::enterTree(*r.running);
}

// Phase 6.
void release()
{
    detail::Runtime& r = rt();
    r.tearingDown = true;
    detail::purgeRemovedListeners();
    // Destructors may make (or orphan) more nodes: go round until nothing is left.
    for (int round = 0; round < 16 && (!r.released.empty() || !r.orphans.empty()); ++round) {
        r.dropping.clear();
        for (auto& n : r.released)
            r.dropping.push_back(std::move(n));
        for (auto& n : r.orphans)
            r.dropping.push_back(std::move(n));
        r.released.clear();
        r.orphans.clear();
        r.dropping.clear(); // the destructors run here
        detail::purgeRemovedListeners();
    }
    r.tearingDown = false;
    detail::compactActions();
    detail::compactSchedules();
}

// Phase 7.
void render()
{
    detail::Runtime& r = rt();
    Backend& backend = Backend::current();
    DrawList& list = frameList();
    list.clear();
    if (r.running && backend.wantsDrawList())
        r.running->visit(list, Affine::identity());
    backend.render(list, r.view.get());
}

} // namespace

void Director::start(Scene* scene)
{
    detail::Runtime& r = rt();
    if (r.running) {
        replace(scene);
        return;
    }
    std::unique_ptr<Node> owned = adoptScene(scene);
    if (!owned)
        return;
    r.running = std::move(owned);
    NodeAccess::enterTree(*r.running);
}

void Director::replace(Scene* scene)
{
    std::unique_ptr<Node> owned = adoptScene(scene);
    if (!owned)
        return;
    detail::Runtime& r = rt();
    releaseScene(std::move(r.pending)); // a second replace drops the first
    r.pending = std::move(owned);
}

Scene* Director::runningScene() { return static_cast<Scene*>(rt().running.get()); }

Scene* Director::pendingScene() { return static_cast<Scene*>(rt().pending.get()); }

void Director::pause() { rt().paused = true; }

void Director::resume() { rt().paused = false; }

bool Director::isPaused() { return rt().paused; }

void Director::stopFrames()
{
    rt().framesRunning = false;
    detail::dropQueuedInput();
}

void Director::startFrames() { rt().framesRunning = true; }

bool Director::framesRunning() { return rt().framesRunning; }

void Director::setFrameInterval(double seconds)
{
    if (seconds > 0)
        rt().interval = seconds;
}

double Director::frameInterval() { return rt().interval; }

void Director::setShowStats(bool show) { rt().showStats = show; }

bool Director::showsStats() { return rt().showStats; }

View* Director::view() { return rt().view.get(); }

void Director::setView(std::unique_ptr<View> view) { rt().view = std::move(view); }

Size Director::designSize()
{
    const View* v = rt().view.get();
    if (!v)
        return {};
    return v->designSize().empty() ? v->frameSize() : v->designSize();
}

void Director::step()
{
    detail::Runtime& r = rt();
    if (!r.framesRunning) {
        detail::dropQueuedInput();
        return;
    }
    const double dt = r.interval;
    ++r.frame;
    r.inFrame = true;
    detail::dispatchInput();        // 1
    if (!r.paused)
        detail::stepActions(dt);    // 2
    if (!r.paused)
        detail::stepTimers(dt);     // 3
    if (!r.paused) {
        detail::stepUpdates(dt);    // 4
        detail::stepMotions(dt);
    }
    swapScenes();                   // 5
    release();                      // 6
    render();                       // 7
    r.time += dt;
    r.inFrame = false;
}

std::uint64_t Director::frameCount() { return rt().frame; }

double Director::time() { return rt().time; }

bool Director::inFrame() { return rt().inFrame; }

const DrawList& Director::drawList() { return frameList(); }

void Director::reset()
{
    detail::Runtime& r = rt();
    r.tearingDown = true;
    r.claims.clear();
    r.touchScratch.clear();
    r.keyScratch.clear();
    r.pending.reset();
    r.running.reset();
    for (int round = 0; round < 16 && (!r.released.empty() || !r.orphans.empty()); ++round) {
        r.dropping.clear();
        for (auto& n : r.released)
            r.dropping.push_back(std::move(n));
        for (auto& n : r.orphans)
            r.dropping.push_back(std::move(n));
        r.released.clear();
        r.orphans.clear();
        r.dropping.clear();
    }
    r.removedTouchListeners.clear();
    r.removedKeyListeners.clear();
    r.actions.clear();
    r.deadActions = 0;
    r.timers.clear();
    r.deadTimers = 0;
    r.updates.clear();
    r.deadUpdates = 0;
    r.motions.clear();
    r.queueHead = r.queueTail = 0;
    r.inputEnabled = true;
    r.touchActive = false;
    r.touchIgnored = false;
    r.frame = 0;
    r.time = 0;
    r.inFrame = false;
    r.interval = 1.0 / 60.0;
    r.paused = false;
    r.framesRunning = true;
    r.showStats = false;
    r.view.reset();
    frameList().clear();
    detail::clearExitRequest();
    r.tearingDown = false;
}

} // namespace engine
