// The first analytics sink: custom events with all their parameters in one record, each a line
// of "analytics-custom-events.jsonl" in the app data folder.
#pragma once

#include "game/services/AnalyticsTypes.h"
#include "game/services/JsonLinesFile.h"

#include <string>

class AnalyticsService {
  public:
    static constexpr const char* FILE_NAME = "analytics-custom-events.jsonl";

    AnalyticsService() : file(FILE_NAME) {}

    AnalyticsResult CustomEvent(const std::string& eventName,
                                const AnalyticsParameters& parameters);
    const JsonLinesFile& File() const { return file; }

  private:
    JsonLinesFile file;
};
