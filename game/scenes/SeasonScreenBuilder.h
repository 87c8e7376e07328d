// The season screen of the menu: the progress of the season, the fixture cards, the next match,
// the play button, the fixture information panel and the way to the club's records.
#pragma once

#include "engine/core/GameObject.h"

class SeasonScreenNames {
  public:
    static constexpr const char* HEADER = "SeasonHeader";
    static constexpr const char* CURRENT_SEASON = "CurrentSeasonBox";
    static constexpr const char* NEXT_SEASON = "NextSeasonBox";
    static constexpr const char* PROGRESS_BAR = "SeasonProgress";
    static constexpr const char* NEXT_MATCH = "NextMatch";
    static constexpr const char* FIXTURES = "Fixtures";
    static constexpr const char* USER_CARD = "UserCard";
    static constexpr const char* FIXTURE_CARD = "FixtureCard";
    static constexpr const char* SKIP_MATCH = "SkipMatchButton";
    static constexpr const char* PLAY = "PlayMatchButton";
    static constexpr const char* INFO_PANEL = "MatchInfoPanel";
    static constexpr const char* INFO_RESULT = "InfoResult";
    static constexpr const char* INFO_SCORE = "InfoScore";
    static constexpr const char* INFO_TARGET = "InfoTarget";
    static constexpr const char* INFO_CLOSE = "InfoClose";
    static constexpr const char* INFO_SCORECARD = "InfoScorecard";
    static constexpr const char* RECORDS = "RecordsButton";
    static constexpr const char* HOME = "SeasonHomeButton";
};

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildSeasonScreen(engine::GameObject& panel);
