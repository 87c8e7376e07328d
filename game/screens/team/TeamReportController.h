// The after-match team report: a card per player in batting order, the match's effect on each
// player's confidence and injuries, written back to the saved players.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/roster/InGamePlayer.h"
#include "game/roster/RosterTypes.h"

#include <functional>
#include <vector>

class EventManager;
class TeamLineupManager;
class TeamReportElement;

class TeamReportController : public engine::Component {
  public:
    using CardTemplate = std::function<TeamReportElement*(engine::GameObject* parent)>;

    static constexpr float SLIDER_SECONDS = 1;
    static constexpr float CHANGE_POP_SECONDS = 0.5f;
    static constexpr float CHANGE_POP_FROM = 0.25f;

    float TeamReportElementsAnimationCompletionTime = 0.5f;
    float DelayBetweenTeamReportElementsAnimation = 0.1f;
    // The match lineup; without one the report makes its own copies of the user's XI.
    engine::Ref<::TeamLineupManager> TeamLineupManager;
    engine::Ref<engine::GameObject> ContentRef;
    CardTemplate TeamReportElementPrefab;
    engine::Ref<engine::GameObject> ContinueButton;
    engine::Ref<engine::GameObject> ContinueButton_ForTutorial;
    engine::Ref<engine::GameObject> ContinueButton_ToMerchandiseAdvertiseCanvas;
    std::vector<int> CacheConfidenceDataList;

    // Listens to the scene's end of match, which says when the report is due.
    void OnEnable() override;
    void OnDisable() override;

    void SetUpTeamReport();
    void InitializeTeamReportElements();
    void OnMatchOver_ManipulateConfidence();
    void OnMatchOver_ManipulateInjuries(TeamReportElement& kid);
    void SetUpInjuries(TeamReportElement& TRE, PlayerInjuryLevel PIL);
    static int ManipulatePlayerCurrentConfidenceUsingConfidenceVariance(InGamePlayer& IGP,
                                                                        ConfidenceVariance factor);
    void WriteBackDataToPlayerOverseer(const TeamReportElement& TRE);
    void AnimateKidsNow();

    // The cards in order; the report's own list.
    const std::vector<engine::Ref<TeamReportElement>>& Cards() const { return cards; }

  private:
    engine::Ref<EventManager> matchEnd;
    std::vector<engine::Ref<TeamReportElement>> cards;
    std::vector<InGamePlayer> ownCopies;

    std::vector<InGamePlayer*> LineupInBattingOrder();
    void ShowChange(TeamReportElement& card, ConfidenceVariance factor);
    void ShowContinueButtons();
    engine::Routine AnimateCards();
    void AnimateCard(TeamReportElement& card, int from);
};
