// Collects the engine log's lines while it lives, and gives the sink back when it goes.
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level >= engine::LogLevel::Warning)
                warnings.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Every line, in order, and those at warning level or above.
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

}  // namespace test_support
