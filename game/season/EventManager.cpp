// End-of-match processing and the match-over screens.
#include "game/season/EventManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/business/BusinessMatchEnd.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/TransitionPrototype.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Merchandise.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/season/EventBus.h"
#include "game/season/Innings.h"
#include "game/season/MatchOverSummaryElement.h"
#include "game/season/MatchPrize.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/SeasonAdvance.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsHelper.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UIAnimationManager.h"
#include "game/ui/UIParticleFXManager.h"

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;
using engine::Log;
using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

namespace {

constexpr float LONG_FORM_SIZE = 10;
// The menu tutorial's step for a club back from a match, when no tutorial master is in the scene.
constexpr int TUTORIAL_STEP_AFTER_MATCH = 5;
// The mark opens four tags and closes none of them, so whoever appends it must close them in
// reverse order, as DoubledText does.
constexpr const char* DOUBLED = "<uppercase><size=+5> <color=green><size=+10> x2";

// Pairs a label with a pointer to a counter member rather than a value, so the table can be
// constant while the number is read from the match's bus when the rows are built.
struct SummaryRow {
    const char* name;
    uint32_t EventBus::*counter;
};

// The order here is the order on screen and also sets the timing: the first row gets a delay
// multiplier of 1 and the last one of 7.
constexpr SummaryRow SUMMARY_ROWS[] = {
    {"Total 4s", &EventBus::totalFours},
    {"Total 6s", &EventBus::totalSixes},
    {"Total Wickets", &EventBus::totalWickets},
    {"Three 4s in a Row", &EventBus::totalThreeFours},
    {"Six 6s in a Row", &EventBus::totalSixSixes},
    {"Total Hat-tricks", &EventBus::totalHattricks},
    {"Total Maiden Overs", &EventBus::totalMaidenOvers},
};

// Labels and objects are optional in the scene; an unset one is skipped, so the settling code runs
// the same with or without its screens.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// Both handlers are registered under this component as their owner, which is the key OnDisable
// uses to take them off again.
void EventManager::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->TwoTimesRewardEventResponse.Add(this, [this] { UpdateRevenueAndFollowers(); });
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->beforeQuitSave.Add(this, [this] { SettleBeforeQuit(); });
}

// The services are looked up again instead of being remembered from OnEnable, so one that is no
// longer there is skipped.
void EventManager::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->TwoTimesRewardEventResponse.Remove(this);
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->beforeQuitSave.Remove(this);
}

// Does the work when the game is quit after the match has ended but while EndOfMatchSequence is
// still waiting on the curtain. Later on, the guard in PostMatchProcessing turns this into a
// no-op, and before the end of the match there is no result to settle.
void EventManager::SettleBeforeQuit() {
    if (matchEnded)
        PostMatchProcessing();
}

void EventManager::CollectReward() {
    // The flag is left unset when there is no bus, so a call made before one is assigned does not
    // use up the single payment.
    if (rewardCollected || !eventBus)
        return;
    rewardCollected = true;
    eventBus->CollectReward();
}

// Stores the result before anything else starts, because the sequence, the prize and the season
// advance read it from the fields and not from arguments.
void EventManager::OnMatchEnd(bool winStatus, int matchScore, int ballCount, int scoreToChase) {
    if (matchEnded)
        return;
    matchEnded = true;
    MatchScore = matchScore;
    WinStatus = winStatus;
    this->ballCount = ballCount;
    this->scoreToChase = scoreToChase;
    // With a bus, the sequence is left to MatchOverDataProcessor, which runs it on the bus after
    // the events are counted, so the summary finds its totals ready. Starting it here as well
    // would run it twice; only a match without a bus starts it directly.
    if (eventBus) {
        eventBus->MatchOverDataProcessor(winStatus, this);
    } else {
        StartCoroutine(EndOfMatchSequence());
    }
    SetText(YourScoreText, ScoreLine(scoreToChase, matchScore, ballCount));
    SetText(YouWinText, winStatus ? "You Win!" : "You Lose!");
    RecordTutorialProgress();
}

