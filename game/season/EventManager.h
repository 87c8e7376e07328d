// The end of a match in the stadium: the events evaluated, the score line, the match-over screen
// with its animated summary, the prize, the season advanced, the team report, and the ways back
// to the menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <functional>
#include <string>
#include <vector>

class EventBus;
class Merchandise;
class MatchOverSummaryElement;
class MerchandiseSoldElement;
class TeamReportController;
class TransitionPrototype;

class EventManager : public engine::Component {
  public:
    using SummaryRowTemplate = std::function<MatchOverSummaryElement*(engine::GameObject* parent)>;
    using SoldRowTemplate = std::function<MerchandiseSoldElement*(engine::GameObject* parent)>;

    // What the end of match was told of the match in play, and the curtain it draws.
    struct MatchReading {
        int ballCount = 0;
        int scoreToChase = 0;
        TransitionPrototype* curtain = nullptr;
    };

    static constexpr float CURTAIN_SECONDS = 2;
    static constexpr float OPEN_SECONDS = 0.3f;
    static constexpr float ROW_FLIP_SECONDS = 0.5f;
    static constexpr float ROW_DELAY_STEP = 0.1f;
    static constexpr float POPUP_SECONDS = 0.15f;
    static constexpr float POPUP_FROM = 0.6f;
    static constexpr float SOLD_SLIDER_SECONDS = 1;

    // The stadium's curtain; the scene's own when the stadium sets none.
    engine::Ref<TransitionPrototype> TP;
    int MatchScore = 0;
    bool WinStatus = false;
    engine::Ref<EventBus> eventBus;
    BrevaneUtils::Boilerplates::Money PrizeMoney;
    BrevaneUtils::Boilerplates::Followers FollowersCollected;
    // The team report of the scene; it listens to teamReportDue.
    engine::Ref<TeamReportController> TRC_Ref;
    engine::Ref<engine::Text> totalFollowersAcquiredText;
    engine::Ref<engine::Text> totalMoneyEarnedFromMerchandisesText;
    engine::Ref<engine::Text> MoneyBeforeSalesText;
    engine::Ref<engine::Text> MoneyAfterSalesText;
    // What share of the club's money the prize is.
    engine::Ref<engine::Text> BankShareText;
    engine::Ref<engine::Text> YouWinText;
    engine::Ref<engine::Text> YourScoreText;
    engine::Ref<engine::Button> TwoTimesRewardButton;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::GameObject> MatchOverScreen;
    engine::Ref<engine::GameObject> MerchandiseSoldListHolderRef;
    engine::Ref<engine::GameObject> MerchandiseSoldListRef;
    // Shown in place of the list when no launched product sold.
    engine::Ref<engine::GameObject> NothingSoldLine;
    SoldRowTemplate MerchandiseSoldPrefab;
    engine::Ref<engine::GameObject> CollectRevenueAndFollowersPopUp;
    engine::Ref<engine::GameObject> SeasonOverScreen;
    engine::Ref<engine::GameObject> MatchOverSummaryContentRef;
    SummaryRowTemplate MatchOverSummaryElementPrefab;
    // The stadium's roaming camera, shown behind the match-over screen.
    engine::Ref<engine::GameObject> roamingCamera;
    // Raised once the season has the result, for the team report to apply the match to the XI.
    engine::Event<> teamReportDue;

    void OnEnable() override;
    void OnDisable() override;

    // Once per match, from the match controller; later calls are ignored.
    void OnMatchEnd(bool winStatus, int matchScore, int ballCount, int scoreToChase);
    engine::Routine EndOfMatchSequence();

    void ShowEarningsBreakdown();
    // Pays the match's merchandise sales and followers, once.
    void CollectReward();
    void OpenCollectRevenueAndFollowers();
    void PsuedoRewardCollectionButton();
    void ShowFinalRevenueAndFollowers() {}
    void UpdateRevenueAndFollowers();
    void GoBackToMainMenu();
    void GoBackToMerchandiseAdvertisingCanvas();
    // Leaves for another scene than the menu (the match played again), which comes back to the
    // menu's main screen; false when the screens are already leaving.
    bool LeaveElsewhere();

    void MatchOverSummaryListInit();
    void MatchOverSummaryElementDataInit(const std::string& eventName, uint32_t eventValue,
                                         float delayMultiplier);
    void PostMatchProcessing();
    void CalculatePrizeMoney();
    void MatchProgressionRelatedStuff();
    // One product's sales of the match, as they were paid.
    struct SoldRow {
        Merchandise* merchandise = nullptr;
        BrevaneUtils::Boilerplates::Followers sold;
        BrevaneUtils::Boilerplates::Money revenue;
    };
    void SetUpMerchandiseElements(SoldRow& row, int i);

    // "TARGET: {0}\n... {1} ... {2}.{3} ..." with the target, the score and the overs bowled.
    static std::string ScoreLine(int target, int score, int ballCount);
    // The dialog's figure once the prize is doubled: what the prize added in all.
    static std::string DoubledText(const BrevaneUtils::Boilerplates::Economy& prize);
    // What OnMatchEnd was told, with the curtain.
    MatchReading ReadMatch() const;
    bool HasMatchEnded() const { return matchEnded; }

  private:
    int ballCount = 0;
    int scoreToChase = 0;
    bool matchEnded = false;
    bool postMatchProcessed = false;
    bool rewardCollected = false;
    bool rewardDoubled = false;
    std::string BankShareLine(const BrevaneUtils::Boilerplates::Money& prize) const;
    // The club's money just before the prize was paid, for the prize's share of it.
    BrevaneUtils::Boilerplates::Money bankBeforePrize;
    bool leaving = false;
    bool salesSettled = false;
    std::vector<SoldRow> soldRows;

    // A quit before the match-over screens are through still records the result and pays
    // everything the screens would have paid.
    void SettleBeforeQuit();

    // The merchandise sold in the match is recorded and its takings worked out once, with the
    // result, so that they are paid and saved with it; the breakdown only shows them.
    void SettleMerchandiseSales();
    void RequestSave();
    void RecordTutorialProgress();
    void FlipIn(engine::GameObject& row, float delay);
    void CountUp(engine::Text& label, uint32_t value, float seconds);
    void ShowTwoTimesReward();
    void AddPrizeToUser();
    engine::Routine LeaveTo(int goBackToMerchandiseAdvertising);
};
