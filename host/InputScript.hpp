#pragma once
// A scripted run's input: events keyed by frame number, read from a text
// file (grammar in HostOptions::helpText()). The host replays single steps:
// a drag becomes a touch down, one move a frame and a touch up, expanded by
// the Cursor as the frames come (a script of long drags stays small).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One step of input or lifecycle, delivered at the start of `frame`.
struct ScriptStep {
    enum class Kind { TouchDown, TouchMove, TouchUp, Tap, KeyPress, KeyRelease, Background, Foreground, Text };
    std::int64_t frame = 0; //!< 1-based
    Kind kind = Kind::Tap;
    float x = 0, y = 0;     //!< design points, touches only
    int key = 0;            //!< key steps only
    int line = 0;           //!< script line it came from
    std::string text;       //!< text steps only: the bytes to type
};

class InputScript {
public:
    struct Parsed;
    class Cursor;

    /// Frames past this are refused: about 190 days of play at 60 fps, far
    /// from any overflow of a frame number plus a drag's length.
    static constexpr std::int64_t kMaxFrame = 1'000'000'000;
    /// Scripts past this many lines are refused.
    static constexpr std::int64_t kMaxLines = 10'000'000;

    /// Reads a whole script; `fileName` only labels messages ("file:line: why").
    [[nodiscard]] static Parsed parse(std::string_view text, const std::string& fileName);

    /// Every step in delivery order (by frame, then by script order), drags
    /// expanded: for tests and short scripts. A run replays through a
    /// Cursor, which expands a drag only as it plays.
    [[nodiscard]] std::vector<ScriptStep> steps() const;
    /// Events stored: at most two a script line, whatever the drags' lengths.
    [[nodiscard]] std::size_t size() const { return m_events.size(); }
    /// Frame of the last step, 0 for an empty script.
    [[nodiscard]] std::int64_t lastFrame() const { return m_lastFrame; }

private:
    /// One script line's worth: a step, or a whole drag (kind TouchDown
    /// with `dragFrames` > 0, ending at `toX`, `toY`).
    struct Event {
        ScriptStep step;
        int dragFrames = 0;
        float toX = 0, toY = 0;
    };
    friend class LineReader;

    std::vector<Event> m_events; //!< in script (and so frame) order
    std::int64_t m_lastFrame = 0;
};

/// Hands out a script's steps frame by frame, expanding the one drag in
/// progress as it goes, so a script's memory stays proportional to its text.
class InputScript::Cursor {
public:
    explicit Cursor(const InputScript& script) : m_script(script) {}
    /// Appends the steps of `frame` to `out`, in delivery order. Frames are
    /// asked for in increasing order.
    void stepsAt(std::int64_t frame, std::vector<ScriptStep>& out);

private:
    const InputScript& m_script;
    std::size_t m_next = 0;           //!< next event not yet started
    const Event* m_drag = nullptr;    //!< the drag whose moves are still to come
};

struct InputScript::Parsed {
    InputScript script;
    std::string error; //!< "file:line: message" of the first bad line, empty when good
    [[nodiscard]] bool ok() const { return error.empty(); }
};
