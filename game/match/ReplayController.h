// Plays a kept match again in the stadium: the stream as it was, each pair as it went in and
// each input on the frame it came on, while the one watching may only skip to the end, pause,
// or watch at X1, X3 or X5. Nothing of it counts: no records, no prize, no season, and the
// game's random stream is given back as the replay found it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/season/Scorecard.h"

#include <optional>
#include <string>

class BallDataManager;
class ReplayLineup;

class ReplayController : public engine::Component {
  public:
    // Frames run for each frame while skipping to the end.
    static constexpr int SKIP_PACE = 240;

    engine::Ref<BallDataManager> match;
    engine::Ref<ReplayLineup> lineup;
    engine::Ref<engine::Text> speedLabel;
    engine::Ref<engine::Text> pauseLabel;
    engine::Ref<engine::Text> resultLine;

    // Takes the match to play and sets the stream where the stadium opened; called while the
    // stadium is being built, before anything in it wakes.
    void Prepare(MatchSheet sheet);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Skip();
    void TogglePause();
    // X1, X3, X5, X1.
    void NextSpeed();
    int Speed() const { return speed; }
    bool Paused() const { return paused; }
    // The first pair has gone in: play is under way.
    bool Begun() const { return begun; }
    bool Finished() const { return finished; }
    const MatchSheet& Sheet() const { return sheet; }
    // "X3".
    static std::string SpeedText(int speed);

  private:
    void OnFrameStart();
    void Begin();
    // The inputs of this frame given at this point of it: between frames, or during one.
    void PlayDue(bool between);
    void Apply(const MatchInput& input);
    void Finish();
    void ApplyPace() const;
    void GiveBackTheRandomStream();
    int Step() const;

    MatchSheet sheet;
    std::optional<engine::Random::State> gameStream;
    size_t next = 0;
    int64_t firstFrame = 0;
    int speed = 1;
    bool begun = false;
    bool paused = false;
    bool skipping = false;
    bool finished = false;
};
