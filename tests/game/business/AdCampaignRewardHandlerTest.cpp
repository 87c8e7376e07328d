// The earnings ticker and the settlement of time away, on a clock the test moves.
#include "tests/game/business/BusinessFixture.h"

#include "game/business/BusinessMatchEnd.h"
#include "game/persistence/records/Save.h"
#include "game/roster/CampaignLedger.h"

namespace business_test {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Earnings reach the club in two ways: a tick pays a tenth of the current rate, and a settlement
// pays the whole span since the last paid moment, but not past a campaign's end. The tests begin
// or restore campaigns, move the clock, call one or both, and compare the money. The rule running
// through them is that a second is paid once, whichever way comes first. Starting a campaign
// raises the rate and its end lowers it again, so the rate has to match the campaigns still
// active.
class EarningsTest : public BusinessFixture {
  protected:
    // Radio on the bat pays 2000 a second: 2 x 50000 x 2 % per second.
    void SetUp() override {
        BusinessFixture::SetUp();
        SetAmount(bat->merchUnitCost, 2);
        SetFans(50000);
        // Starting from nothing lets a test read the balance as the earnings themselves.
        SetMoney(0);
    }
    // Follows from the unit cost and the fans set above, so it has to change with them.
    static constexpr int RADIO_PER_SECOND = 2000;

