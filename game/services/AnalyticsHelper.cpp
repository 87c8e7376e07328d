// The game's analytics events, each sent to both sinks.
#include "game/services/AnalyticsHelper.h"

#include "engine/core/Log.h"

// Turns each game event into a custom event, a debug line with that call's result, and an entry in
// the event log. Events with a single parameter go through SendSingle. The season event has two,
// so it is written out here: one custom event carries both numbers, while the event log takes one
// parameter a call and so gets two calls under the same event name. The event log is called
// whatever the first result was, and its calls return nothing to log.
void AnalyticsHelper::RegisterSeasonAndMatch_Info(int SeasonNo, int MatchNo) {
    AnalyticsResult result =
        analyticsService.CustomEvent(SEASON_EVENT, {{SEASON_NO, SeasonNo}, {MATCH_NO, MatchNo}});
    LogResult(SEASON_EVENT, result);
    eventLogService.LogEvent(SEASON_EVENT, SEASON_NO, SeasonNo);
    eventLogService.LogEvent(SEASON_EVENT, MATCH_NO, MatchNo);
}

void AnalyticsHelper::RegisterCountrySelection_Info(const std::string& data) {
    SendSingle(COUNTRY_EVENT, COUNTRY_PARAMETER, data, COUNTRY_EVENT);
}

void AnalyticsHelper::RegisterMerchandiseLaunched_Info(const std::string& data) {
    SendSingle(MERCHANDISE_EVENT, MERCHANDISE_PARAMETER, data, MERCHANDISE_EVENT);
}

void AnalyticsHelper::RegisterTutorialState_Info(int data) {
    SendSingle(TUTORIAL_EVENT, TUTORIAL_PARAMETER, data, TUTORIAL_EVENT);
}

// The rewarded-ad events log their result under the tutorial event's name, as they always have.
void AnalyticsHelper::RegisterRewardedAd_WelcomeBack_DoubleMoney_Info(const std::string& data) {
    SendSingle(WELCOME_BACK_EVENT, WELCOME_BACK_PARAMETER, data, TUTORIAL_EVENT);
}

void AnalyticsHelper::RegisterRewardedAd_DoubleMoneyAndFans_Info(const std::string& data) {
    SendSingle(DOUBLE_REWARD_EVENT, DOUBLE_REWARD_PARAMETER, data, TUTORIAL_EVENT);
}

void AnalyticsHelper::RegisterRewardedAd_BoostAll_Info(const std::string& data) {
    SendSingle(BOOST_ALL_EVENT, BOOST_ALL_PARAMETER, data, TUTORIAL_EVENT);
}

void AnalyticsHelper::RegisterRewardedAd_FixtAll_Info(const std::string& data) {
    SendSingle(FIX_ALL_EVENT, FIX_ALL_PARAMETER, data, TUTORIAL_EVENT);
}

// The custom event is sent first, as its result is the argument of the log call. resultName
// changes only the log line; both sinks get eventName.
void AnalyticsHelper::SendSingle(const char* eventName, const char* parameterName,
                                 const AnalyticsValue& value, const char* resultName) {
    LogResult(resultName, analyticsService.CustomEvent(eventName, {{parameterName, value}}));
    eventLogService.LogEvent(eventName, parameterName, value);
}

void AnalyticsHelper::LogResult(const char* resultName, AnalyticsResult result) {
    engine::Log::Debug(std::string("Event Result for ") + resultName + ": " + ToString(result));
}
