// Sets the match scene up for the match it shows: the opponent, the nations' flags and short
// names, the kits, the opening curtain, the intro fly-around, then the batting lineup window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TransitionPrototype.h"
#include "game/roster/RosterTypes.h"

#include <map>
#include <string>

class BattingLineup;

class GameSceneManager : public engine::Component {
  public:
    static constexpr float INTRO_SECONDS = 12;

    // The nation of the match the stadium shows, set as the stadium is built: the fixture's,
    // or in a replay the replayed match's.
    Nationality OpponentNationNationality = Nationality::None;
    engine::Ref<engine::Image> PlayerNationImage;
    engine::Ref<engine::Image> OpponentNationImage;
    engine::Ref<engine::Text> PlayerNationNameText;
    engine::Ref<engine::Text> OpponentNationNameText;
    engine::Ref<BattingLineup> TeamLineupManagerRef;
    engine::Ref<TransitionPrototype> TP;
    engine::Ref<engine::GameObject> RandomMoveThroughSceneCamera;
    // Shown while the intro flies around; a tap on it ends the intro at once.
    engine::Ref<engine::GameObject> IntroSkip;
    std::map<Nationality, std::string> NationalityToNameShortForm;

    // The kit colour of a nation.
    static engine::Color JerseyOf(Nationality nationality);
    static Nationality UserNationality();
    engine::Color GetPlayerTeamJersey() const;
    engine::Color GetOpponentTeamJersey() const;
    const std::string& ShortForm(Nationality nationality) const;

    void Awake() override;
    void Start() override;
    // Ends the intro fly-around now and opens the lineup, as its end would.
    void SkipIntro();
    bool IntroRunning() const { return introRunning; }

  private:
    engine::Routine SetUp();
    void EndIntro();
    engine::RoutineHandle setUpHandle;
    bool introRunning = false;
    static void ShowFlag(engine::Image* image, Nationality nationality);
};
