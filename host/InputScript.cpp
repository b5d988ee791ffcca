/*
 * Reads an input script into a list of events and plays it back as touch, key, text and screen
 * steps by frame number. parse() cuts the text into lines, and LineReader checks each against the
 * state left by the lines before it. A drag is stored as a single event and spread over its frames
 * only when a Cursor is asked for them. The cursor relies on the reader's checks, above all that
 * events are in frame order and drags do not overlap.
 */
#include "host/InputScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr float kMaxCoordinate = 100000.0f; // far past any screen; catches typos
constexpr int kDefaultDragFrames = 10;

// Splits at blanks, tabs and carriage returns after dropping a comment. The pieces are views into
// the line, so they must not outlive its text. A blank or comment line gives an empty list.
std::vector<std::string_view> split(std::string_view line)
{
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Needs the whole token to be a number: "12a" fails, as do an empty token and a value out of T's
// range.
template <class T>
std::optional<T> number(std::string_view s)
{
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

// Checks lines and appends the events it accepts to the script. One reader must see all lines in
// order, since the last frame, the touch that is down and the background state carry over from
// line to line. Nothing is undone after an error; parse() drops the script then.
class LineReader {
public:
    explicit LineReader(InputScript& script) : m_script(script) {}

    /// Empty when the line is good, else the message. `raw` is the whole
    /// line (text events take its rest, '#' included).
    std::string read(const std::vector<std::string_view>& tok, int line, std::string_view raw)
    {
        m_line = line;
        const auto frame = number<std::int64_t>(tok[0]);
        if (!frame)
            return "expected a frame number, got '" + std::string(tok[0]) + "'";
        if (*frame < 1)
            return "frame " + std::string(tok[0]) + ": frames count from 1";
        if (*frame > InputScript::kMaxFrame)
            return "frame " + std::string(tok[0]) + " is past the last frame a script can name (" +
                   std::to_string(InputScript::kMaxFrame) + ")";
        // An equal frame is fine, so several events can share one; they keep the order of their
        // lines.
        if (*frame < m_lastFrame)
            return "frame " + std::to_string(*frame) + " comes before frame " + std::to_string(m_lastFrame) +
                   " of line " + std::to_string(m_lastLine) + "; keep the lines in frame order";
        if (tok.size() < 2)
            return "frame " + std::to_string(*frame) + " has no event";
        m_frame = *frame;
        m_lastFrame = *frame;
        m_lastLine = line;
        m_event = tok[1];
        m_args.assign(tok.begin() + 2, tok.end());

        using K = ScriptStep::Kind;
        if (m_event == "tap" || m_event == "down" || m_event == "move" || m_event == "up")
            return touch();
        if (m_event == "drag")
            return drag();
        if (m_event == "back") {
            if (auto e = arity(0, 0, ""); !e.empty())
                return e;
            push({m_frame, K::KeyPress, 0, 0, 6, m_line, {}});
            push({m_frame, K::KeyRelease, 0, 0, 6, m_line, {}});
            return {};
        }
        if (m_event == "key" || m_event == "press" || m_event == "release") {
            if (auto e = arity(1, 1, "CODE"); !e.empty())
                return e;
            const auto code = number<int>(m_args[0]);
            if (!code || *code < 0)
                return "key code must be a whole number of 0 or more, got '" + std::string(m_args[0]) + "'";
            // "key" passes both tests and gives a press and a release; the other two each fail
            // one.
            if (m_event != "release")
                push({m_frame, K::KeyPress, 0, 0, *code, m_line, {}});
            if (m_event != "press")
                push({m_frame, K::KeyRelease, 0, 0, *code, m_line, {}});
            return {};
        }
        if (m_event == "text")
            return text(raw);
        if (m_event == "background" || m_event == "foreground") {
            if (auto e = arity(0, 0, ""); !e.empty())
                return e;
            const bool toBack = m_event == "background";
            // Only a real change is accepted: the app starts in the foreground, so background and
            // foreground must alternate, background first.
            if (toBack == m_inBackground)
                return toBack ? "already in the background (since line " + std::to_string(m_backgroundLine) + ")"
                              : "foreground without a background before it";
            m_inBackground = toBack;
            m_backgroundLine = m_line;
            push({m_frame, toBack ? K::Background : K::Foreground, 0, 0, 0, m_line, {}});
            return {};
        }
        return "unknown event '" + std::string(m_event) +
               "' (tap, drag, down, move, up, back, key, press, release, text, background, foreground)";
    }

private:
    // Records the event and moves the script's last frame on. A drag counts with its end: started
    // at 200 with 20 frames it gives 220, even when later lines name frames before that.
    void push(ScriptStep s, int dragFrames = 0, float toX = 0, float toY = 0)
    {
        const std::int64_t last = s.frame + dragFrames;
        m_script.m_events.push_back({std::move(s), dragFrames, toX, toY});
        m_script.m_lastFrame = std::max(m_script.m_lastFrame, last);
    }

    std::string arity(std::size_t least, std::size_t most, const char* form)
    {
        if (m_args.size() >= least && m_args.size() <= most)
            return {};
        if (most == 0)
            return "'" + std::string(m_event) + "' takes no arguments, got " + std::to_string(m_args.size());
        return "'" + std::string(m_event) + "' takes " + form + ", got " + std::to_string(m_args.size()) +
               " argument(s)";
    }

    std::string coordinates(std::size_t first, std::size_t count, float* out)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const auto v = number<float>(m_args[first + i]);
            // from_chars reads "inf" and "nan" as floats, so finiteness is checked as well as the
            // range.
            if (!v || !std::isfinite(*v) || std::fabs(*v) > kMaxCoordinate)
                return "bad coordinate '" + std::string(m_args[first + i]) + "'";
            out[i] = *v;
        }
        return {};
    }

    /// Whether the touch is free at this frame; else why not.
    std::string touchFree()
    {
        // A touch from "down" has m_dragUntil 0 and blocks until an "up"; a drag blocks through
        // its last frame, where its touch up falls. After a drag ending at 220, a new touch is
        // refused at 220 and taken at 221, when the old state is cleared.
        if (m_touchLine != 0 && (m_dragUntil == 0 || m_frame <= m_dragUntil))
            return "a touch is already down (from line " + std::to_string(m_touchLine) +
                   (m_dragUntil ? ", until frame " + std::to_string(m_dragUntil) : std::string()) + ")";
        m_touchLine = 0;
        m_dragUntil = 0;
        return {};
    }

    std::string touch()
    {
        using K = ScriptStep::Kind;
        if (auto e = arity(2, 2, "X Y"); !e.empty())
            return e;
        float p[2];
        if (auto e = coordinates(0, 2, p); !e.empty())
            return e;
        const bool starts = m_event == "tap" || m_event == "down";
        // A tap or down needs the touch free. A move or up needs one held by "down", since a drag
        // makes its own moves and release.
        if (starts) {
            if (auto e = touchFree(); !e.empty())
                return e;
        } else if (m_touchLine == 0 || (m_dragUntil != 0 && m_frame > m_dragUntil)) {
            return "'" + std::string(m_event) + "' without a touch down";
        } else if (m_dragUntil != 0) {
            return "the drag of line " + std::to_string(m_touchLine) + " holds the touch until frame " +
                   std::to_string(m_dragUntil);
        }
        const K kind = m_event == "tap" ? K::Tap : m_event == "down" ? K::TouchDown : m_event == "move" ? K::TouchMove : K::TouchUp;
        push({m_frame, kind, p[0], p[1], 0, m_line, {}});
        if (m_event == "down")
            m_touchLine = m_line;
        if (m_event == "up")
            m_touchLine = 0;
        return {};
    }

    /// `F text STRING`: the rest of the line after one blank, with the
    /// escapes \n, \r, \\ and \xHH (any byte).
    std::string text(std::string_view raw)
    {
        // m_event is a view into raw, so the pointer difference is its offset. In "5 text a#b"
        // that is 2, the 4 letters make it 6, and the rest is " a#b", with the '#' that the tokens
        // lost.
        const std::size_t at = static_cast<std::size_t>(m_event.data() - raw.data()) + m_event.size();
        std::string_view rest = raw.substr(at);
        if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // Lines are cut at '\n' only, so a file with CRLF line ends leaves one '\r' here.
        if (!rest.empty() && rest.back() == '\r')
            rest.remove_suffix(1);
        std::string out;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] != '\\') {
                out += rest[i];
                continue;
            }
            if (i + 1 >= rest.size())
                return "'text' ends with a lone backslash (write \\\\ for one)";
            const char e = rest[++i];
            if (e == 'n') {
                out += '\n';
            } else if (e == 'r') {
                out += '\r';
            } else if (e == '\\') {
                out += '\\';
            } else if (e == 'x') {
                // i stands on the x. In "\x41" that is index 1, and 1 + 2 < 4 shows that both
                // digits are there; afterwards i moves to the last digit and the loop steps past
                // it.
                const auto byte = i + 2 < rest.size() ? hexByte(rest.substr(i + 1, 2)) : std::nullopt;
                if (!byte)
                    return "'text': \\x takes two hex digits";
                out += static_cast<char>(*byte);
                i += 2;
            } else {
                return std::string("'text': unknown escape \\") + e + " (\\n, \\r, \\\\, \\xHH)";
            }
        }
        if (out.empty())
            return "'text' takes the text to type, got nothing";
        ScriptStep s{m_frame, ScriptStep::Kind::Text, 0, 0, 0, m_line, {}};
        s.text = std::move(out);
        push(std::move(s));
        return {};
    }

    static std::optional<unsigned> hexByte(std::string_view s)
    {
        unsigned v = 0;
        if (s.size() != 2)
            return std::nullopt;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + 2, v, 16);
        if (ec != std::errc{} || end != s.data() + 2)
            return std::nullopt;
        return v;
    }

    std::string drag()
    {
        using K = ScriptStep::Kind;
        if (auto e = arity(4, 5, "X1 Y1 X2 Y2 [FRAMES]"); !e.empty())
            return e;
        float p[4];
        if (auto e = coordinates(0, 4, p); !e.empty())
            return e;
        int frames = kDefaultDragFrames;
        if (m_args.size() == 5) {
            const auto n = number<int>(m_args[4]);
            if (!n || *n < 1 || *n > 100000)
                return "drag frames must be a whole number 1..100000, got '" + std::string(m_args[4]) + "'";
            frames = *n;
        }
        if (auto e = touchFree(); !e.empty())
            return e;
        // Only the touch down is stored, with the length and the target; dragSteps() works out the
        // rest. The touch stays taken through m_dragUntil without any "up" line.
        push({m_frame, K::TouchDown, p[0], p[1], 0, m_line, {}}, frames, p[2], p[3]);
        m_touchLine = m_line;
        m_dragUntil = m_frame + frames;
        return {};
    }

    InputScript& m_script;
    int m_line = 0;
    std::int64_t m_frame = 0;
    std::string_view m_event;
    std::vector<std::string_view> m_args;
    std::int64_t m_lastFrame = 0;
    int m_lastLine = 0;
    int m_touchLine = 0;          //!< line whose touch is down, 0 when none
    std::int64_t m_dragUntil = 0; //!< frame a drag's touch is released, 0 when not dragging
    bool m_inBackground = false;
    int m_backgroundLine = 0;
};

