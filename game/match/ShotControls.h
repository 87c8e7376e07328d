// The striker's eight direction controls: their buttons, what a swipe in each direction does
// this ball, the counter strokes dealt to them at each release, and the direction keys. It knows
// nothing of the ball's cycle: whoever owns it says what a roll of the run table is, what a
// press of a live button does, and when the window opens and closes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/match/BattingStyleData.h"
#include "game/match/MatchTypes.h"
#include "game/match/ShotButtonFace.h"
#include "game/roster/InGamePlayer.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ShotControls {
  public:
    // The pictures of live direction buttons: a safe and a risky stroke. Dead ones are white.
    // Until the shot window opens a live button shows its colour faded; once it has closed, grey.
    static constexpr engine::Color LIVE_SAFE{0.2f, 0.77f, 0.42f, 1};
    static constexpr engine::Color LIVE_RISKY{0.94f, 0.32f, 0.31f, 1};
    static constexpr engine::Color SPENT{0.62f, 0.66f, 0.72f, 1};
    // How a live button looks: before, in and after the shot window.
    enum class Look { Coming, Lit, Spent };

    using Buttons = std::array<engine::Ref<engine::Button>, 8>;
    using Records = std::array<StoreHitProcessorData*, 8>;
    // One roll of the batsman's run table.
    using RunRoll = std::function<RunsEnum()>;
    // A live button was pressed: the stroke it carries and the button.
    using Press = std::function<void(BattingStyleData* stroke, engine::Button* button)>;

    // The buttons and the swipe records, in BUTTON_ORDER.
    void Bind(const Buttons& buttons, const Records& records);
    // This ball's counters: every button goes dead, then each counter is given its run value
    // and its direction's button and swipe record. Two of one direction: the later wins. The
    // live buttons come up faded, their cue empty.
    void Deal(const std::vector<BattingStyleData*>& counters, PlayerBattingStratergy strategy,
              const RunRoll& roll, const Press& press);
    // The live buttons' cue bars, `fill` of their length; the faces are left as they are.
    void Cue(float fill);
    // The window is open: the live buttons in full colour.
    void Light() { Paint(Look::Lit); }
    // The window has closed: the live buttons grey until they go.
    void Spend() { Paint(Look::Spent); }
    Look Looks() const { return look; }
    // All eight buttons too when asked, else only the live ones.
    void Show(bool state, bool allEight);
    // A direction key: presses that direction's button when it is shown; false when it is not.
    bool PressDirection(Direction direction);
    // True when a direction key was pressed and its button was not there to take it.
    bool ReadDirectionKeys();
    // The direction a swipe detector names, if it is one of the eight.
    static std::optional<Direction> SwipeDirection(const std::string& id);

    StoreHitProcessorData& RecordFor(Direction direction) { return *records.at(direction); }
    engine::Ref<engine::Button> ButtonFor(Direction direction) const;
    // The live directions with their risk, "Up=SAFE Left=RISK", for the log.
    std::string Describe() const;
    // The buttons that carry a counter this ball.
    const std::vector<engine::Ref<engine::Button>>& LiveButtons() const { return live; }

  private:
    // A live button with what painting it reads, found once at the deal.
    struct Face {
        engine::Ref<engine::Button> button;
        engine::Ref<ShotButtonFace> face;
        bool risky = false;
    };

    void Clear();
    static void Roll(const std::vector<BattingStyleData*>& counters,
                     PlayerBattingStratergy strategy, const RunRoll& roll);
    void Wire(BattingStyleData& stroke, const Press& press);
    void Paint(Look to);
    static void Paint(const Face& face, Look to);

    std::vector<engine::Ref<engine::Button>> all;
    std::vector<engine::Ref<engine::Button>> live;
    std::vector<Face> faces;
    Look look = Look::Coming;
    std::map<Direction, engine::Ref<engine::Button>> buttons;
    std::map<Direction, StoreHitProcessorData*> records;
};
