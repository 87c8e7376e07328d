// Reports the game's fixed set of events to both analytics sinks. Results are only logged; a
// failed send changes nothing in the game.
#pragma once

#include "game/framework/Singleton.h"
#include "game/services/AnalyticsService.h"
#include "game/services/EventLogService.h"

#include <string>

class AnalyticsHelper : public BrevaneUtils::Boilerplates::Singleton<AnalyticsHelper> {
  public:
    static constexpr const char* SEASON_EVENT = "Seasoninfo";
    static constexpr const char* SEASON_NO = "Season_no";
    static constexpr const char* MATCH_NO = "Match_no";
    static constexpr const char* COUNTRY_EVENT = "CountrySelected";
    static constexpr const char* COUNTRY_PARAMETER = "CountrySelected";
    static constexpr const char* MERCHANDISE_EVENT = "LaunchedMerchandise";
    static constexpr const char* MERCHANDISE_PARAMETER = "Merchandise Name";
    static constexpr const char* TUTORIAL_EVENT = "Tutorial_Info";
    static constexpr const char* TUTORIAL_PARAMETER = "Tutorials_Completed";
    static constexpr const char* WELCOME_BACK_EVENT = "WelcomeBack_DoubleMoney";
    static constexpr const char* WELCOME_BACK_PARAMETER = "WelcomeBack_DoubleMoney_Call";
    static constexpr const char* DOUBLE_REWARD_EVENT = "DoubleMoneyAndFans";
    static constexpr const char* DOUBLE_REWARD_PARAMETER = "DoubleMoneyAndFans_Call";
    static constexpr const char* BOOST_ALL_EVENT = "BoostAll";
    static constexpr const char* BOOST_ALL_PARAMETER = "BoostAll_Call";
    static constexpr const char* FIX_ALL_EVENT = "FixAll";
    static constexpr const char* FIX_ALL_PARAMETER = "FixAll_Call";
    // The values of the rewarded-ad events.
    static constexpr const char* INITIATED = "Initiated";
    static constexpr const char* SUCCESSFUL = "Successful";

    // The season and match numbers of the season state at the moment of sending.
    void RegisterSeasonAndMatch_Info(int SeasonNo, int MatchNo);
    void RegisterCountrySelection_Info(const std::string& data);
    void RegisterMerchandiseLaunched_Info(const std::string& data);
    void RegisterTutorialState_Info(int data);
    void RegisterRewardedAd_WelcomeBack_DoubleMoney_Info(const std::string& data);
    void RegisterRewardedAd_DoubleMoneyAndFans_Info(const std::string& data);
    void RegisterRewardedAd_BoostAll_Info(const std::string& data);
    void RegisterRewardedAd_FixtAll_Info(const std::string& data);

    const AnalyticsService& customEvents() const { return analyticsService; }
    const EventLogService& eventLog() const { return eventLogService; }

  private:
    // One event with one parameter to both sinks; `resultName` names it in the log line.
    void SendSingle(const char* eventName, const char* parameterName, const AnalyticsValue& value,
                    const char* resultName);
    void LogResult(const char* resultName, AnalyticsResult result);

    AnalyticsService analyticsService;
    EventLogService eventLogService;
};
