// The JSON form shared by both analytics sinks: the event, its parameters and when it was sent.
#pragma once

#include "game/services/AnalyticsTypes.h"

#include <nlohmann/json.hpp>

#include <string>

class AnalyticsRecord {
  public:
    static nlohmann::json Value(const AnalyticsValue& value);
    // {"event": name, "parameters": {...}, "time": UTC "yyyy-MM-dd HH:mm:ss.fff"}.
    static nlohmann::json Make(const std::string& eventName, const AnalyticsParameters& parameters);
};
