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
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, tag, text);
        return;
    }
    std::fprintf(stderr, "%s/[%.*s] %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

Log::Sink Log::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

} // namespace engine
