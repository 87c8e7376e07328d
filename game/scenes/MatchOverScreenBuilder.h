// The end of a match in the stadium: the match-over screen with its summary, the earnings
// breakdown, the collect pop-up, the team report (where the match may be watched again, once
// its end is through) and the season-over notice, with the event bus, the end-of-match
// processor and the team report controller behind them.
#pragma once

class EventManager;

class MatchOverScreenNames {
  public:
    static constexpr const char* CANVAS = "MatchOverCanvas";
    static constexpr const char* SCREEN = "MatchOverScreen";
    static constexpr const char* RESULT = "YouWinText";
    static constexpr const char* SCORE = "YourScoreText";
    static constexpr const char* SUMMARY = "MatchOverSummary";
    static constexpr const char* SUMMARY_ROW = "SummaryRow";
    static constexpr const char* NEXT = "MatchOverNext";
    static constexpr const char* SCORECARD = "MatchOverScorecard";
    static constexpr const char* BREAKDOWN = "EarningsBreakdown";
    static constexpr const char* SOLD_LIST = "MerchandiseSoldList";
    static constexpr const char* NOTHING_SOLD = "NothingSold";
    static constexpr const char* COLLECT = "CollectButton";
    static constexpr const char* COLLECT_POPUP = "CollectPopUp";
    static constexpr const char* FANS_TOTAL = "FollowersAcquired";
    static constexpr const char* MONEY_TOTAL = "MoneyEarned";
    static constexpr const char* BANK_SHARE = "BankShare";
    static constexpr const char* DOUBLE = "TwoTimesRewardButton";
    static constexpr const char* COLLECT_CONTINUE = "CollectContinue";
    static constexpr const char* REPORT = "TeamReport";
    static constexpr const char* REPORT_CARD = "TeamReportCard";
    static constexpr const char* REPORT_MENU = "ReportContinue";
    static constexpr const char* REPORT_ADVERTISE = "ReportToAdvertising";
    static constexpr const char* REPORT_TUTORIAL = "ReportContinueTutorial";
    static constexpr const char* REPORT_WATCH = "ReportWatchAgain";
    static constexpr const char* SEASON_OVER = "SeasonOverScreen";
    static constexpr const char* SEASON_OVER_CONTINUE = "SeasonOverContinue";
};

class MatchOverScreenBuilder {
  public:
    // Above the match's HUD, below the curtain.
    static constexpr int SORT_ORDER = 900;

    // Builds everything at the scene's root, hidden until the match ends; the match controller
    // calls OnMatchEnd of the returned processor.
    static EventManager* Build();
};