// The figure after the point is a count of balls, not a decimal fraction: with six balls to an
// over, 27 balls give 4 overs and 27 - 24 = 3 balls, shown as 4.3.
std::string EventManager::ScoreLine(int target, int score, int ballCount) {
    const int overs = ballCount / Innings::BALLS_PER_OVER;
    const int balls = ballCount - Innings::BALLS_PER_OVER * overs;
    return "TARGET: " + std::to_string(target) + "\n<size=-5>YOU MADE:<size=+10> " +
           std::to_string(score) + " <size=-10>IN <size=+10>" + std::to_string(overs) + "." +
           std::to_string(balls) + " <size=-10>OVERS";
}

// The curtain can still be null when TP is unset and the search of the scene finds none, so
// callers test it before use.
EventManager::MatchReading EventManager::ReadMatch() const {
    MatchReading reading;
    reading.ballCount = ballCount;
    reading.scoreToChase = scoreToChase;
    reading.curtain = TP ? TP.Get() : engine::FindObjectOfType<TransitionPrototype>();
    return reading;
}

// A tutorial master in the scene takes over the whole record. Without one the preferences are
// written directly: while the tutorial is incomplete, a stored step of 3 is raised to 5 and a
// stored step of 7 stays at 7.
void EventManager::RecordTutorialProgress() {
    if (auto* tutorial = TutorialMaster::Instance()) {
        tutorial->RecordMatchEnd();
        return;
    }
    PlayerPrefs::SetInt(Keys::InGameTutorialCompletedKey, 1);
    // A tutorial already past the step is left where it is: going back would ask for a step
    // the club has done and can never do again.
    if (PlayerPrefs::GetInt(Keys::TutorialCompletedKey, 0) == 0 &&
        PlayerPrefs::GetInt(Keys::TutorialNum, 0) < TUTORIAL_STEP_AFTER_MATCH) {
        Log::Debug("I DID IT BEFORE IT ALL ENDED");
        PlayerPrefs::SetInt(Keys::TutorialNum, TUTORIAL_STEP_AFTER_MATCH);
    }
    PlayerPrefs::Save();
}

// Runs as a coroutine: the curtain closes, two seconds pass, it opens on the roaming camera, and
// 0.3 seconds later the match-over screen appears. Nothing is paid or recorded until the last
// step, which is why a quit during the waits has its own path through SettleBeforeQuit.
engine::Routine EventManager::EndOfMatchSequence() {
    // The match may have been left at another time scale, so normal speed is restored before the
    // timed steps begin.
    engine::Time::SetTimeScale(1);
    TransitionPrototype* curtain = ReadMatch().curtain;
    Log::Debug("closing");
    if (curtain)
        curtain->Close();
    co_await engine::WaitForSeconds(CURTAIN_SECONDS);
    Log::Debug("opening");
    if (curtain)
        curtain->Open();
    SetActive(roamingCamera, true);
    co_await engine::WaitForSeconds(OPEN_SECONDS);
    SetActive(MatchOverScreen, true);
    MatchOverSummaryListInit();
    PostMatchProcessing();
}

void EventManager::MatchOverSummaryListInit() {
    if (!eventBus)
        return;
    // Starts at 1, not 0, so even the first row waits one delay step of 0.1 seconds before it
    // turns.
    float k = 1;
    for (const SummaryRow& row : SUMMARY_ROWS) {
        MatchOverSummaryElementDataInit(row.name, (*eventBus).*row.counter, k);
        k += 1;
    }
}

// The flip waits for the row's delay and then takes 0.5 seconds, while the count starts at once
// and lasts for both together, so they finish at the same moment. For the third row the flip runs
// from 0.3 to 0.8 seconds and the count takes 0.8.
void EventManager::MatchOverSummaryElementDataInit(const std::string& eventName,
                                                   uint32_t eventValue, float delayMultiplier) {
    if (!MatchOverSummaryElementPrefab || !MatchOverSummaryContentRef)
        return;
    MatchOverSummaryElement* row = MatchOverSummaryElementPrefab(MatchOverSummaryContentRef.Get());
    SetText(row->EventNameText, eventName);
    FlipIn(*row->gameObject(), ROW_DELAY_STEP * delayMultiplier);
    if (row->EventValueText)
        CountUp(*row->EventValueText, eventValue,
                ROW_DELAY_STEP * delayMultiplier + ROW_FLIP_SECONDS);
}

