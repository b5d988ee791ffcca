/*
 * Formats log lines and hands them to one replaceable, process-wide sink, or to stderr while none
 * is set. Writing and replacing take the same mutex.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

Log::Sink& currentSink()
{
    static Log::Sink sink;
    return sink;
}

const char* levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}

} // namespace

void Log::write(LogLevel level, std::string_view tag, std::string_view text)
{
    // The lock is held through the sink call and is not recursive, so a sink must not call write()
    // or setSink() itself.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, tag, text);
        return;
    }
    const std::string out = line(level, tag, text);
    std::fwrite(out.data(), 1, out.size(), stderr);
}

std::string Log::line(LogLevel level, std::string_view tag, std::string_view text)
{
    std::string out = levelName(level);
    out.append("/[").append(tag).append("] ").append(text).push_back('\n');
    return out;
}

Log::Sink Log::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    // Moving out leaves the stored function unspecified; the next line must assign it.
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

} // namespace engine
