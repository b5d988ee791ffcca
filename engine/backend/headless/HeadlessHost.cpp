/*
 * Runs the engine from the caller's thread of control: construction redirects the log, installs
 * the headless backend and resets the engine's shared state, and destruction undoes this. Touches
 * and most keys go straight to Input, while typed text and the Return of a focused edit box travel
 * through the backend's event queue. After launch and each frame the exit request is copied into
 * the host, so it can still be read after shutdown.
 */
#include "engine/backend/headless/HeadlessHost.hpp"

#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Device.hpp"
#include "engine/Director.hpp"
#include "engine/EditBox.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Files.hpp"
#include "engine/Input.hpp"
#include "engine/Scene.hpp"
#include "engine/TextureCache.hpp"
#include "engine/TreeDump.hpp"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Called at both ends of a host's life, because this state is static and would otherwise carry
// over from one host to the next.
void resetEngine()
{
    Director::reset();
    TextureCache::clear();
    FrameCache::clear();
    Assets::reset();
    Audio::shared().reset();
    Device::clearRecord();
}

// Visits children with negative z, then the node, then the other children, which relies on the
// children being sorted by z. The child count is read once, so pred must not add or remove
// children.
void collect(Node& n, const std::function<bool(const Node&)>& pred, std::vector<Node*>& out, bool firstOnly)
{
    std::size_t i = 0;
    const std::size_t count = n.childCount();
    for (; i < count && n.childAt(i)->localZOrder() < 0; ++i) {
        collect(*n.childAt(i), pred, out, firstOnly);
        // A filled result ends the walk at every level, so a match deep in the tree also stops its
        // ancestors' loops.
        if (firstOnly && !out.empty())
            return;
    }
    if (pred(n)) {
        out.push_back(&n);
        if (firstOnly)
            return;
    }
    for (; i < count; ++i) {
        collect(*n.childAt(i), pred, out, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

} // namespace

HeadlessHost::HeadlessHost(std::string resourceRoot, std::string writableDir, StartFn start)
    : m_host(std::move(start))
{
    // Goes in first so that messages from the setup below are captured as well. The sink holds
    // `this`, so it must be replaced before the host is gone.
    m_previousSink = Log::setSink([this](LogLevel level, std::string_view tag, std::string_view text) {
        m_log.push_back({level, std::string(tag), std::string(text)});
        if (m_echo) {
            const std::string line = Log::line(level, tag, text);
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
    });
    Backend::install(&m_backend);
    resetEngine();
    Audio::shared().setRecording(true);
    Files::setResourceRoot(resourceRoot);
    Files::setWritablePath(writableDir);
}

HeadlessHost::~HeadlessHost()
{
    // The application goes down while the backend and the sink are still in place; the old sink
    // returns last, so lines logged during teardown still reach m_log.
    m_host.shutdown();
    resetEngine();
    Audio::shared().setRecording(false);
    Backend::install(nullptr);
    Log::setSink(std::move(m_previousSink));
}

bool HeadlessHost::launch()
{
    const bool ok = m_host.launch();
    noteExit();
    return ok;
}

void HeadlessHost::noteExit()
{
    if (engine::exitRequested()) {
        m_exitSeen = true;
        m_exitStatus = engine::exitStatus();
    }
}

void HeadlessHost::step(int n)
{
    for (int i = 0; i < n; ++i) {
        m_host.frame();
        noteExit();
    }
}

void HeadlessHost::runFor(double seconds)
{
    const double frames = seconds / Director::frameInterval();
    // The small allowance stops rounding from adding a frame: at 1/60 s, 0.5 s stays 30 frames
    // even if the quotient is 30.0000001, while 0.51 s gives 30.6 and so 31.
    step(static_cast<int>(std::ceil(frames - 1e-6)));
}

std::uint64_t HeadlessHost::frame() const { return Director::frameCount(); }

double HeadlessHost::time() const { return Director::time(); }

void HeadlessHost::touchDown(Vec2 p) { Input::touchDown(p); }
void HeadlessHost::touchMove(Vec2 p) { Input::touchMove(p); }
void HeadlessHost::touchUp(Vec2 p) { Input::touchUp(p); }
void HeadlessHost::touchCancel(Vec2 p) { Input::touchCancel(p); }

void HeadlessHost::tap(Vec2 p)
{
    Input::touchDown(p);
    Input::touchUp(p);
}

void HeadlessHost::drag(Vec2 a, Vec2 b, int frames)
{
    Input::touchDown(a);
    // At least one step, which also keeps the division by n below valid.
    const int n = frames < 1 ? 1 : frames;
    for (int i = 1; i <= n; ++i) {
        step();
        const float f = static_cast<float>(i) / static_cast<float>(n);
        // From (0, 0) to (100, 0) in 4 frames the moves go to x = 25, 50, 75 and 100; the last
        // uses b itself, free of rounding.
        Input::touchMove(i == n ? b : a + (b - a) * f);
    }
    Input::touchUp(b);
}

void HeadlessHost::keyPress(KeyCode code)
{
    // Input gets no key-down in this case; the edit box sees the Return when the backend's events
    // are pumped.
    if (code == KeyCode::Enter && EditBox::focused() != nullptr) {
        BackendEvent e;
        e.type = BackendEvent::Type::TextReturn;
        m_backend.queueEvent(std::move(e));
        return;
    }
    Input::keyDown(code);
}

void HeadlessHost::typeText(const std::string& utf8)
{
    BackendEvent e;
    e.type = BackendEvent::Type::TextInput;
    e.text = utf8;
    m_backend.queueEvent(std::move(e));
}
void HeadlessHost::keyRelease(KeyCode code)
{
    // The press went to the focused edit box as its Return: so does the release.
    if (code == KeyCode::Enter && EditBox::focused() != nullptr)
        return;
    Input::keyUp(code);
}

void HeadlessHost::background() { m_host.background(); }
void HeadlessHost::foreground() { m_host.foreground(); }

void HeadlessHost::destroy()
{
    // Catches an exit requested outside a step, before shutdown.
    noteExit();
    m_host.shutdown();
}

bool HeadlessHost::exitRequested() const { return m_exitSeen || engine::exitRequested(); }

// A request still standing in the engine wins over the status saved earlier.
int HeadlessHost::exitStatus() const { return engine::exitRequested() ? engine::exitStatus() : m_exitStatus; }

std::string HeadlessHost::logText() const
{
    std::string s;
    for (const LogLine& l : m_log)
        s += l.tag + ": " + l.text + "\n";
    return s;
}

int HeadlessHost::logCount(std::string_view needle) const
{
    int n = 0;
    // Counts lines, not occurrences; an empty needle matches every line.
    for (const LogLine& l : m_log)
        if (l.text.find(needle) != std::string::npos)
            ++n;
    return n;
}

const std::vector<AudioCall>& HeadlessHost::audioRecord() const { return Audio::shared().record(); }

const std::vector<double>& HeadlessHost::vibrations() const { return Device::vibrations(); }

Node* HeadlessHost::find(const std::function<bool(const Node&)>& pred) const
{
    std::vector<Node*> out;
    if (Scene* s = Director::runningScene())
        collect(*s, pred, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Node*> HeadlessHost::findAll(const std::function<bool(const Node&)>& pred) const
{
    std::vector<Node*> out;
    if (Scene* s = Director::runningScene())
        collect(*s, pred, out, false);
    return out;
}

std::string HeadlessHost::dumpTree() const
{
    const Scene* s = Director::runningScene();
    return s ? TreeDump::of(*s) : std::string();
}

} // namespace engine