// The row is first turned 90 degrees about its x axis, edge on to the viewer, so it stays out of
// sight during the delay. The tween ignores the time scale and therefore also plays while the game
// is slowed or paused.
void EventManager::FlipIn(engine::GameObject& row, float delay) {
    row.transform()->SetLocalEulerAngles({90, 0, 0});
    engine::Engine::Tweens()
        .RotateX(row.transform(), 0, ROW_FLIP_SECONDS)
        .SetDelay(delay)
        .SetIgnoreTimeScale();
}

// The tween works in floats, which cannot hold every whole number above 16,777,216, and its steps
// are cut down to integers. The completion handler therefore writes the exact value. Both handlers
// hold a Ref and test it, since the label may be gone before the tween ends.
void EventManager::CountUp(engine::Text& label, uint32_t value, float seconds) {
    label.text = "0";
    engine::Engine::Tweens()
        .Value(&label, 0, static_cast<float>(value), seconds,
               [ref = engine::Ref<engine::Text>(&label)](float v) {
                   if (ref)
                       ref->text = std::to_string(static_cast<uint32_t>(v));
               })
        .OnComplete([ref = engine::Ref<engine::Text>(&label), value] {
            if (ref)
                ref->text = std::to_string(value);
        });
}

// Settles the match once, whether reached from the screens or from a quit. The order matters: the
// prize reads the current fixture, so it comes before the season advances; the team report needs
// the recorded result, so it follows; the sales are worked out before CollectReward pays them; and
// the save comes last so that it holds all of it.
void EventManager::PostMatchProcessing() {
    if (postMatchProcessed)
        return;
    postMatchProcessed = true;
    CalculatePrizeMoney();
    Overseer* user = OverseerManager::UserOverseer();
    // Read after CalculatePrizeMoney, so the amount shown already contains the prize.
    if (user)
        SetText(MoneyAfterSalesText, user->money.GetFormattedString());
    if (GlobalDefines* flags = GlobalDefines::Instance())
        flags->enableTutorial = false;
    engine::Time::SetTimeScale(1);
    if (user)
        BusinessMatchEnd::ResetAdvertisements(*user);
    MatchProgressionRelatedStuff();
    teamReportDue.Invoke();
    SettleMerchandiseSales();
    CollectReward();
    RequestSave();
    Log::Debug("Post match processing done");
}

// Called from PostMatchProcessing and from ShowEarningsBreakdown; whichever comes first does the
// work, and the other finds soldRows filled. The bus works out its earnings even when there is no
// user.
void EventManager::SettleMerchandiseSales() {
    if (salesSettled)
        return;
    salesSettled = true;
    Overseer* user = OverseerManager::UserOverseer();
    if (user) {
        for (Merchandise* item : BusinessMatchEnd::LaunchedMerchandise(*user)) {
            // Quantity and revenue are taken before the sale is recorded on the product, so the
            // row keeps the figures of this match whatever the recording changes.
            soldRows.push_back({item, user->QuantityOfMerchandiseSold(*item),
                                user->CalculateMerchandiseRevenue(*item)});
            BusinessMatchEnd::RecordMerchandiseSold(*user, *item);
        }
    }
    if (eventBus)
        eventBus->CalculateMoneyAndFollowersEarnedForMatch();
}

void EventManager::RequestSave() {
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
}

// Without a relay or a current fixture it returns before anything is paid, and the rest of the
// settling goes on without a prize.
void EventManager::CalculatePrizeMoney() {
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    const Match* match = relay ? relay->CurrentMatch() : nullptr;
    if (!match) {
        Log::Warning("The match has no fixture in the season; no prize");
        return;
    }
    Money prize;
    // Fills both the local prize and FollowersCollected, using the match and season numbers as
    // they stand before the season advances.
    MatchPrize::OfMatch(match->MatchTarget, relay->MatchNo, relay->SeasonNo, WinStatus, prize,
                        FollowersCollected);
    // The prize is added to PrizeMoney, not assigned, so a second run would pile up; the guard in
    // PostMatchProcessing keeps that from happening on its path.
    PrizeMoney.AddToEconomy(prize);
    PrizeMoney.ConvertToHumanScale();
    PrizeMoney.ConvertFromHumanScale();
    SetText(totalMoneyEarnedFromMerchandisesText,
            PrizeMoney.GetFormattedStringLongForm(LONG_FORM_SIZE));
    SetText(totalFollowersAcquiredText,
            FollowersCollected.GetFormattedStringLongForm(LONG_FORM_SIZE));
    AddPrizeToUser();
}

