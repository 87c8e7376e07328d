// The season screen of the menu: the fixture cards, the next fixture, the checks before a match
// starts, the skip-a-match operations and the way back to the menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/roster/RosterTypes.h"
#include "game/season/Match.h"

#include <functional>
#include <string>
#include <vector>

class FlagArt;
class MatchProgressionElement;
class MatchProgressionRelay;
class Team;
class TransitionPrototype;

class MatchProgression : public engine::Component {
  public:
    using CardTemplate = std::function<MatchProgressionElement*(engine::GameObject* parent)>;

    // What the play control found.
    enum class StartCheck { Started, GravelyInjured, LowConfidence, IncompleteXI, NoClub };

    static constexpr int MinimumConfidenceLevelOfTeam_RequiredToStartTheMatch = 60;
    static constexpr float START_CURTAIN_SECONDS = 1;
    static constexpr float RETURN_CURTAIN_SECONDS = 2;
    static constexpr float SCROLL_SECONDS = 0.15f;
    static constexpr float PANEL_SECONDS = 0.15f;
    static constexpr float PANEL_SMALL = 0.6f;
    static constexpr const char* INJURED_MESSAGE =
        "Your team is gravely injured\n Please fix their injuries to continue!";
    static constexpr const char* LOW_CONFIDENCE_MESSAGE =
        "Team confidence level is too low\n Please boost confidence to continue!";
    static constexpr const char* INCOMPLETE_XI_MESSAGE =
        "Your playing XI is not complete\n Please sign eleven players to continue!";

    engine::Ref<TransitionPrototype> TP;
    int PlayerWonMatches = 0;
    int ScrollSnapMultiplier = 250;
    Nationality PlayerNationality = Nationality::None;
    TournamentPhase tournamentPhase = TournamentPhase::Qualifiers;
    std::string SimulationSceneName = "S3_Stadium_2";
    std::vector<Nationality> NationPool;
    Match LastMatch;
    // Indexed by nation; filled from the teams when the scene data leaves it empty.
    std::vector<Team*> TeamPool;

    engine::Ref<engine::GameObject> MatchInfoPanel;
    CardTemplate MatchProgressionElementPrefab;
    engine::Ref<engine::GameObject> ContentRef;
    engine::Ref<engine::GameObject> PlayerTeamCardLocationRef;
    engine::Ref<engine::Slider> MatchesProgressionBar;
    engine::Ref<engine::Text> CurrentSeasonHeaderText;
    engine::Ref<engine::Text> CurrentSeasonText_MatchesProgressionBarBox;
    engine::Ref<engine::Text> NextSeasonText_MatchesProgressionBarBox;
    engine::Ref<engine::Text> NextMatchText;
    engine::Ref<engine::Text> MatchInfoPanel_WinStatus;
    engine::Ref<engine::Text> MatchInfoPanel_PlayerMatchScore;
    engine::Ref<engine::Text> MatchInfoPanel_MatchTarget;
    engine::Ref<engine::Image> MatchInfoPanel_PlayerFlagIcon;
    engine::Ref<engine::Image> MatchInfoPanel_OppositeFlagIcon;
    // Shown for a played fixture only: it opens the fixture's scorecard.
    engine::Ref<engine::GameObject> MatchInfoPanel_ScorecardButton;
    // The fixture the info panel shows.
    Match MatchInfoPanel_Match;
    // Pressed as the user would; the navigation bar's tabs when the scene data leaves them unset.
    engine::Ref<engine::Button> ButtonForOpeningTeamManagementPanel;
    engine::Ref<engine::Button> ButtonForOpeningMatchProgressionPanel;
    // Paints the flags when the teams carry no picture of their own.
    engine::Ref<FlagArt> teamSymbols;

    BrevaneUtils::Boilerplates::Money Prize_Money;
    BrevaneUtils::Boilerplates::Followers Prize_Followers;
    int prizeMoneyConstant = 1000;
    int prizeFollowersConstant = 10;
    float PrizeMoney_MagnitudeConstantDivisor = 2;
    float PrizeFollower_MagnitudeConstantDivisor = 1.5f;
    bool WinStatus = false;
    bool Show_WatchAd_SkipMatchOption = false;

    void OnEnable() override;

    void LoadSimulation();
    StartCheck CheckIfPlayersAreInPlayingCondition();
    void OpenAndSetupMatchInfoPanel(const Match& match);
    void CloseMatchInfoPanel();
    void GoBackToMainMenu();
    void Calculate_SkipMatch_PrizeMoney_And_Followers();
    void MatchProgressionRelatedStuff();
    void ResetMerch_Advertisement();
    // The warning's yes: the team tab, where the XI can be cared for.
    void PositiveResponse();
    // The yes of the warning about a short XI, which only the auction can fill; the menu opens
    // the auction on it.
    engine::Event<> auctionWanted;

    engine::Sprite SymbolOf(const Team* team);

    // The texts of the screen, as the season and match numbers give them.
    static std::string SeasonHeaderText(int seasonNo);
    static std::string CurrentSeasonBoxText(int seasonNo);
    static std::string NextSeasonBoxText(int seasonNo);
    static std::string NextMatchLine(int matchNo, Nationality user, Nationality opponent);
    static std::string CardResultText(const Match& match);
    // The card row's position that puts fixture matchNo of `fixtures` in the middle.
    static float ScrollPosition(int fixtures, int matchNo, int snap);

  private:
    int scrollTweenCache = 0;
    int pendingDialogTab = -1;

    void OpenSeason(MatchProgressionRelay& relay);
    void StartNewSeason(MatchProgressionRelay& relay);
    void DrawFixtures(MatchProgressionRelay& relay);
    void BuildCards(MatchProgressionRelay& relay, bool fresh);
    void CreateUserCard();
    void UpdateTexts(const MatchProgressionRelay& relay);
    void Scroll(const MatchProgressionRelay& relay);
    bool HasCards() const;
    void FillTeamPool();
    Team* TeamOf(Nationality nation) const;
    void Warn(const char* message, const char* positiveLabel, std::function<void()> answer);
    void StartMatch(MatchProgressionRelay& relay);
    engine::Routine LoadMatchScene();
    engine::Routine ReturnToMenu();
    TransitionPrototype* Curtain();
    engine::Button* NavigationTab(engine::Ref<engine::Button>& button, int tab) const;
};
