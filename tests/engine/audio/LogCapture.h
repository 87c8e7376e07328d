// Collects the engine's warnings for the span of a test.
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

// Stores log lines of warning level and above through the shared sink, which the destructor clears
// rather than hands back, so two captures must not overlap.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    // The sink holds this object's address, so a copy would receive nothing.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
};