// Runs once for the prize and once more when it is doubled. The bank is copied before the money is
// added and only on the first run: with 1000 in the bank and a prize of 200, the bank goes to 1200
// and then 1400, while bankBeforePrize stays at 1000 and the share is still measured against it.
void EventManager::AddPrizeToUser() {
    if (Overseer* user = OverseerManager::UserOverseer()) {
        if (!rewardDoubled) {
            user->money.DeepCopyTo(bankBeforePrize);
            SetText(BankShareText, BankShareLine(PrizeMoney));
        }
        user->money.AddToEconomy(PrizeMoney);
        user->fanFollowers.AddToEconomy(FollowersCollected);
    }
}

void EventManager::MatchProgressionRelatedStuff() {
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    if (!relay)
        return;
    const SeasonAdvance::Outcome outcome =
        SeasonAdvance::RecordResult(*relay, GlobalDefines::Instance(), MatchScore, WinStatus);
    // An outcome that was not recorded leaves the preferences untouched and cannot bring up the
    // season-over screen.
    if (!outcome.recorded)
        return;
    relay->WriteToPreferences();
    if (!outcome.seasonOver)
        return;
    Log::Debug("Season over message!");
    SetActive(SeasonOverScreen, true);
}

// Reuses the two labels that CalculatePrizeMoney filled with the prize, and overwrites them with
// the bus's followers and merchandise money.
void EventManager::ShowEarningsBreakdown() {
    SettleMerchandiseSales();
    SetActive(MerchandiseSoldListHolderRef, true);
    int i = 0;
    for (SoldRow& row : soldRows)
        SetUpMerchandiseElements(row, i++);
    // The loop leaves i at the number of rows, so zero means that no product was listed.
    SetActive(NothingSoldLine, i == 0);
    if (!eventBus)
        return;
    SetText(totalFollowersAcquiredText,
            "+" + eventBus->totalFollowersAcquired.GetFormattedStringLongForm(LONG_FORM_SIZE));
    SetText(totalMoneyEarnedFromMerchandisesText,
            "+" + eventBus->totalMoneyEarnedFromMerchandises.GetFormattedStringLongForm(
                      LONG_FORM_SIZE));
}

void EventManager::SetUpMerchandiseElements(SoldRow& sold, int i) {
    if (!MerchandiseSoldPrefab || !MerchandiseSoldListRef)
        return;
    Merchandise& m = *sold.merchandise;
    MerchandiseSoldElement* row = MerchandiseSoldPrefab(MerchandiseSoldListRef.Get());
    if (row->MerchandiseSprite)
        row->MerchandiseSprite->sprite = m.merchandiseImage;
    SetText(row->MerchandiseName, "<uppercase><i>" + m.merchName + "</i></uppercase> ");
    SetText(row->MerchandiseQTYSold,
            "SOLD " + sold.sold.GetFormattedStringLongForm(LONG_FORM_SIZE) + " UNITS!");
    SetText(row->RevenueEarned, "EARNED\n<size=+12>$" + sold.revenue.GetFormattedStringLongForm(0));
    // Row i starts its flip after i steps, and its slider fills for that delay plus one second:
    // the third row, with i = 2, flips from 0.2 seconds and has a full slider at 1.2.
    const float delay = ROW_DELAY_STEP * static_cast<float>(i);
    if (row->MerchRevenueEarnedSlider) {
        engine::Ref<MerchandiseSoldElement> ref(row);
        engine::Engine::Tweens()
            .Value(row->MerchRevenueEarnedSlider.Get(), 0, 1, delay + SOLD_SLIDER_SECONDS,
                   [ref](float v) {
                       if (ref && ref->MerchRevenueEarnedSlider)
                           ref->MerchRevenueEarnedSlider->SetValue(v);
                   })
            .OnComplete([ref] {
                UIParticleFXManager* particles = UIParticleFXManager::Instance();
                // By the time the slider is full the row may have been removed, so everything is
                // tested again before the particles are placed.
                if (!ref || !ref->MerchandiseQTYSold || !particles)
                    return;
                const auto* rect = ref->MerchandiseQTYSold->GetComponent<engine::RectTransform>();
                engine::Vec2 at = rect->WorldCenter();
                // Moves the starting point one full label width to the left of the label's centre.
                at.x -= rect->size().x;
                particles->FlyMoneyStackUp(at);
            });
    }
    FlipIn(*row->gameObject(), delay);
}

