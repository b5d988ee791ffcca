/*
 * Drives the application frame by frame without a window. run() sets the name, seed and language
 * before the launch, since start-up code may already use them, then repeats input, step, Java
 * answers and dump in that order for each frame. The script's cursor hands out the steps due in a
 * frame and apply() passes them on to the host.
 */
#include "host/HeadlessRun.hpp"

#include "host/JavaSide.hpp"

#include "app/JniRet.hpp"
#include "engine/Audio.hpp"
#include "engine/Device.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <algorithm>
#include <ostream>
#include <random>

namespace {

// Maps each step to one host call. Drags do not appear here: the cursor has already turned them
// into touch down, move and up steps.
void apply(engine::HeadlessHost& host, const ScriptStep& s)
{
    using K = ScriptStep::Kind;
    switch (s.kind) {
    case K::TouchDown: host.touchDown({s.x, s.y}); break;
    case K::TouchMove: host.touchMove({s.x, s.y}); break;
    case K::TouchUp: host.touchUp({s.x, s.y}); break;
    case K::Tap: host.tap({s.x, s.y}); break;
    case K::KeyPress: host.keyPress(s.key); break;
    case K::KeyRelease: host.keyRelease(s.key); break;
    case K::Background: host.background(); break;
    case K::Foreground: host.foreground(); break;
    case K::Text: host.typeText(s.text); break;
    }
}

} // namespace

// Options and script are kept by reference, so both must outlive run().
HeadlessRun::HeadlessRun(const HostOptions& options, const InputScript& script, std::function<void()> start,
                         std::ostream& out)
    : m_options(options), m_script(script), m_start(std::move(start)), m_out(out)
{
}

int HeadlessRun::run()
{
    engine::Files::setApplicationName("dunmare");
    const std::string saveDir = m_options.saveDir ? *m_options.saveDir : engine::Files::writablePath();
    engine::HeadlessHost host(m_options.resources, saveDir, m_start);
    host.setEchoLog(true);

    // A run without --seed still gets a known seed, so it can be replayed.
    const std::uint32_t seed = m_options.seed ? *m_options.seed : std::random_device{}();
    engine::Random::reseed(seed);
    if (!m_options.seed)
        engine::Log::write(engine::LogLevel::Info, "host",
                           "random seed " + std::to_string(seed) + " (replay with --seed " + std::to_string(seed) + ")");

    // The Java side initialises the native library before the view starts.
    jniRetInit(m_options.language, m_options.startFlag);
    JavaSide java(m_options.purchase);

    // The binary search needs dumpAt in rising order, which HostOptions::parse() provides.
    const auto dumpIfAsked = [&](std::int64_t frame) {
        if (std::binary_search(m_options.dumpAt.begin(), m_options.dumpAt.end(), frame))
            m_out << "== frame " << frame << "\n" << host.dumpTree() << std::flush;
    };

    if (!host.launch()) {
        engine::Log::write(engine::LogLevel::Error, "host", "the application did not launch");
        return host.exitRequested() ? host.exitStatus() : 1;
    }
    dumpIfAsked(0);
    host.clearLog();

    InputScript::Cursor cursor(m_script);
    std::vector<ScriptStep> due;
    // With --frames 3 the body runs for 1, 2 and 3 and breaks at 4; with 0 only the launch and its
    // dump happen. An exit asked for in a frame still lets that frame finish.
    for (std::int64_t frame = 1; !host.exitRequested(); ++frame) {
        if (m_options.frames && frame > *m_options.frames)
            break;
        // stepsAt() appends, so the last frame's steps must go first.
        due.clear();
        cursor.stepsAt(frame, due);
        for (const ScriptStep& s : due)
            apply(host, s);
        host.step();
        java.afterFrame(frame);
        dumpIfAsked(frame);
        // Echoed already: a long run must not grow the records.
        host.clearLog();
        engine::Audio::shared().clearRecord();
        engine::Device::clearRecord();
    }
    // Read while the host still has its application, before destroy().
    const int status = host.exitRequested() ? host.exitStatus() : 0;
    host.destroy();
    return status;
}
