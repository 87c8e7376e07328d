// What an analytics event carries: named parameters whose values are integers or strings.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<int, std::string>;
// In the order the event lists them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class AnalyticsResult { Ok, NotInitialized, InvalidData, WriteFailed };

inline const char* ToString(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::NotInitialized:
            return "NotInitialized";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::WriteFailed:
            return "WriteFailed";
    }
    return "Unknown";
}