void EventManager::OpenCollectRevenueAndFollowers() {
    SetActive(CollectRevenueAndFollowersPopUp, true);
    SetActive(MerchandiseSoldListHolderRef, false);
    SetActive(MatchOverScreen, false);
    // Worked out afresh at each opening, since an advertisement may have become available or the
    // prize may have been doubled since the last one.
    ShowTwoTimesReward();
    if (UIAnimationManager* animations = UIAnimationManager::Instance())
        animations->AnimationScalePreProcessor(CollectRevenueAndFollowersPopUp->transform(),
                                               POPUP_SECONDS, TextAnimationType::ScaleUp,
                                               POPUP_FROM, 1, false, true, 0);
}

// The doubling is offered only while an advertisement can be shown, and only once; reopening
// the pop-up replaces the request rather than adding a second one. Each showing of the offer is
// reported, whether or not it is taken.
void EventManager::ShowTwoTimesReward() {
    if (!TwoTimesRewardButton)
        return;
    AdsManager* ads = AdsManager::Instance();
    const bool offered = ads && ads->IsRewardedAdAvailable() && !rewardDoubled;
    TwoTimesRewardButton->gameObject()->SetActive(offered);
    TwoTimesRewardButton->onClick.RemoveAllListeners();
    if (!offered)
        return;
    // The click comes later than this setup, so the manager is held through a Ref and the ads
    // service is looked up again.
    TwoTimesRewardButton->onClick.AddListener(this, [self = engine::Ref<EventManager>(this)] {
        AdsManager* ads = AdsManager::Instance();
        if (!self || !ads)
            return;
        // Nothing is paid here; the second payment is made by UpdateRevenueAndFollowers when the
        // ads service raises TwoTimesRewardEventResponse.
        ads->ShowRewardedAd(AdRewards::BothDoubleFollowersAndDoubleMoney, &self->PrizeMoney,
                            &self->FollowersCollected);
    });
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->RegisterRewardedAd_DoubleMoneyAndFans_Info(AnalyticsHelper::INITIATED);
}

void EventManager::UpdateRevenueAndFollowers() {
    if (rewardDoubled)
        return;
    // Must be set before AddPrizeToUser, which reads it to leave bankBeforePrize and the share
    // line alone; it also stops a repeated response from paying again.
    rewardDoubled = true;
    Log::Debug("UPDATED MAYBE?");
    if (TwoTimesRewardButton)
        TwoTimesRewardButton->gameObject()->SetActive(false);
    AddPrizeToUser();
    // PostMatchProcessing requested its save before this second payment, so another one is needed
    // to keep it.
    RequestSave();
    SetText(totalFollowersAcquiredText, DoubledText(FollowersCollected));
    SetText(totalMoneyEarnedFromMerchandisesText, DoubledText(PrizeMoney));
    // The bank shown under the reward is what the club holds now, the doubling included.
    if (Overseer* user = OverseerManager::UserOverseer())
        SetText(MoneyAfterSalesText, user->money.GetFormattedString());
    // Doubled on a copy: PrizeMoney goes on holding the single prize, which DoubledText and
    // BankShareLine take as their input.
    Money twice;
    PrizeMoney.DeepCopyTo(twice);
    twice.MultiplyEconomy(static_cast<uint32_t>(2));
    SetText(BankShareText, BankShareLine(twice));
}

