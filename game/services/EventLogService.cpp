// Single-parameter events written to their JSON-lines file.
#include "game/services/EventLogService.h"

#include "engine/core/Log.h"
#include "game/services/AnalyticsRecord.h"

// Puts the single parameter in a list so that AnalyticsRecord::Make can build the record, then
// appends it. The result of Append is not passed on to the caller.
void EventLogService::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const AnalyticsValue& value) {
    if (eventName.empty()) {
        engine::Log::Warning("An analytics event without a name was not logged");
        return;
    }
    file.Append(AnalyticsRecord::Make(eventName, {{parameterName, value}}));
}