namespace {

/// Move i (1..frames) of a drag and, after the last, its touch up.
void dragSteps(const ScriptStep& down, int frames, float toX, float toY, std::int64_t frame,
               std::vector<ScriptStep>& out)
{
    // In a drag from x 100 to 400 over 20 frames starting at 200, frame 210 gives i 10, t 0.5 and
    // x 250. Frame 200 itself gives i 0 and adds nothing, since the touch down belongs there.
    const std::int64_t i = frame - down.frame;
    if (i < 1 || i > frames)
        return;
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    // The last move takes the target itself, so rounding cannot leave the touch slightly off it.
    const float x = i == frames ? toX : down.x + (toX - down.x) * t;
    const float y = i == frames ? toY : down.y + (toY - down.y) * t;
    out.push_back({frame, ScriptStep::Kind::TouchMove, x, y, 0, down.line, {}});
    if (i == frames)
        out.push_back({frame, ScriptStep::Kind::TouchUp, toX, toY, 0, down.line, {}});
}

} // namespace

// On the first bad line the result holds a message with file name and line number and an empty
// script, so a half-read one cannot be played. Blank and comment lines count too, which keeps the
// numbers those of the file.
InputScript::Parsed InputScript::parse(std::string_view text, const std::string& fileName)
{
    Parsed p;
    LineReader reader(p.script);
    std::int64_t line = 0;
    while (!text.empty()) {
        if (++line > kMaxLines) {
            p.error = fileName + ": more than " + std::to_string(kMaxLines) + " lines";
            p.script = InputScript();
            return p;
        }
        const auto nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        const auto tok = split(raw);
        if (tok.empty())
            continue;
        if (std::string e = reader.read(tok, static_cast<int>(line), raw); !e.empty()) {
            p.error = fileName + ":" + std::to_string(line) + ": " + e;
            p.script = InputScript();
            return p;
        }
    }
    return p;
}

