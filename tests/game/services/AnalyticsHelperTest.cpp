// Every analytics event reaches both sinks with its fixed names and values, integers as
// integers, and the results are logged.
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Log.h"
#include "game/services/AnalyticsHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace shell_test {
namespace {

using nlohmann::json;

// Sends analytics events through the helper and reads back what each of its two sinks wrote to
// file. Both files grow by appending, so tests rely on the number and order of records as well as
// on their contents. Names and values are compared with literal text, so renaming an event or a
// parameter breaks a test here before it splits the collected data. The captured log shows the
// result reported for an event.
class AnalyticsHelperTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsHelper>();
    }
    // Reads the file anew on each call, so a test sees what was really written and must call again
    // after sending more.
    std::vector<json> Custom() const { return analytics->customEvents().File().ReadAll(); }
    std::vector<json> Logged() const { return analytics->eventLog().File().ReadAll(); }

    AnalyticsHelper* analytics = nullptr;
};

TEST_F(AnalyticsHelperTest, TheSeasonEventIsOneRecordHereAndTwoThere) {
    analytics->RegisterSeasonAndMatch_Info(2, 5);
    std::vector<json> custom = Custom();
    // The custom sink keeps both numbers in one record. The event log takes one parameter per
    // record, so the same call gives two lines there, season first, both under the same event
    // name.
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0]["event"], "Seasoninfo");
    EXPECT_EQ(custom[0]["parameters"], (json{{"Season_no", 2}, {"Match_no", 5}}));
    // The comparison above would also pass for 2.0, since the JSON library treats equal numbers of
    // different kinds as equal. This check pins the integer type.
    EXPECT_TRUE(custom[0]["parameters"]["Season_no"].is_number_integer());
    std::vector<json> logged = Logged();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["parameters"], (json{{"Season_no", 2}}));
    EXPECT_EQ(logged[1]["parameters"], (json{{"Match_no", 5}}));
    EXPECT_EQ(logged[1]["event"], "Seasoninfo");
}

TEST_F(AnalyticsHelperTest, EveryEventCarriesItsNameParameterAndValue) {
    // Each case wraps one call of the helper with the event name, the parameter name and the value
    // that both sinks must hold. The value is JSON, so the tutorial count stays a number among the
    // texts.
    struct Case {
        std::function<void()> send;
        const char* event;
        const char* parameter;
        json value;
    };
    const std::vector<Case> cases = {
        {[this] { analytics->RegisterCountrySelection_Info("West Indies"); }, "CountrySelected",
         "CountrySelected", "West Indies"},
        {[this] { analytics->RegisterMerchandiseLaunched_Info("Club Cap Deluxe"); },
         "LaunchedMerchandise", "Merchandise Name", "Club Cap Deluxe"},
        {[this] { analytics->RegisterTutorialState_Info(3); }, "Tutorial_Info",
         "Tutorials_Completed", 3},
        {[this] { analytics->RegisterRewardedAd_WelcomeBack_DoubleMoney_Info("Initiated"); },
         "WelcomeBack_DoubleMoney", "WelcomeBack_DoubleMoney_Call", "Initiated"},
        {[this] { analytics->RegisterRewardedAd_DoubleMoneyAndFans_Info("Successful"); },
         "DoubleMoneyAndFans", "DoubleMoneyAndFans_Call", "Successful"},
        {[this] { analytics->RegisterRewardedAd_BoostAll_Info("Initiated"); }, "BoostAll",
         "BoostAll_Call", "Initiated"},
        {[this] { analytics->RegisterRewardedAd_FixtAll_Info("Successful"); }, "FixAll",
         "FixAll_Call", "Successful"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].send();
        json expected = {{cases[i].parameter, cases[i].value}};
        for (const std::vector<json>& sink : {Custom(), Logged()}) {
            // The records of earlier cases stay in the files, so case i must be the record at
            // index i and the count i + 1. A call that wrote twice or not at all fails here.
            ASSERT_EQ(sink.size(), i + 1) << cases[i].event;
            EXPECT_EQ(sink[i]["event"], cases[i].event);
            EXPECT_EQ(sink[i]["parameters"], expected) << cases[i].event;
        }
    }
}

TEST_F(AnalyticsHelperTest, OfferingAndEarningTheWelcomeBackAdSendsTwoEventsInOrder) {
    // Sends the helper's own constants but compares with the written words, so a changed constant
    // is noticed.
    analytics->RegisterRewardedAd_WelcomeBack_DoubleMoney_Info(AnalyticsHelper::INITIATED);
    analytics->RegisterRewardedAd_WelcomeBack_DoubleMoney_Info(AnalyticsHelper::SUCCESSFUL);
    std::vector<json> custom = Custom();
    ASSERT_EQ(custom.size(), 2u);
    EXPECT_EQ(custom[0]["parameters"]["WelcomeBack_DoubleMoney_Call"], "Initiated");
    EXPECT_EQ(custom[1]["parameters"]["WelcomeBack_DoubleMoney_Call"], "Successful");
}

TEST_F(AnalyticsHelperTest, ResultsAreLoggedUnderTheirEventNames) {
    // Starts capturing before the events are sent, so that their result lines are in the capture.
    LogCapture log;
    analytics->RegisterMerchandiseLaunched_Info("Cap");
    analytics->RegisterRewardedAd_BoostAll_Info("Initiated");
    EXPECT_TRUE(log.Has("Event Result for LaunchedMerchandise: Ok"));
    EXPECT_TRUE(log.Has("Event Result for Tutorial_Info: Ok"))
        << "the rewarded-ad events report under the tutorial event's name";
}

TEST_F(AnalyticsHelperTest, LinesFromAnEarlierRunAreKept) {
    analytics->RegisterTutorialState_Info(1);
    // A second helper writes to the same files between two writes of the first. If a helper
    // rewrote the file from what it remembered, the line with 2 would be lost and the count would
    // be 2 instead of 3.
    engine::GameObject::Create("Second")
        ->AddComponent<AnalyticsHelper>()
        ->RegisterTutorialState_Info(2);
    analytics->RegisterTutorialState_Info(3);
    std::vector<json> custom = Custom();
    ASSERT_EQ(custom.size(), 3u) << "two writers of one log never drop each other's lines";
    EXPECT_EQ(custom[2]["parameters"]["Tutorials_Completed"], 3);
}

TEST_F(AnalyticsHelperTest, AnUnwritableFolderIsReportedAndTheGameGoesOn) {
    std::filesystem::remove_all(dataDir);
    // Puts a folder where the custom sink expects its file, so opening it for writing fails. This
    // also creates the data folder again, which the other sink needs for its own file.
    std::filesystem::create_directories(dataDir / AnalyticsService::FILE_NAME);
    LogCapture log;
    analytics->RegisterTutorialState_Info(1);
    EXPECT_TRUE(log.Has("Event Result for Tutorial_Info: WriteFailed"));
    // One record proves that the failure of one sink neither stops the helper nor makes it send
    // the event twice.
    EXPECT_EQ(Logged().size(), 1u) << "the other sink still gets the event";
}

}  // namespace
}  // namespace shell_test
