#pragma once
// Log sink shared by the engine and the game. Thread-safe: the Java side's
// threads may log too.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

    /// Writes one line through the sink (stderr by default, as line() has it).
    static void write(LogLevel level, std::string_view tag, std::string_view text);

    /// The line as every host prints it: "I/[tag] text" (D, I, W or E), with
    /// its line break.
    [[nodiscard]] static std::string line(LogLevel level, std::string_view tag, std::string_view text);

    /// Replaces the sink; an empty function restores stderr. Returns the old one.
    static Sink setSink(Sink sink);
};

} // namespace engine
