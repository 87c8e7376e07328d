/*
 * Routes each message through one process-wide state: a sink that sees everything, then a level
 * filter, then one formatted line shared by standard error and an optional file output. No lock
 * guards that state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    Log::Sink sink;
    std::function<void(std::string_view)> fileOutput;
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser still finds it ready.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "?";
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    State().level = level;
}

LogLevel Log::Level() {
    return State().level;
}

// Matching is exact and case-sensitive; on failure out keeps its old value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "debug")
        out = LogLevel::Debug;
    else if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning" || text == "warn")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else if (text == "off")
        out = LogLevel::Off;
    else
        return false;
    return true;
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

void Log::SetFileOutput(std::function<void(std::string_view)> output) {
    State().fileOutput = std::move(output);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Runs ahead of the filter, so a capture receives Debug messages even at level Off.
    if (state.sink)
        state.sink(level, message);
    // The second test only matters for a message itself marked Off, since 4 < 4 is false.
    if (level < state.level || state.level == LogLevel::Off)
        return;
    std::string line = std::string("[") + LevelName(level) + "] ";
    line += message;
    std::fprintf(stderr, "%s\n", line.c_str());
    if (state.fileOutput)
        state.fileOutput(line);
}

}  // namespace engine