std::vector<ScriptStep> InputScript::steps() const
{
    std::vector<ScriptStep> out;
    Cursor cursor(*this);
    // Only frames where something happens: event frames and drag spans.
    std::int64_t f = 0;
    std::size_t next = 0;
    std::int64_t dragEnd = 0;
    while (next < m_events.size() || f < dragEnd) {
        // Inside a drag each frame is visited; otherwise f jumps to the next event. A drag of 3
        // frames at 10 and a key at 50 visit 10, 11, 12, 13 and 50.
        f = f < dragEnd ? f + 1 : std::max(f + 1, m_events[next].step.frame);
        while (next < m_events.size() && m_events[next].step.frame <= f) {
            dragEnd = std::max(dragEnd, m_events[next].step.frame + m_events[next].dragFrames);
            ++next;
        }
        cursor.stepsAt(f, out);
    }
    return out;
}

// Appends the steps of one frame to out without clearing it. Ask for frames in rising order, one
// by one while a drag runs, as its moves are worked out only for the frame asked. m_drag points
// into the event list, which must not change meanwhile.
void InputScript::Cursor::stepsAt(std::int64_t frame, std::vector<ScriptStep>& out)
{
    // The drag in progress came from an earlier line than anything still
    // to start at this frame, so its step goes first.
    if (m_drag != nullptr) {
        dragSteps(m_drag->step, m_drag->dragFrames, m_drag->toX, m_drag->toY, frame, out);
        if (frame >= m_drag->step.frame + m_drag->dragFrames)
            m_drag = nullptr;
    }
    const std::vector<Event>& events = m_script.m_events;
    for (; m_next < events.size() && events[m_next].step.frame <= frame; ++m_next) {
        const Event& e = events[m_next];
        if (e.step.frame < frame)
            continue; // asked past it (a run that skipped frames)
        out.push_back(e.step);
        // One pointer is enough, as the reader refuses a new touch while a drag holds it.
        if (e.dragFrames > 0)
            m_drag = &e;
    }
}
