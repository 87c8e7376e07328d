// A controller as SDL reports it, from SDL's own virtual joystick (no device and no display
// needed): its presses and its stick arrive as the keys the game plays with.
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Runs a pad through SDL's real controller layer instead of hand-made events. The setup attaches a
// virtual joystick, opens it as a controller and empties the event queue; a test then changes the
// pad's state, and Drain lets SDL notice the change and passes the resulting events through the
// translator. The translator lasts the whole test, so each press must be released before the next
// case.
class VirtualControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        // Where SDL has no controller support the test is skipped, not failed. TearDown still runs
        // then, which is why it checks what was really opened.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "SDL's controllers cannot start: " << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        // Kept only once attaching has worked, so that TearDown does not detach a device that
        // never was.
        deviceIndex = index;
        controller = SDL_GameControllerOpen(index);
        ASSERT_NE(controller, nullptr) << SDL_GetError();
        // Borrowed from the controller, which owns it; closing the controller is enough.
        joystick = SDL_GameControllerGetJoystick(controller);
        // Throws away the events that attaching and opening caused, so the first case sees its own
        // alone.
        Drain();
    }
    void TearDown() override {
        // The controller is closed before its device is detached and before the subsystem goes.
        if (controller)
            SDL_GameControllerClose(controller);
        if (deviceIndex >= 0)
            SDL_JoystickDetachVirtual(deviceIndex);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // What the window's event loop would hand the game after the pad changed.
    std::vector<InputEvent> Drain() {
        // SDL queues an event only when an update sees the changed state, so both updates come
        // before the polling.
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        std::vector<InputEvent> out;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            translator.Translate(event, out);
        return out;
    }
    // Keeps key presses alone, so releases and unrelated SDL events do not disturb the comparison.
    std::vector<Key> KeysDown(const std::vector<InputEvent>& events) {
        std::vector<Key> keys;
        for (const InputEvent& event : events) {
            if (event.type == InputEventType::KeyDown)
                keys.push_back(event.key);
        }
        return keys;
    }

    SdlEventTranslator translator;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
    int deviceIndex = -1;
};

TEST_F(VirtualControllerTest, ButtonsAndTheStickArriveAsTheGamesKeys) {
    struct Case {
        const char* what;
        // Negative means the case moves the stick by axisX instead of pressing a button.
        int button;
        int axisX;
        Key key;
    };
    const Case cases[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, 0, Key::Enter},
        {"B", SDL_CONTROLLER_BUTTON_B, 0, Key::Escape},
        {"Start", SDL_CONTROLLER_BUTTON_START, 0, Key::Escape},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, Key::Down},
        {"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, Key::Left},
        {"stick right", -1, 30000, Key::Numpad6},
        {"stick left", -1, -30000, Key::Numpad4},
    };
    for (const Case& c : cases) {
        if (c.button >= 0) {
            SDL_JoystickSetVirtualButton(joystick, c.button, SDL_PRESSED);
        } else {
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX,
                                       static_cast<Sint16>(c.axisX));
        }
        EXPECT_EQ(KeysDown(Drain()), std::vector<Key>{c.key}) << c.what;
        // Back to rest before the next case, or a held button or a leaning stick would carry over
        // into it.
        if (c.button >= 0) {
            SDL_JoystickSetVirtualButton(joystick, c.button, SDL_RELEASED);
        } else {
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
        }
        // Letting go must not press anything new; the releases themselves are not looked at here.
        EXPECT_TRUE(KeysDown(Drain()).empty()) << c.what << " let go";
    }
}

}  // namespace
}  // namespace engine
