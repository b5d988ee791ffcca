#pragma once
// A scripted run's input: events keyed by frame number, read from a text
// file (grammar in HostOptions::helpText()). Compound events are expanded
// here, so the host only replays single steps: a drag becomes a touch down,
// one move a frame and a touch up.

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
    /// Reads a whole script; `fileName` only labels messages ("file:line: why").
    [[nodiscard]] static Parsed parse(std::string_view text, const std::string& fileName);

    /// Every step in delivery order: by frame, then by script order.
    [[nodiscard]] const std::vector<ScriptStep>& steps() const { return m_steps; }
    /// Frame of the last step, 0 for an empty script.
    [[nodiscard]] std::int64_t lastFrame() const { return m_steps.empty() ? 0 : m_steps.back().frame; }

private:
    std::vector<ScriptStep> m_steps;
};

struct InputScript::Parsed {
    InputScript script;
    std::string error; //!< "file:line: message" of the first bad line, empty when good
    [[nodiscard]] bool ok() const { return error.empty(); }
};
