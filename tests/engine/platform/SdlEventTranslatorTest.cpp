// SDL events to InputEvents, built by hand so no display is needed.
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns hand-built SDL events into InputEvents and checks the exact sequence that results.
// Builders fill in the member of SDL's event union that matches each kind, and the fixture gives
// the translator a fixed window and drawable size so pointer positions can be worked out by hand.
// One translator serves a whole test and keeps its state between calls: which finger leads,
// whether the game is paused, and whether the window is hidden. The pause tests therefore depend
// on the order of their events.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Window events share one SDL type; what happened is in the inner event field.
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

// For events whose type alone says everything; the rest of the union stays zero.
SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

class SdlEventTranslatorTest : public testing::Test {
  protected:
    // A 270 x 600 window on a double-density screen: drawable 540 x 1200, bars top and bottom.
    void SetUp() override { translator.SetGeometry({270, 600}, {540, 1200}); }

    // Returns just the events this batch caused, so a test can look at one step at a time while
    // the translator carries its state on.
    std::vector<InputEvent> Translate(std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& event : events) {
            translator.Translate(event, out);
        }
        return out;
    }

    SdlEventTranslator translator;
};

// Window units are doubled to drawable pixels, then the top bar of 120 is taken off. So (135, 300)
// becomes (270, 600) and then (270, 480), and (0, 60) lands on the picture's top left corner.
TEST_F(SdlEventTranslatorTest, MouseIsThePointerInLogicalCoordinates) {
    EXPECT_THAT(Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 135, 300), MouseMotion(0, 60),
                           MouseButton(SDL_MOUSEBUTTONUP, 270, 540)}),
                ElementsAre(InputEvent::PointerDown({270, 480}), InputEvent::PointerMove({0, 0}),
                            InputEvent::PointerUp({540, 960})));
}

// SDL also reports touches as mouse events marked with SDL_TOUCH_MOUSEID. The finger events
// already drive the pointer, so taking these too would count a touch twice.
TEST_F(SdlEventTranslatorTest, OtherButtonsAndTouchCopiesAreIgnored) {
    EXPECT_THAT(
        Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                   MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   MouseMotion(10, 10, SDL_TOUCH_MOUSEID)}),
        IsEmpty());
}

TEST_F(SdlEventTranslatorTest, FirstFingerDrivesThePointerUntilItLifts) {
    EXPECT_THAT(
        Translate({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                   Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.0f, 0.1f),
                   Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 1.0f, 0.9f),
                   Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f)}),
        ElementsAre(InputEvent::PointerDown({270, 480}), InputEvent::PointerMove({0, 0}),
                    InputEvent::PointerUp({540, 960}), InputEvent::PointerDown({270, 480})));
}

// A held key's repeat is passed on with its mark, while a key missing from the table, here Caps
// Lock, gives no event.
TEST_F(SdlEventTranslatorTest, KeysIncludingTheDeveloperShortcuts) {
    EXPECT_THAT(Translate({KeyEvent(SDL_KEYDOWN, SDLK_r), KeyEvent(SDL_KEYUP, SDLK_r),
                           KeyEvent(SDL_KEYDOWN, SDLK_t, 1), KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK),
                           KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)}),
                ElementsAre(InputEvent::KeyDown(Key::R), InputEvent::KeyUp(Key::R),
                            InputEvent::KeyDown(Key::T, true), InputEvent::KeyDown(Key::Escape)));
}

// Left and right Shift share a key, as do both Alts and both Enters. This suite's name differs
// from the fixture's because GoogleTest does not let TEST and TEST_F share a suite.
TEST(SdlEventTranslator, KeyTable) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_DOWN, Key::Down},
        {SDLK_F13, Key::Unknown},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
        {SDLK_LCTRL, Key::Unknown},
    };
    for (const auto& [code, key] : cases) {
        EXPECT_EQ(SdlEventTranslator::KeyFromSdl(code), key) << code;
    }
}

// Losing focus and being minimised are separate reasons to pause, and the game pauses on the first
// and resumes when neither is left. Restoring the window therefore only shows it; the resume waits
// for the focus.
TEST_F(SdlEventTranslatorTest, FocusAndMinimiseGiveOnePauseAndOneResume) {
    EXPECT_THAT(
        Translate({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)}),
        ElementsAre(InputEvent::Of(InputEventType::FocusLost),
                    InputEvent::Of(InputEventType::Pause), InputEvent::Of(InputEventType::Hidden)));
    EXPECT_TRUE(translator.Paused());
    EXPECT_THAT(Translate({Window(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre(InputEvent::Of(InputEventType::Shown)));
    EXPECT_THAT(Translate({Window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre(InputEvent::Of(InputEventType::FocusGained),
                            InputEvent::Of(InputEventType::Resume)));
    EXPECT_FALSE(translator.Paused());
}

// Minimising pauses with no focus event at all. Going out, Pause comes before Hidden; coming back,
// Resume comes before Shown. The second round shows that the state was fully cleared by the first.
TEST_F(SdlEventTranslatorTest, MinimiseAloneAndGoingToTheBackgroundPauseAndHide) {
    const InputEvent pause = InputEvent::Of(InputEventType::Pause);
    const InputEvent resume = InputEvent::Of(InputEventType::Resume);
    const InputEvent hidden = InputEvent::Of(InputEventType::Hidden);
    const InputEvent shown = InputEvent::Of(InputEventType::Shown);
    EXPECT_THAT(Translate({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
                           Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERFOREGROUND)}),
                ElementsAre(pause, hidden, resume, shown, pause, hidden, resume, shown));
}

TEST_F(SdlEventTranslatorTest, AWindowThatOnlyLostFocusIsNotHidden) {
    EXPECT_THAT(
        Translate({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
        ElementsAre(
            InputEvent::Of(InputEventType::FocusLost), InputEvent::Of(InputEventType::Pause),
            InputEvent::Of(InputEventType::FocusGained), InputEvent::Of(InputEventType::Resume)));
}

// Four events give three redraws: a window that merely moved keeps its picture.
TEST_F(SdlEventTranslatorTest, AWindowThatLostItsPictureAsksForARedraw) {
    EXPECT_THAT(Translate({Window(SDL_WINDOWEVENT_EXPOSED), Window(SDL_WINDOWEVENT_SHOWN),
                           Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_MOVED)}),
                ElementsAre(InputEvent::Of(InputEventType::Exposed),
                            InputEvent::Of(InputEventType::Exposed),
                            InputEvent::Of(InputEventType::Exposed)));
}

TEST_F(SdlEventTranslatorTest, QuitWheelAndText) {
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    // The whole-number wheel fields stay zero, so the expected amounts can only come from the
    // precise ones.
    wheel.wheel.preciseX = 0.5f;
    wheel.wheel.preciseY = -2.0f;
    // A flipped wheel reports its directions reversed, so both signs are turned: (0.5, -2) becomes
    // (-0.5, 2).
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xc3\xa9");
    EXPECT_THAT(Translate({wheel, text, Of(SDL_QUIT), Of(SDL_KEYMAPCHANGED)}),
                ElementsAre(InputEvent::Wheel({-0.5f, 2.0f}), InputEvent::Text("\xc3\xa9"),
                            InputEvent::Of(InputEventType::Quit)));
}

}  // namespace
}  // namespace engine
