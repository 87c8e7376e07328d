// The second analytics sink: events with one named parameter each, each a line of
// "analytics-event-log.jsonl" in the app data folder.
#pragma once

#include "game/services/AnalyticsTypes.h"
#include "game/services/JsonLinesFile.h"

#include <string>

class EventLogService {
  public:
    static constexpr const char* FILE_NAME = "analytics-event-log.jsonl";

    EventLogService() : file(FILE_NAME) {}

    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const AnalyticsValue& value);
    const JsonLinesFile& File() const { return file; }

  private:
    JsonLinesFile file;
};
