/*
 * Deals each ball's strokes onto the direction buttons and swipe records, and paints, shows and
 * presses them. Bind comes first, since everything else looks buttons and records up by direction.
 * Deal then clears the last ball, rolls run values, wires the strokes and paints them as coming.
 * Clicks, keys and swipes all lead to the stroke wired for their direction: keys invoke the
 * button's own click event, and swipes have a record that points at the stroke.
 */
#include "game/match/ShotControls.h"

#include "engine/app/Input.h"

#include <algorithm>

namespace {

void SetActive(const engine::Ref<engine::Button>& button, bool value) {
    if (button)
        button->gameObject()->SetActive(value);
}

// Out and Four are the risky results; this one test decides the safety level, and through it the
// button's colour and word.
bool IsRisky(RunsEnum runs) {
    return runs == RunsEnum::Out || runs == RunsEnum::Four;
}

}  // namespace

// Entry i of both arrays belongs to BUTTON_ORDER[i]. The records are kept as plain pointers, so
// they must outlive their use here, and none may be null because Clear and RecordFor dereference
// them.
void ShotControls::Bind(const Buttons& from, const Records& swipes) {
    all.clear();
    for (size_t i = 0; i < from.size(); ++i) {
        buttons[BUTTON_ORDER[i]] = from[i];
        records[BUTTON_ORDER[i]] = swipes[i];
        all.push_back(from[i]);
    }
}

// An unknown direction gives an empty reference, which callers test before use.
engine::Ref<engine::Button> ShotControls::ButtonFor(Direction direction) const {
    auto it = buttons.find(direction);
    return it == buttons.end() ? engine::Ref<engine::Button>() : it->second;
}

void ShotControls::Deal(const std::vector<BattingStyleData*>& counters,
                        PlayerBattingStratergy strategy, const RunRoll& roll, const Press& press) {
    // The order matters: Clear would wipe new wiring, and Wire reads the safety level that Roll
    // sets. The buttons are still hidden when this returns; Show brings them up.
    Clear();
    Roll(counters, strategy, roll);
    for (BattingStyleData* stroke : counters) {
        if (stroke)
            Wire(*stroke, press);
    }
    Paint(Look::Coming);
}

void ShotControls::Clear() {
    live.clear();
    faces.clear();
    for (const auto& button : all) {
        // A button without a counter this ball plays nothing, not an earlier ball's stroke.
        if (button)
            button->onClick.RemoveAllListeners();
        SetActive(button, false);
        if (button && button->targetGraphic)
            button->targetGraphic->color = engine::Color{1, 1, 1, 1};
        if (auto* face = button ? button->GetComponent<ShotButtonFace>() : nullptr)
            face->ShowDead();
    }
    // Hands every swipe back to its default stroke; Wire switches this off again for the
    // directions that get a counter.
    for (auto& [direction, record] : records)
        record->useDefaultBSD = true;
}

void ShotControls::Roll(const std::vector<BattingStyleData*>& counters,
                        PlayerBattingStratergy strategy, const RunRoll& roll) {
    // These stand if the first counter is null: One is not risky and COUNT is not expected to
    // match a stroke's direction, so a safe batsman's second counter then rolls for itself.
    RunsEnum first = RunsEnum::One;
    Direction firstDirection = Direction::COUNT;
    for (size_t i = 0; i < counters.size(); ++i) {
        BattingStyleData* stroke = counters[i];
        if (!stroke)
            continue;
        // The index counts null entries too, so the special cases go by position in the list. With
        // Safe, a first roll of Four makes the second One without calling roll; a first roll of
        // One is repeated in the same direction and rolled anew in another.
        if (i == 0) {
            stroke->runsToMake = roll();
            first = stroke->runsToMake;
            firstDirection = stroke->ShotDirection;
        } else if (i == 1 && strategy == PlayerBattingStratergy::Safe) {
            // A safe batsman's second button repeats a safe first one or is a single after a
            // risky one; in another direction it rolls unless the first was risky.
            if (IsRisky(first))
                stroke->runsToMake = RunsEnum::One;
            else
                stroke->runsToMake = stroke->ShotDirection == firstDirection ? first : roll();
        } else {
            stroke->runsToMake = roll();
        }
        stroke->shotSafetyLevel =
            IsRisky(stroke->runsToMake) ? ShotSafetyLevel::Unsafe : ShotSafetyLevel::Safe;
    }
}