    // The state the save file restores: a campaign on the bat's radio channel, the game left
    // at `exit`.
    void Restore(DateTime end, DateTime exit) {
        bat->RestoreChannel(Advertise::RadioAds, true, end, exit);
    }
    void Resume() { handler->InitiateProcess(); }
};

// The clock stands still between the ticks, which shows that a tick pays a fixed share and does
// not measure time. At 50000 a second one tick pays 5000, and ten pay the full second.
TEST_F(EarningsTest, ATickPaysATenthOfTheRewardPerSecond) {
    handler->UpdateRewardPerSecondAndFinalTimeStamp(
        [] {
            BrevaneUtils::Boilerplates::Money m;
            m.AddToEconomy(50000u);
            return m;
        }(),
        true, clock.Now().AddSeconds(60), Advertise::MobileAds, bat);
    handler->Tick(clock.Now());
    EXPECT_EQ(Money(), 5000);
    for (int i = 0; i < 9; ++i)
        handler->Tick(clock.Now());
    EXPECT_EQ(Money(), 50000);
}

// The rate is 1 x 300 x 2 % = 6 a second. A tenth of that is less than one whole unit, and the
// amount is rounded down to 0.
TEST_F(EarningsTest, BelowTenASecondATickPaysNothing) {
    SetFans(300);
    SetAmount(bat->merchUnitCost, 1);
    bat->BeginCampaign(Advertise::RadioAds);
    ASSERT_EQ(handler->RewardPerSecond.InternalNumber(), 6);
    handler->Tick(clock.Now());
    EXPECT_EQ(Money(), 0);
}

TEST_F(EarningsTest, TheEndOfACampaignStopsItsTicks) {
    bat->BeginCampaign(Advertise::Celebs);
    bat->BeginCampaign(Advertise::RadioAds);
    // After 31 seconds the celebrity campaign is over and the radio one still runs.
    clock.AdvanceSeconds(31);
    handler->Tick(clock.Now());
    EXPECT_EQ(handler->ActiveCampaignCount(), 1);
    EXPECT_EQ(handler->RewardPerSecond.InternalNumber(), RADIO_PER_SECOND);
    // The ended campaign leaves the rate before the tick pays, so this tick is worth 2000 / 10 =
    // 200 from the radio alone.
    EXPECT_EQ(Money(), RADIO_PER_SECOND / 10);
    // This brings the time to 151 seconds, just past the radio campaign's 150.
    clock.AdvanceSeconds(120);
    SetMoney(0);
    handler->Tick(clock.Now());
    EXPECT_EQ(handler->ActiveCampaignCount(), 0);
    EXPECT_EQ(handler->RewardPerSecond.InternalNumber(), 0);
    EXPECT_EQ(Money(), 0);
}

// An entry stands for one product on one channel. A second start on the bat's radio doubles the
// rate to 4000 within the same entry, while the ball on the same channel gets an entry of its own.
TEST_F(EarningsTest, TwoCampaignsOnOneChannelAreOneEntry) {
    bat->BeginCampaign(Advertise::RadioAds);
    bat->BeginCampaign(Advertise::RadioAds);
    EXPECT_EQ(handler->ActiveCampaignCount(), 1);
    EXPECT_EQ(handler->RewardPerSecond.InternalNumber(), 2 * RADIO_PER_SECOND);
    ball->BeginCampaign(Advertise::RadioAds);
    EXPECT_EQ(handler->ActiveCampaignCount(), 2);
}

TEST_F(EarningsTest, AResetAfterAMatchSubtractsAnEndedCampaignOnlyOnce) {
    bat->BeginCampaign(Advertise::Celebs);
    bat->BeginCampaign(Advertise::RadioAds);
    clock.AdvanceSeconds(31);
    handler->Tick(clock.Now());
    // The tick has already taken the celebrity campaign out of the rate. If the reset took it out
    // again, the rate would fall below the radio's 2000.
    BusinessMatchEnd::ResetAdvertisements(user);
    EXPECT_EQ(handler->RewardPerSecond.InternalNumber(), RADIO_PER_SECOND);
}

TEST_F(EarningsTest, RestartAnHourAfterQuittingMidCampaignPaysWhatTheCampaignEarned) {
    const DateTime exit = clock.Now();
    Restore(exit.AddSeconds(100), exit);
    clock.AdvanceSeconds(3600);
    Resume();
    // The campaign had 100 seconds left at the exit, so the hour away pays 100 x 2000 = 200000 and
    // not 3600 seconds' worth.
    EXPECT_EQ(Money(), 100 * RADIO_PER_SECOND);
    EXPECT_EQ(handler->ActiveCampaignCount(), 0);
}

TEST_F(EarningsTest, RestartMidCampaignPaysTheTimeAwayAndKeepsTheRestForTheTicker) {
    const DateTime exit = clock.Now();
    Restore(exit.AddSeconds(100), exit);
    clock.AdvanceSeconds(40);
    Resume();
    // The 40 seconds away pay 80000. The remaining 60 stay with the ticker, so the entry and its
    // rate must survive the settlement.
    EXPECT_EQ(Money(), 40 * RADIO_PER_SECOND);
    EXPECT_EQ(handler->ActiveCampaignCount(), 1);
    EXPECT_EQ(handler->RewardPerSecond.InternalNumber(), RADIO_PER_SECOND);
}

TEST_F(EarningsTest, AClockSetBackPaysNothingAndTakesNothing) {
    const DateTime exit = clock.Now();
    Restore(exit.AddSeconds(100), exit);
    // A balance above zero, so that a negative span subtracting money would show.
    SetMoney(777);
    clock.AdvanceSeconds(-3600);
    Resume();
    EXPECT_EQ(Money(), 777);
    EXPECT_EQ(handler->OfflineEarnings.InternalNumber(), 0);
}

TEST_F(EarningsTest, ATamperedEndTimeIsCappedAtOneDurationAfterTheExit) {
    const DateTime exit = clock.Now();
    Restore(exit.AddDays(365), exit);
    clock.AdvanceSeconds(10 * 365.25 * 24 * 3600);
    Resume();
    // The restored end lies a year after the exit, but a radio campaign lasts 150 seconds, so no
    // more than 150 x 2000 = 300000 is paid. Taken at its word, that end would pay for 31536000
    // seconds.
    EXPECT_EQ(Money(), 150 * RADIO_PER_SECOND);
}

TEST_F(EarningsTest, ReturningFromAMatchPaysOnlyTheSecondsNotYetPaid) {
    bat->BeginCampaign(Advertise::RadioAds);
    clock.AdvanceSeconds(10);
    // The tick marks the first 10 seconds as paid, although it adds only a tenth of a second's
    // reward. The settlement has to count from here and not from the start of the campaign.
    handler->Tick(clock.Now());
    SetMoney(0);
    clock.AdvanceSeconds(30);
    Resume();
    EXPECT_EQ(Money(), 30 * RADIO_PER_SECOND);
    // No time has passed since the last settlement, so a second one adds nothing.
    Resume();
    EXPECT_EQ(Money(), 30 * RADIO_PER_SECOND);
    clock.AdvanceSeconds(500);
    Resume();
    // The campaign ends at 150 seconds and the first 10 were the tick's, which leaves 140: the 30
    // already paid and 110 more.
    EXPECT_EQ(Money(), 140 * RADIO_PER_SECOND);
}

TEST_F(EarningsTest, TheTickerDoesNotCatchUpOnTimeTheSettlementPaid) {
    // Keeps the handler alive through the scene load that follows.
    engine::DontDestroyOnLoad(handler->gameObject());
    engine::Engine::Scenes().SetBuildList({{"Menu", [](engine::Scene&) {}}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    bat->BeginCampaign(Advertise::RadioAds);
    // Ten seconds pass with the ticker stopped, as outside the menu.
    for (int frame = 0; frame < 600; ++frame)
        engine::Engine::Frame(1.0 / 60);
    // Starts the ticker again. The ten seconds of frames before it must not come back as a burst
    // of about a hundred ticks.
    handler->InitiateProcess();
    SetMoney(0);
    // One more second in the menu pays that second, not the ten before it.
    for (int frame = 0; frame < 60; ++frame)
        engine::Engine::Frame(1.0 / 60);
    // A second holds ten ticks. One more or less is allowed, since sixty float frame steps need
    // not add up to exactly one second.
    EXPECT_GE(Money(), 9 * RADIO_PER_SECOND / 10);
    EXPECT_LE(Money(), 11 * RADIO_PER_SECOND / 10);
}

TEST_F(EarningsTest, PausingPaysUncollectedEarningsBeforeStampingTheExit) {
    const DateTime exit = clock.Now();
    Restore(exit.AddSeconds(100), exit);
    clock.AdvanceSeconds(40);
    handler->AddToOfflineEarnings([] {
        BrevaneUtils::Boilerplates::Money m;
        m.AddToEconomy(123u);
        return m;
    }());
    handler->SetExitTimeStamps();
    // The pending sum moves into the balance and is cleared, so it cannot be paid twice.
    EXPECT_EQ(Money(), 123);
    EXPECT_EQ(handler->OfflineEarnings.InternalNumber(), 0);
    EXPECT_EQ(bat->ExitTime(Advertise::RadioAds), clock.Now());
    // The ball has no campaign running, and its channel is stamped all the same.
    EXPECT_EQ(ball->ExitTime(Advertise::Celebs), clock.Now());
}

// A quit pays what a pause pays: the welcome-back sum left unanswered in the menu, and in the
// stadium the campaigns' time since the ticker stopped.
struct QuitCase {
    const char* label;
    const char* scene;
    int pending;
    // How far the clock moves between the last tick and the quit.
    int secondsOutOfTheMenu;
    int paid;
};

class QuitEarningsTest : public EarningsTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitEarningsTest, AQuitPaysWhatIsOwed) {
    const QuitCase& c = GetParam();
    engine::DontDestroyOnLoad(handler->gameObject());
    engine::Engine::Scenes().SetBuildList({{c.scene, [](engine::Scene&) {}}});
    // The scene is loaded before the campaign starts, because it decides whether the ticker pays.
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow(c.scene));
    bat->BeginCampaign(Advertise::RadioAds);
    clock.AdvanceSeconds(10);
    handler->Tick(clock.Now());
    // Clears what the tick paid, so that the balance holds only what the quit itself pays.
    SetMoney(0);
    BrevaneUtils::Boilerplates::Money pending;
    pending.AddToEconomy(static_cast<uint32_t>(c.pending));
    handler->AddToOfflineEarnings(pending);
    clock.AdvanceSeconds(c.secondsOutOfTheMenu);
    engine::Engine::SendApplicationQuit();
    EXPECT_EQ(Money(), c.paid);
    EXPECT_EQ(handler->OfflineEarnings.InternalNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitEarningsTest,
                         testing::Values(QuitCase{"UnansweredWelcomeBackInTheMenu", "Menu", 123, 0,
                                                  123},
                                         QuitCase{"CampaignTimeInTheStadium", "S3_Stadium_2", 0,
                                                  30,  // radio at 2000 a second
                                                  30 * 2000}),
                         [](const auto& info) { return std::string(info.param.label); });

// The exit a save stores: now where the ticker pays as time runs, the last paid moment where it
// stands still, so a kill there leaves the rest to the next start.
struct StoredExitCase {
    const char* label;
    const char* scene;
    // Seconds from the start of the test to the exit time expected in the save.
    int storedAfterStart;
};

class StoredExitTest : public EarningsTest, public testing::WithParamInterface<StoredExitCase> {};

TEST_P(StoredExitTest, IsNowOnlyWhereTheTickerPays) {
    const StoredExitCase& c = GetParam();
    engine::DontDestroyOnLoad(handler->gameObject());
    engine::Engine::Scenes().SetBuildList({{c.scene, [](engine::Scene&) {}}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow(c.scene));
    const DateTime start = clock.Now();
    handler->InitiateProcess();
    bat->BeginCampaign(Advertise::RadioAds);
    clock.AdvanceSeconds(10);
    handler->Tick(clock.Now());
    // The last tick was at 10 seconds and the save is written at 40, so the stored time tells
    // which of the two moments was used.
    clock.AdvanceSeconds(30);
    Save save;
    manager.Serialize(save);
    ASSERT_TRUE(save.merchandiseList);
    for (const MerchandiseSaveStructure& entry : *save.merchandiseList) {
        if (entry.merchandiseName != bat->merchName)
            continue;
        // The exit times are stored by channel, with the channel's enum value as the index.
        const auto radio = static_cast<size_t>(Advertise::RadioAds);
        EXPECT_EQ(entry.merchandiseAdExitTime.at(radio),
                  start.AddSeconds(c.storedAfterStart).ToBinary());
        // Leaving here means that the failure below is reached only when no entry carries the
        // bat's name.
        return;
    }
    ADD_FAILURE() << "the bat is not in the save";
}

// The menu and the simulation store the moment of the save, 40. The stadium stores the last paid
// moment, 10, so the 30 seconds between can still be settled at the next start.
INSTANTIATE_TEST_SUITE_P(Scenes, StoredExitTest,
                         testing::Values(StoredExitCase{"Menu", "Menu", 40},
                                         StoredExitCase{"Simulation", "Simulation", 40},
                                         StoredExitCase{"Stadium", "S3_Stadium_2", 10}),
                         [](const auto& info) { return std::string(info.param.label); });

// The club's products and pauses reach the ticker only as their ledger.
TEST_F(EarningsTest, TheTickerIsTheClubsLedgerUntilItIsGone) {
    // The cast turns the handler into its ledger base, so that both sides are pointers to the same
    // type.
    EXPECT_EQ(CampaignLedger::Find(), static_cast<CampaignLedger*>(handler));
    bat->BeginCampaign(Advertise::RadioAds);
    EXPECT_EQ(handler->ActiveCampaignCount(), 1);
    engine::Destroy(handler);
    // A frame runs before the check so that the destruction can take effect. After it Find returns
    // null, which callers have to expect.
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(CampaignLedger::Find(), nullptr);
}

}  // namespace
}  // namespace business_test
