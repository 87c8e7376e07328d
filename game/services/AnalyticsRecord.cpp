// One analytics event as a JSON line.
#include "game/services/AnalyticsRecord.h"

#include "engine/platform/Clock.h"

// Builds the record for one event: Make passes each parameter through Value, which keeps an
// integer as a JSON number and a string as a JSON string.
nlohmann::json AnalyticsRecord::Value(const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value))
        return *number;
    return std::get<std::string>(value);
}

nlohmann::json AnalyticsRecord::Make(const std::string& eventName,
                                     const AnalyticsParameters& parameters) {
    // Made an object at once, so an event without parameters gives {} and not null.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [name, value] : parameters)
        params[name] = Value(value);
    return {{"event", eventName},
            {"parameters", std::move(params)},
            {"time", engine::Clock::Current().UtcNow().ToString()}};
}
