// Fitting the logical portrait space into drawables of many shapes.
#include "tests/support/RowName.h"

#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The two viewports differ only in y: the first counts from the top, the GL one from the bottom,
// as drawable height - (y + height). For 541 x 963 that is 963 - (0 + 962) = 1.
struct FitCase {
    PixelSize drawable;
    PixelRect viewport;
    PixelRect glViewport;
    float scale;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsTheAspectAndCentres) {
    const FitCase& c = GetParam();
    Letterbox box(c.drawable);
    EXPECT_EQ(box.Viewport(), c.viewport);
    EXPECT_EQ(box.GlViewport(), c.glViewport);
    EXPECT_NEAR(box.Scale(), c.scale, 1e-3f);
}

// The smaller ratio sets the scale and the viewport is rounded to whole pixels: 1920 x 1080 gives
// 1080 / 960 = 1.125, a width of 607.5 rounded to 608 and a left edge of (1920 - 608) / 2 = 656.
// An odd pixel left over goes below the picture, as with 541 x 963. A side of zero or less gives
// an empty viewport and scale 0.
INSTANTIATE_TEST_SUITE_P(
    Drawables, LetterboxFit,
    testing::Values(FitCase{{540, 960}, {0, 0, 540, 960}, {0, 0, 540, 960}, 1.0f},
                    FitCase{{1080, 1920}, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}, 2.0f},
                    FitCase{{1080, 2400}, {0, 240, 1080, 1920}, {0, 240, 1080, 1920}, 2.0f},
                    FitCase{{1920, 1080}, {656, 0, 608, 1080}, {656, 0, 608, 1080}, 1.125f},
                    FitCase{{800, 800}, {175, 0, 450, 800}, {175, 0, 450, 800}, 0.8333f},
                    FitCase{{541, 963}, {0, 0, 541, 962}, {0, 1, 541, 962}, 1.00208f},
                    FitCase{{0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0f},
                    FitCase{{-5, 100}, {0, 0, 0, 0}, {0, 100, 0, 0}, 0.0f}),
    [](const auto& info) {
        return test_support::RowName(info.param.drawable.width, info.param.drawable.height);
    });

struct MapCase {
    PixelSize drawable;
    Vec2 pixel;
    Vec2 logical;
};

class LetterboxMap : public testing::TestWithParam<MapCase> {};

TEST_P(LetterboxMap, PixelsAndLogicalPointsMapBothWays) {
    const MapCase& c = GetParam();
    Letterbox box(c.drawable);
    Vec2 logical = box.ToLogical(c.pixel);
    EXPECT_NEAR(logical.x, c.logical.x, 1e-3f);
    EXPECT_NEAR(logical.y, c.logical.y, 1e-3f);
    Vec2 pixel = box.ToDrawable(c.logical);
    EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f);
}

// Points in the bars are not clamped: the top of a 1080 x 2400 drawable maps to y = (0 - 240) / 2
// = -120. The last case shows that x goes by the rounded viewport width: -656 * 540 / 608 =
// -582.63, where dividing by the scale of 1.125 would give -583.11.
INSTANTIATE_TEST_SUITE_P(Points, LetterboxMap,
                         testing::Values(MapCase{{540, 960}, {100, 200}, {100, 200}},
                                         MapCase{{1080, 1920}, {1080, 1920}, {540, 960}},
                                         MapCase{{1080, 2400}, {540, 240}, {270, 0}},
                                         MapCase{{1080, 2400}, {0, 2160}, {0, 960}},
                                         MapCase{{1080, 2400}, {540, 0}, {270, -120}},
                                         MapCase{{1920, 1080}, {656, 540}, {0, 480}},
                                         MapCase{{1920, 1080}, {0, 0}, {-582.6316f, 0}}),
                         [](const auto& info) {
                             return test_support::RowName(info.param.drawable.width,
                                                          info.param.pixel.x, info.param.pixel.y);
                         });

// The window is in pixels; the width and the portrait's left edge are in logical units.
struct WindowCase {
    PixelSize drawable;
    PixelRect window;
    float width;
    float portraitLeft;
};

class LetterboxWindow : public testing::TestWithParam<WindowCase> {};

// The window's width keeps the portrait's scale, so a portrait point plus the portrait's left
// edge lands on the same pixel in either space.
TEST_P(LetterboxWindow, SpansTheDrawableAtThePortraitsScale) {
    const WindowCase& c = GetParam();
    Letterbox box(c.drawable);
    EXPECT_EQ(box.WindowViewport(), c.window);
    EXPECT_NEAR(box.WindowWidth(), c.width, 1e-2f);
    EXPECT_NEAR(box.PortraitLeft(), c.portraitLeft, 1e-2f);
    const Vec2 portrait{300, 500};
    const Vec2 pixel = box.ToDrawable(portrait);
    if (box.Scale() > 0) {
        // One pixel of slack is needed because ToDrawable works from the rounded viewport. At 1920
        // x 1080, x = 300 lands on 993.78 that way and on (300 + 583.11) * 1.125 = 993.5 this way.
        EXPECT_NEAR(c.window.x + (portrait.x + c.portraitLeft) * box.Scale(), pixel.x, 1.0f);
    }
}

// The width is the drawable's width over the scale: 320 x 240 has scale 0.25, so 1280. Its
// portrait is 135 pixels wide, and the left edge of 92.5 is cut to 92, which gives 92 / 0.25 =
// 368. Drawables taller than the portrait keep the width of 540 and their bars, and an empty one
// also reports 540.
INSTANTIATE_TEST_SUITE_P(
    Drawables, LetterboxWindow,
    testing::Values(WindowCase{{540, 960}, {0, 0, 540, 960}, 540, 0},
                    WindowCase{{1080, 1920}, {0, 0, 1080, 1920}, 540, 0},
                    WindowCase{{1080, 2400}, {0, 240, 1080, 1920}, 540, 0},
                    WindowCase{{320, 240}, {0, 0, 320, 240}, 1280, 368},
                    WindowCase{{3000, 2000}, {0, 0, 3000, 2000}, 1440, 449.76f},
                    WindowCase{{1920, 1080}, {0, 0, 1920, 1080}, 1706.67f, 583.11f},
                    WindowCase{{0, 0}, {0, 0, 0, 0}, 540, 0}),
    [](const auto& info) {
        return test_support::RowName(info.param.drawable.width, info.param.drawable.height);
    });

// The scale is 0 here, so mapping back must not divide by it; the result is exactly the origin.
TEST(Letterbox, EmptyDrawableMapsToTheOrigin) {
    Letterbox box({0, 0});
    EXPECT_EQ(box.ToLogical({10, 10}), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