// Keeps the stroke's address in both the click listener and the swipe record, so the stroke must
// stay alive until the next deal replaces them.
void ShotControls::Wire(BattingStyleData& stroke, const Press& press) {
    bool unsafe = stroke.shotSafetyLevel == ShotSafetyLevel::Unsafe;
    engine::Ref<engine::Button> button = ButtonFor(stroke.ShotDirection);
    if (button) {
        // Two counters can share a direction. The button then keeps a single face, which takes the
        // later stroke's risk, and is listed once in live.
        auto known = std::find_if(faces.begin(), faces.end(),
                                  [&button](const Face& f) { return f.button == button; });
        if (known == faces.end())
            faces.push_back({button, button->GetComponent<ShotButtonFace>(), unsafe});
        else
            known->risky = unsafe;
        engine::Ref<engine::Button> pressed = button;
        BattingStyleData* played = &stroke;
        // The callback is captured by value, because the reference passed to Deal may not outlast
        // that call, while a click comes later.
        button->onClick.AddListener(this, [press, played, pressed] {
            if (press)
                press(played, pressed.Get());
        });
        if (std::find(live.begin(), live.end(), button) == live.end())
            live.push_back(button);
    }
    // Written even when the direction has no button, so a swipe can still play the stroke. A
    // second counter of the same direction overwrites the first.
    StoreHitProcessorData& swipe = RecordFor(stroke.ShotDirection);
    swipe.bsd = &stroke;
    swipe.runstoCalc = false;
    swipe.useDefaultBSD = false;
}

void ShotControls::Paint(Look to) {
    look = to;
    for (const Face& face : faces)
        Paint(face, to);
}

// The picture and the face are handled separately, so a button without a ShotButtonFace is still
// coloured. Painting also resets the cue bar: full for Lit, empty for the other two looks, so a
// Cue value has to be set after it.
void ShotControls::Paint(const Face& face, Look to) {
    engine::Color colour = face.risky ? LIVE_RISKY : LIVE_SAFE;
    // A risky button is LIVE_RISKY at alpha 0.55 while coming, LIVE_RISKY at full alpha when lit,
    // and SPENT at 0.55 afterwards, when safe and risky share one grey.
    if (to != Look::Lit)
        colour = (to == Look::Spent ? SPENT : colour).WithAlpha(ShotButtonFace::FADED_ALPHA);
    if (face.button && face.button->targetGraphic)
        face.button->targetGraphic->color = colour;
    if (!face.face)
        return;
    if (to == Look::Coming)
        face.face->ShowComing(face.risky);
    else if (to == Look::Lit)
        face.face->ShowLive(face.risky);
    else
        face.face->ShowSpent(face.risky);
}

std::string ShotControls::Describe() const {
    std::string out;
    // Walks the map rather than the faces, so the text follows the order of the Direction values
    // and not the order of the deal.
    for (const auto& [direction, button] : buttons) {
        auto face = std::find_if(faces.begin(), faces.end(),
                                 [&button](const Face& f) { return f.button == button; });
        if (face == faces.end())
            continue;
        out += (out.empty() ? "" : " ") + std::string(DirectionName(direction)) +
               (face->risky ? "=RISK" : "=SAFE");
    }
    return out;
}

void ShotControls::Cue(float fill) {
    for (const Face& face : faces) {
        if (face.face)
            face.face->SetCue(fill);
    }
}

void ShotControls::Show(bool state, bool allEight) {
    if (allEight) {
        for (const auto& button : all)
            SetActive(button, state);
    }
    // With allEight false, buttons without a counter keep whatever visibility they had.
    for (const auto& button : live)
        SetActive(button, state);
}

std::optional<Direction> ShotControls::SwipeDirection(const std::string& id) {
    static const std::map<std::string, Direction> NAMES = {{"Up", Direction::Up},
                                                           {"Down", Direction::Down},
                                                           {"Left", Direction::Left},
                                                           {"Right", Direction::Right},
                                                           {"UpLeft", Direction::UpLeft},
                                                           {"UpRight", Direction::UpRight},
                                                           {"DownLeft", Direction::DownLeft},
                                                           {"DownRight", Direction::DownRight}};
    // The match is exact, including case; any other name gives no direction.
    auto it = NAMES.find(id);
    if (it == NAMES.end())
        return std::nullopt;
    return it->second;
}

bool ShotControls::ReadDirectionKeys() {
    using engine::Input;
    using engine::Key;
    struct Binding {
        Key key;
        Direction direction;
    };
    static constexpr Binding KEYS[] = {{Key::Up, Direction::Up},
                                       {Key::Down, Direction::Down},
                                       {Key::Left, Direction::Left},
                                       {Key::Right, Direction::Right},
                                       {Key::Numpad8, Direction::Up},
                                       {Key::Numpad2, Direction::Down},
                                       {Key::Numpad4, Direction::Left},
                                       {Key::Numpad6, Direction::Right},
                                       {Key::Numpad7, Direction::UpLeft},
                                       {Key::Numpad9, Direction::UpRight},
                                       {Key::Numpad1, Direction::DownLeft},
                                       {Key::Numpad3, Direction::DownRight}};
    // The first key in table order that went down this frame is the only one handled, so arrows
    // come before the numpad. The result is inverted: true means the press found no usable button,
    // and false means either that it was taken or that no key went down.
    for (const Binding& b : KEYS) {
        if (Input::GetKeyDown(b.key))
            return !PressDirection(b.direction);
    }
    return false;
}

bool ShotControls::PressDirection(Direction direction) {
    engine::Ref<engine::Button> button = ButtonFor(direction);
    // A hidden or disabled button refuses the press. A shown button without a counter accepts it
    // and returns true, though Clear has removed its listeners.
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable())
        return false;
    button->onClick.Invoke();
    return true;
}
