// One over of batting practice in the stadium: six balls bowled and batted with the match's own
// pieces, for nothing (no prize, no fans, no season, no confidence), while the coach's card
// teaches when to press, what SAFE and RISK mean and what AUTO does. Each lesson moves on when
// the player has done what it teaches; at the end of the over the session card leads on. Once
// the match's tutorial is done, a visit shows the session card at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/season/Innings.h"

#include <optional>
#include <string>

class BallDataManager;
class PracticeLineup;
class TutorialMaster;

class PracticeOverController : public engine::Component {
  public:
    static constexpr int OVERS = 1;
    // More than an over can score, so the chase never ends it before its sixth ball.
    static constexpr int TARGET = Innings::BALLS_PER_OVER * 6 + 1;

    // The coach's entries of the nets step, each moved on by what it teaches.
    static constexpr const char* WHEN_TO_PRESS = "WhenToPress";
    static constexpr const char* SAFE_AND_RISK = "SafeAndRisk";
    static constexpr const char* AUTO = "Auto";
    static constexpr const char* AUTO_BATS = "AutoBats";
    static constexpr const char* BACK_TO_THE_CLUB = "BackToTheClub";

    engine::Ref<BallDataManager> match;
    engine::Ref<PracticeLineup> lineup;
    engine::Ref<engine::GameObject> sessionCard;
    engine::Ref<engine::Text> sessionLine;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The over is being bowled (false on a visit after the match's tutorial).
    bool Practising() const { return practising; }
    bool OverDone() const { return overDone; }
    // What the session card says of an over.
    static std::string Summary(const Innings& over);

  private:
    enum class Taught { Stroke, AutoOn, OverDone };

    static TutorialMaster* Coach();
    // The coach's card is up with lines to read before play goes on.
    static bool CoachHolds();
    static std::string CoachEntry();
    static void Teach(Taught what);
    void Play();
    void WatchTheBall();
    void EndOver();
    void ShowSession();
    void GiveBackTheRandomStream();

    // The game's random stream as the nets found it: the over draws from a copy, so a club
    // plays the same seasons with or without its visits to the nets.
    std::optional<engine::Random::State> gameStream;
    bool practising = false;
    bool started = false;
    bool overDone = false;
    bool stroke = false;
};
