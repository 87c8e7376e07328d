// Fitting the logical portrait space into drawables of many shapes.
#include "tests/support/RowName.h"

#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks how a logical space of 540 by 960 is fitted into a drawable and how points map between
// the two. FitCase rows hold the expected viewports and scale for a drawable size, and MapCase
// rows pair a pixel with its logical point, which is tested in both directions. The smaller of the
// width and height ratios decides the scale, and the space left over is split into bars on two
// sides. A drawable with no positive area gets an empty viewport and a scale of zero.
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

// The two viewports differ when the bars are uneven, because the GL one measures y from the
// bottom. For 541 x 963 the height rounds to 962, leaving one row: the top offset is 1 / 2 = 0 and
// the GL offset is 963 - 0 - 962 = 1. For 1920 x 1080 the width of 607.5 rounds to 608, and (1920
// - 608) / 2 is 656.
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

// Points in the bars are not clamped: pixel y 0 with a bar of 240 and scale 2 gives -120. The last
// row shows that x is mapped through the rounded viewport width, as -656 * 540 / 608 is -582.6316,
// while a plain scale of 1.125 would give about -583.11.
INSTANTIATE_TEST_SUITE_P(Points, LetterboxMap,
                         testing::Values(MapCase{{540, 960}, {100, 200}, {100, 200}},
                                         MapCase{{1080, 1920}, {1080, 1920}, {540, 960}},
                                         MapCase{{1080, 2400}, {540, 240}, {270, 0}},
                                         MapCase{{1080, 2400}, {0, 2160}, {0, 960}},
                                         MapCase{{1080, 2400}, {540, 0}, {270, -120}},
                                         MapCase{{1920, 1080}, {656, 540}, {0, 480}},
                                         MapCase{{1920, 1080}, {0, 0}, {-582.6316f, 0}}),
                         [](const auto& info) {
                             // Several rows share a drawable, so the pixel goes into the name to
                             // keep the names unique.
                             return test_support::RowName(info.param.drawable.width,
                                                          info.param.pixel.x, info.param.pixel.y);
                         });

// The scale is zero here, so the mapping has to answer without dividing by it.
TEST(Letterbox, EmptyDrawableMapsToTheOrigin) {
    Letterbox box({0, 0});
    EXPECT_EQ(box.ToLogical({10, 10}), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