// The prize by name, as the money line above shows the merchandise once the sales are shown.
std::string EventManager::BankShareLine(const Money& prize) const {
    // The share is taken against the bank as it was before the first payment, so a doubled prize
    // is compared with the same base as the single one.
    Money shown;
    prize.DeepCopyTo(shown);
    return "Prize $" + shown.GetFormattedString() + ": " +
           MatchPrize::ShareOfBankText(prize, bankBeforePrize);
}

// What the prize added in all once doubled, then the prize marked as doubled, so the figure never
// reads as the sum times two.
std::string EventManager::DoubledText(const BrevaneUtils::Boilerplates::Economy& prize) {
    // Takes the common Economy type, so it serves money and followers alike. Both figures come
    // from copies, and the doubling is done before the conversion to human scale. A prize of 500
    // is shown as 1000 in all, then 500 with the x2 mark in brackets.
    Money twice;
    prize.DeepCopyTo(twice);
    twice.MultiplyEconomy(static_cast<uint32_t>(2));
    twice.ConvertToHumanScale();
    Money once;
    prize.DeepCopyTo(once);
    once.ConvertToHumanScale();
    // The mark's tags are closed before the bracket, so the bracket keeps the line's own look.
    return "+" + twice.GetFormattedStringLongForm(LONG_FORM_SIZE) + " (" +
           once.GetFormattedStringLongForm(LONG_FORM_SIZE) + DOUBLED +
           "</size></color></size></uppercase>)";
}

// Pays nothing, as the prize and sales were settled earlier: it brings the top bar up to the
// club's present balances and plays the particles, which start one button width to the left of the
// button's centre.
void EventManager::PsuedoRewardCollectionButton() {
    Overseer* user = OverseerManager::UserOverseer();
    if (!user)
        return;
    if (TopBarController* bar = TopBarController::Instance()) {
        bar->SetMoneyString(user->money.GetFormattedStringLongFormForTopBar(LONG_FORM_SIZE));
        bar->SetFansString(user->fanFollowers.GetFormattedStringLongFormForTopBar(LONG_FORM_SIZE));
    }
    UIParticleFXManager* particles = UIParticleFXManager::Instance();
    if (!particles || !TwoTimesRewardButton)
        return;
    const auto* rect = TwoTimesRewardButton->GetComponent<engine::RectTransform>();
    engine::Vec2 at = rect->WorldCenter();
    at.x -= rect->size().x;
    particles->FlyMoneyStackUp(at);
    particles->FlyFollowersStackUp(at);
}

// Passes 0, the value LeaveElsewhere also stores, so the menu is not sent to the merchandise
// advertising canvas.
void EventManager::GoBackToMainMenu() {
    StartCoroutine(LeaveTo(0));
}

void EventManager::GoBackToMerchandiseAdvertisingCanvas() {
    StartCoroutine(LeaveTo(1));
}

// Claims the same flag that LeaveTo tests, so once the caller has begun loading another scene, a
// later tap on a menu button does nothing. The preference is reset so that an older request for
// the advertising canvas does not survive.
bool EventManager::LeaveElsewhere() {
    if (leaving)
        return false;
    leaving = true;
    PlayerPrefs::SetInt(Keys::GoBackToMerchandiseAdvertising, 0);
    return true;
}

// The flag is set before the first wait, so a second tap during the curtain's two seconds ends at
// once and does not load the menu twice. The destination travels to the menu scene as a preference
// and is therefore stored before the load starts.
engine::Routine EventManager::LeaveTo(int goBackToMerchandiseAdvertising) {
    if (leaving)
        co_return;
    leaving = true;
    if (TransitionPrototype* curtain = ReadMatch().curtain)
        curtain->Close();
    co_await engine::WaitForSeconds(CURTAIN_SECONDS);
    PlayerPrefs::SetInt(Keys::GoBackToMerchandiseAdvertising, goBackToMerchandiseAdvertising);
    if (auto* scenes = BrevaneUtils::System::ScenesManager::Instance())
        scenes->SceneLoaderAsync(BrevaneUtils::System::ScenesManager::MENU_SCENE);
}
