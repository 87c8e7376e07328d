// The real window and GLES context; needs a display (Xvfb will do) and is skipped without one.
#include "engine/platform/sdl/SdlPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::Contains;

// Opens a real SDL window and checks the platform built on it: context, sizes, input, clock, swap
// pacing and device settings. SetUp skips the test when there is no display or SDL video will not
// start. Otherwise a test calls Open first, because the later steps use the platform it creates.
// Input is pushed onto SDL's own queue and read back through PollEvents, where events from the
// window system can be mixed in, so tests look for theirs among the rest.
class SdlPlatformTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            GTEST_SKIP() << "no DISPLAY";
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "SDL video cannot start: " << SDL_GetError();
        }
        // TearDown also runs after a skip, so this records that video really started and that
        // there is a start to undo.
        videoChecked = true;
    }
    void TearDown() override {
        // The window and its context need SDL video, so the platform goes before the subsystem is
        // shut down.
        platform.reset();
        if (videoChecked) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // A height of 0 leaves the size to the platform, which then picks one that fits the display.
    void Open(int windowHeight) {
        SdlPlatformOptions options;
        options.title = "Test & Title";
        options.windowHeight = windowHeight;
        std::string error;
        platform = SdlPlatform::Create(options, error);
        ASSERT_NE(platform, nullptr) << error;
    }

    // Events SDL has queued are only seen by the next poll; give the window system a moment.
    std::vector<InputEvent> PollAfterPush(SDL_Event event) {
        SDL_PushEvent(&event);
        std::vector<InputEvent> events;
        platform->PollEvents(events);
        return events;
    }

    bool videoChecked = false;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowWithAGles3Context) {
    Open(480);
    EXPECT_FALSE(platform->IsHeadless());
    EXPECT_STREQ(SDL_GetWindowTitle(platform->Window()), "Test & Title");
    EXPECT_EQ(platform->WindowSize(), (PixelSize{270, 480}));
    PixelSize drawable = platform->DrawableSize();
    EXPECT_GT(drawable.width, 0);
    // The shape is compared and not the exact size, because a high-density screen can have more
    // pixels than window units.
    EXPECT_NEAR(static_cast<double>(drawable.height) / drawable.width, 960.0 / 540.0, 0.01);
    // glGetString answers only while a context is current on this thread, so this is made sure of
    // before the call below.
    ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
    // Looked up at run time so this module need not link the GLES library.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(getString, nullptr);
    // Written out as a number because no GLES header is included here.
    constexpr unsigned int GL_VERSION_NAME = 0x1F02;
    const char* version = reinterpret_cast<const char*>(getString(GL_VERSION_NAME));
    ASSERT_NE(version, nullptr);
    EXPECT_THAT(version, testing::StartsWith("OpenGL ES 3"));
    platform->SwapBuffers();
    EXPECT_GT(platform->FrameDeltaHint(), 0.0);
}

TEST_F(SdlPlatformTest, DefaultWindowFitsTheDisplay) {
    Open(0);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    PixelSize size = platform->WindowSize();
    EXPECT_LE(size.height, usable.h);
    EXPECT_LE(size.width, usable.w);
    // Width and height are whole numbers, so their ratio can miss 16:9 slightly.
    EXPECT_NEAR(static_cast<double>(size.height) / size.width, 960.0 / 540.0, 0.01);
}

TEST_F(SdlPlatformTest, MouseClickArrivesInLogicalCoordinates) {
    Open(480);
    SDL_Event click{};
    click.button.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(platform->Window());
    click.button.button = SDL_BUTTON_LEFT;
    // The window is 270 x 480, which has the logical shape, so there are no bars. Its centre (135,
    // 240) maps to the logical centre (270, 480) whatever the pixel density.
    click.button.x = 135;
    click.button.y = 240;
    EXPECT_THAT(PollAfterPush(click), Contains(InputEvent::PointerDown({270, 480})));
}

TEST_F(SdlPlatformTest, QuitFromTheWindowOrRequested) {
    Open(480);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_THAT(PollAfterPush(quit), Contains(InputEvent::Of(InputEventType::Quit)));
    // Nothing is pushed onto the SDL queue by the test this time; the request itself has to show
    // up at the next poll.
    platform->RequestQuit();
    std::vector<InputEvent> events;
    platform->PollEvents(events);
    EXPECT_THAT(events, Contains(InputEvent::Of(InputEventType::Quit)));
}

TEST_F(SdlPlatformTest, ClockIsMonotonic) {
    Open(480);
    double first = platform->RealTimeSeconds();
    // A short wait, so that the second reading must be strictly later and not merely equal.
    SDL_Delay(5);
    double second = platform->RealTimeSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GT(second, first);
}

TEST_F(SdlPlatformTest, SwapsArePacedToTheDisplay) {
    Open(480);
    // This first swap is left out of the measurement, since it may return at once.
    platform->SwapBuffers();
    double start = platform->RealTimeSeconds();
    for (int i = 0; i < 6; ++i) {
        platform->SwapBuffers();
    }
    double elapsed = platform->RealTimeSeconds() - start;
    // The timing can start partway through a frame, so six swaps are only sure to span five whole
    // frame times. Without pacing they would finish much sooner.
    EXPECT_GE(elapsed, 5 * platform->FrameDeltaHint());
}

TEST_F(SdlPlatformTest, DeviceSettingsAreAccepted) {
    Open(480);
    platform->SetNeverSleep(true);
    // The screen saver switch belongs to SDL as a whole, so it is read back from SDL and turned on
    // again before the test ends.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    platform->SetNeverSleep(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    platform->SetOrientation(ScreenOrientation::Portrait);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "Portrait");
}

}  // namespace
}  // namespace engine
