// A game controller's buttons and stick as the keys the game already plays with, built from
// hand-made SDL events so no controller is needed.
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Feeds hand-made controller events to the translator and compares the key events that come out.
// Small builders fill in SDL's event union, a helper runs a batch through a translator and reduces
// the result to type and key, and the tests compare whole sequences. The translator remembers what
// is held between batches, so a test either makes a new one for each case or relies on that memory
// on purpose.
SDL_Event Button(Uint8 button, bool down) {
    SDL_Event event{};
    event.cbutton.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = button;
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// SDL gives an axis as a signed 16-bit value around 0: negative is left on X and up on Y.
SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.caxis.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

// The parts of an InputEvent that matter here; leaving the rest out keeps it from deciding a
// comparison.
struct Seen {
    InputEventType type;
    Key key;
    bool operator==(const Seen&) const = default;
};

// The translator comes in by reference, so what it holds carries over to the next call with the
// same one.
std::vector<Seen> Translate(SdlEventTranslator& translator, const std::vector<SDL_Event>& in) {
    std::vector<InputEvent> out;
    for (const SDL_Event& event : in)
        translator.Translate(event, out);
    std::vector<Seen> seen;
    for (const InputEvent& event : out)
        seen.push_back({event.type, event.key});
    return seen;
}

TEST(SdlControllerTranslatorTest, ButtonsAreTheKeysThatMoveTheFocusAndAnswer) {
    struct Case {
        Uint8 button;
        Key key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
                          {SDL_CONTROLLER_BUTTON_A, Key::Enter},
                          {SDL_CONTROLLER_BUTTON_B, Key::Escape},
                          {SDL_CONTROLLER_BUTTON_START, Key::Escape}};
    for (const Case& c : cases) {
        // A new translator for each case, so that no held button reaches the next one.
        SdlEventTranslator translator;
        EXPECT_EQ(
            Translate(translator, {Button(c.button, true), Button(c.button, false)}),
            (std::vector<Seen>{{InputEventType::KeyDown, c.key}, {InputEventType::KeyUp, c.key}}))
            << "button " << int(c.button);
    }
    // A button with no key of its own gives no event at all, rather than an unknown key.
    SdlEventTranslator translator;
    EXPECT_TRUE(Translate(translator, {Button(SDL_CONTROLLER_BUTTON_GUIDE, true)}).empty());
}

TEST(SdlControllerTranslatorTest, TheSticksEightDirectionsAreTheKeypadsEightStrokes) {
    struct Case {
        int x, y;
        Key key;
    };
    // Close to the axis limit of 32767 and well past the press mark, while the 5000 below stays
    // under it. Up is negative, so {0, -FULL} is Numpad8, the top of the keypad.
    constexpr int FULL = 30000;
    const Case cases[] = {{FULL, 0, Key::Numpad6},    {FULL, -FULL, Key::Numpad9},
                          {0, -FULL, Key::Numpad8},   {-FULL, -FULL, Key::Numpad7},
                          {-FULL, 0, Key::Numpad4},   {-FULL, FULL, Key::Numpad1},
                          {0, FULL, Key::Numpad2},    {FULL, FULL, Key::Numpad3},
                          {5000, 5000, Key::Unknown}, {0, 0, Key::Unknown}};
    for (const Case& c : cases) {
        EXPECT_EQ(
            SdlControllerTranslator::KeyOfStick(c.x, c.y, SdlControllerTranslator::PRESS_THRESHOLD),
            c.key)
            << c.x << ", " << c.y;
    }
}

// Pressing and letting go have separate marks, so a stick trembling near one of them does not
// stutter: 20000 presses, 12000 still holds, and 2000 releases.
TEST(SdlControllerTranslatorTest, TheStickHoldsItsDirectionUntilItComesBackAndLetsGoOnUnplug) {
    SdlEventTranslator translator;
    // Leaning right past the mark presses; easing back but above the lower mark holds.
    EXPECT_EQ(Translate(translator, {Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000),
                                     Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000)}),
              (std::vector<Seen>{{InputEventType::KeyDown, Key::Numpad6}}));
    EXPECT_EQ(Translate(translator, {Axis(SDL_CONTROLLER_AXIS_LEFTX, 2000)}),
              (std::vector<Seen>{{InputEventType::KeyUp, Key::Numpad6}}));

    // An unplugged controller sends no releases of its own, so its removal must produce a key-up
    // for both the held button and the held direction, or they would stay down for good.
    SDL_Event removed{};
    removed.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
    EXPECT_EQ(Translate(translator, {Button(SDL_CONTROLLER_BUTTON_A, true),
                                     Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), removed}),
              (std::vector<Seen>{{InputEventType::KeyDown, Key::Enter},
                                 {InputEventType::KeyDown, Key::Numpad8},
                                 {InputEventType::KeyUp, Key::Enter},
                                 {InputEventType::KeyUp, Key::Numpad8}}));
}

}  // namespace
}  // namespace engine
