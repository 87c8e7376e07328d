// The batting-order window of the match: the XI as cards in a drag-to-reorder list whose order
// decides who bats next, with free in-match confidence boosts, injury treatment and the batting
// strategy of each player. Works on per-match copies of the players.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/BattingLineup.h"
#include "game/roster/InGamePlayer.h"
#include "game/roster/RosterTypes.h"
#include "game/screens/team/BattingOrderMemory.h"
#include "game/screens/team/TeamLineupElement.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TeamLineupManager : public BattingLineup {
  public:
    static constexpr int PLAYING_XI = 11;
    static constexpr int AUTO_CONTINUE_SECONDS = 3;
    static constexpr float PANEL_SCALE_SECONDS = 0.2f;
    static constexpr float SCALE_IN_FROM = 0.25f;
    static constexpr float SCALE_OUT_TO = 0.6f;

    bool BlockOffStrikePlayer_B = false;
    // The XI in batting order; the copies themselves live as long as the window.
    std::vector<InGamePlayer*> InGamePlayerList;
    engine::Ref<engine::ReorderableList> ReorderableList;
    std::vector<engine::Ref<engine::GameObject>> ListOfElementsInReorderableList;
    engine::Ref<TeamLineupElement> cacheTeamLineupElement;
    engine::Ref<engine::GameObject> TeamLineUpHolder;
    // Creates one card under the list's content (the scene data's template).
    std::function<TeamLineupElement*(int index)> TeamLineupElementPrefab;
    engine::Ref<engine::GameObject> BoostConfidencePanel;
    engine::Ref<engine::GameObject> TreatInjuryPanel;
    // Behind the boost and treat panels while either shows, so a tap beside them never reaches
    // the cards under them.
    engine::Ref<engine::GameObject> PanelBlocker;
    engine::Ref<engine::GameObject> RandomMoveThroughSceneCamera;
    engine::Ref<engine::Slider> BoostConfidencePanel_ConfidenceSlider;
    engine::Ref<engine::Text> BoostConfidencePanel_ConfidenceCurrentAndMaxText;
    engine::Ref<engine::Text> TreatInjuryPanel_InjuryLevelText;
    std::map<PlayerInjuryLevel, int> PlayerInjuryLevelToConfidenceVariance;
    // Where the order and the strategies wait for the next match; none keeps the XI's order.
    engine::Ref<BattingOrderMemory> memory;
    // The part of the window that pops in when it opens and shrinks away when it closes.
    engine::Ref<engine::GameObject> WindowBody;
    // Lets taps through to the match while the window shrinks away.
    engine::Ref<engine::CanvasGroup> WindowGroup;
    // "Continuing in 3…" under auto-play; hidden otherwise.
    engine::Ref<engine::Text> CountdownText;

    // How the window names a batting state and an injury.
    static const char* StatusWord(PlayerBattingStatus status);
    static const char* InjuryWord(PlayerInjuryLevel level);
    static const char* StrategyWord(PlayerBattingStratergy strategy);

    void OnEnable() override;
    void OnDisable() override;

    void OnStartSetUp();
    void SetupDictionaries();
    void SetUpReorderableList();
    void SetUpInGamePlayers();
    void SetUpConfidence(InGamePlayer& player);
    void SetTeamLineupElements(bool playCardAnimation);
    void ToggleTeamLineupWindow(bool val);
    void UpdateTeamLineup();
    void Continue() override;
    void GetUpdatedList();
    void GetRidOfFakeELEMENT();
    void UpdateInGamePlayerList();
    void BenchThePlayer(PlayerBattingStatus status);
    void SetPlayer(PlayerBattingStatus pbs, PlayerBattingStatus replacable);
    void AfterOut();
    void SwitchPlaces(PlayerBattingStatus pbs, int location);
    void OpenBoostConfidencePanel(TeamLineupElement* card);
    void SetUpBoostConfidencePanel();
    void BoostConfidenceButton(int boostVal);
    void CloseBoostConfidencePanel();
    void OpenTreatInjuryPanel(TeamLineupElement* card);
    void TreatInjuryButton();
    void CloseTreatInjuryPanel();
    void SetUpInjuries(TeamLineupElement& card, PlayerInjuryLevel level);
    void TogglePlayerBattingStratergy(TeamLineupElement* card);
    bool IsOpen() const override;
    InGamePlayer* FindPlayer(PlayerBattingStatus status) override;
    int SlotOf(const InGamePlayer& player) const override;
    void SendInNextBatsman() override;
    void OpenForStart() override { OnStartSetUp(); }
    // A touch on the window: the countdown stops and the window waits for its continue.
    void StopCountdown();

  private:
    engine::Routine CountUp(engine::Ref<TeamLineupElement> card, int to);
    engine::Routine BoostAnimation(engine::Ref<TeamLineupElement> card, int from, int to);
    engine::Routine FlipIn(engine::Ref<engine::GameObject> card, float delay);
    void SetStatusLabel(const InGamePlayer& player);
    TeamLineupElement* CardOf(const InGamePlayer& player) const;
    // The players as the cards show them now, the drag's placeholder left out.
    std::vector<InGamePlayer*> CardOrder() const;
    static std::string ConfidenceText(int value, int max);
    void ShowPanel(engine::GameObject* panel, bool show);
    void ShowBlocker();
    void CloseWindow();
    void ScaleOut(engine::GameObject* object, std::function<void()> hidden);
    void ShowStrategy(TeamLineupElement& card);
    void ShowActions(TeamLineupElement& card);
    void StartCountdown();
    engine::Routine Countdown();
    engine::RoutineHandle countdown;
    bool countingDown = false;
    bool closing = false;
    std::vector<std::unique_ptr<InGamePlayer>> copies;
};
