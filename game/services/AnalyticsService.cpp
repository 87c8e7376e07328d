// Custom events written to their JSON-lines file.
#include "game/services/AnalyticsService.h"

#include "game/services/AnalyticsRecord.h"

// Turns an event into a record and appends it to the file, reporting a false from Append as
// WriteFailed; an empty name is turned away before anything is written.
AnalyticsResult AnalyticsService::CustomEvent(const std::string& eventName,
                                              const AnalyticsParameters& parameters) {
    if (eventName.empty())
        return AnalyticsResult::InvalidData;
    return file.Append(AnalyticsRecord::Make(eventName, parameters)) ? AnalyticsResult::Ok
                                                                     : AnalyticsResult::WriteFailed;
}
