// The engine log: levelled lines to standard error and to a file output when one is set, plus an
// optional capture for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Parses "debug", "info", "warning" / "warn", "error", "off"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);

    // Every line also goes to the sink while one is set (tests capture lines this way).
    static void SetSink(Sink sink);
    // Receives each line that passes the level, formatted as on standard error, without the
    // newline; none by default.
    static void SetFileOutput(std::function<void(std::string_view)> output);

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
