// The scorecard and the records screens: each an overlay of its own canvas, above the screens
// and the match-over panels, below the curtain.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class RecordsScreen;
class ScorecardScreen;

class RecordsScreenNames {
  public:
    static constexpr const char* SCORECARD_CANVAS = "ScorecardCanvas";
    static constexpr const char* SCORECARD = "ScorecardScreen";
    static constexpr const char* SCORECARD_TITLE = "ScorecardTitle";
    static constexpr const char* SCORECARD_RESULT = "ScorecardResult";
    static constexpr const char* SCORECARD_PAGE = "ScorecardPage";
    static constexpr const char* SCORECARD_CLOSE = "ScorecardClose";
    static constexpr const char* SCORECARD_WATCH = "ScorecardWatchAgain";
    static constexpr const char* BATTING_TAB = "BattingTab";
    static constexpr const char* BOWLING_TAB = "BowlingTab";
    static constexpr const char* WORM_TAB = "WormTab";
    static constexpr const char* MANHATTAN_TAB = "ManhattanTab";
    static constexpr const char* WAGON_TAB = "WagonWheelTab";
    static constexpr const char* RECORDS_CANVAS = "RecordsCanvas";
    static constexpr const char* RECORDS = "RecordsScreen";
    static constexpr const char* RECORDS_PAGE = "RecordsPage";
    static constexpr const char* RECORDS_NOTICE = "RecordsNotice";
    static constexpr const char* RECORDS_CLOSE = "RecordsClose";
    static constexpr const char* SEASONS_TAB = "SeasonsTab";
    static constexpr const char* CAREERS_TAB = "CareersTab";
    static constexpr const char* CLUB_TAB = "ClubRecordsTab";
};

class RecordsScreenBuilder {
  public:
    // Above the match-over screen (900), below the curtain (1000).
    static constexpr int SORT_ORDER = 950;
    static constexpr engine::Vec2 PAGE_SIZE{480, 600};

    // With WATCH AGAIN, unless it is shown while the match's own end is still under way.
    static ScorecardScreen* BuildScorecard(bool withReplay = true);
    // The records screen, whose fixtures open the scorecard screen given.
    static RecordsScreen* BuildRecords(ScorecardScreen& scorecards);
};
