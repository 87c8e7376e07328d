// The developer match simulation: draw a match's overs and target from chosen ranges, play it
// ball by ball with one button per outcome, and read what the match would have earned. The
// club's money and fans stay on show in the top bar, and the way back leads to the menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/roster/InGamePlayer.h"
#include "game/season/MatchEvent.h"

#include <array>
#include <string>

class EventBus;

// The values the screen is set up with, in the order its rows show them.
enum class SimulatorSetting {
    Performance,
    AdvertisingPercentage,
    OversMin,
    OversMax,
    TargetMin,
    TargetMax,
    COUNT
};

class Simulator : public engine::Component {
  public:
    static constexpr int BALLS_PER_OVER = 6;
    static constexpr int WICKETS = 11;

    struct SettingRange {
        const char* label;
        float value;
        float step;
        float min;
        float max;
    };

    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::GameObject> eventButtons;
    engine::Ref<engine::GameObject> scorecard;
    engine::Ref<engine::GameObject> summaryPanel;
    engine::Ref<engine::Text> parametersText;
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Text> totalOversText;
    engine::Ref<engine::Text> currentScoreText;
    engine::Ref<engine::Text> wicketsText;
    engine::Ref<engine::Text> currentOversText;
    engine::Ref<engine::Text> summaryText;
    std::array<engine::Ref<engine::Text>, static_cast<size_t>(SimulatorSetting::COUNT)>
        settingTexts;
    // Counts the milestones and the followers of the simulated match, as a match's own does.
    engine::Ref<EventBus> bus;

    static const SettingRange& RangeOf(SimulatorSetting setting);

    void Awake() override;
    void Start() override;
    void Update() override;

    float Setting(SimulatorSetting setting) const;
    // One step up (+1) or down (-1), kept in the setting's range; a minimum never passes its
    // maximum.
    void Nudge(SimulatorSetting setting, int direction);
    void Generate();
    void PlayMatch();
    // Ignored once the match is over.
    void RegisterMatchEvent(MatchEvent event);
    void MatchOver();
    void ProcessMatchData();
    // Back to the set-up for another match.
    void NewMatch();
    void LoadScene();

    int Overs() const { return overs; }
    int Target() const { return target; }
    int Score() const { return score; }
    int Wickets() const { return wickets; }
    int Balls() const { return balls; }
    bool Ended() const { return ended; }
    bool Won() const { return won; }

    static std::string ParametersText(int overs, int target);
    static std::string OversText(int balls);

  private:
    std::array<float, static_cast<size_t>(SimulatorSetting::COUNT)> settings{};
    InGamePlayer batsman;
    int overs = 0;
    int target = 0;
    int score = 0;
    int wickets = 0;
    int balls = 0;
    bool ended = false;
    bool won = false;
    unsigned draws = 0;
    std::string shownMoney;
    std::string shownFans;

    int Draw(int minInclusive, int maxExclusive);
    void ShowSetting(SimulatorSetting setting);
    void ShowScore();
    void ShowAmounts();
    bool MatchIsOver() const;
};
