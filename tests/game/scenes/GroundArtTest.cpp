// The sky's, the pitch's and the floodlights' pictures and the meshes that show them: each is the
// same every time and solid all over (a mesh picture's thin texels are cut away), the sky fades
// from blue overhead to pale at the horizon with clouds between and no seam, the pitch is worn at
// its ends, the lamps shine out of a dark panel.
#include "tests/support/FreshEngineTest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/GroundArt.h"
#include "game/scenes/StadiumDressing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Color;

// One row of the table below: how to paint a picture and the size it must have. The painter is
// kept as a function rather than a finished canvas because the test calls it twice and compares
// the results.
struct Painter {
    const char* name;
    std::function<ArtCanvas()> paint;
    int width, height;
};

const Painter PAINTERS[] = {
    {"sky", GroundArt::PaintSky, GroundArt::SKY_WIDTH, GroundArt::SKY_HEIGHT},
    {"pitch", GroundArt::PaintPitch, GroundArt::PITCH_TEXTURE_WIDTH,
     GroundArt::PITCH_TEXTURE_HEIGHT},
    {"lamps", GroundArt::PaintLamps, GroundArt::LAMP_COLUMNS* GroundArt::LAMP_PIXELS,
     GroundArt::LAMP_ROWS* GroundArt::LAMP_PIXELS},
};

// The four bytes of a pixel become channels from 0 to 1. Nothing checks the range, so x and y must
// lie inside the canvas; row 0 is the top of the picture.
Color Pixel(const ArtCanvas& c, int x, int y) {
    const uint8_t* p = &c.Pixels()[(static_cast<size_t>(y) * c.Width() + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// A plain average of the three channels, with no weighting for the eye and alpha left out: pure
// blue gives a third.
float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3;
}

// The mean brightness of a box of pixels.
float Mean(const ArtCanvas& c, int x0, int y0, int x1, int y1) {
    float sum = 0;
    // The far edges x1 and y1 are outside the box, so 0 to WHITE_ROWS takes exactly that many
    // rows.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            sum += Brightness(Pixel(c, x, y));
    }
    // The box must hold at least one pixel, or this divides by zero.
    return sum / static_cast<float>((x1 - x0) * (y1 - y0));
}

TEST(GroundArtTest, EveryPictureIsTheSameEachTimeAndSolidAllOver) {
    for (const Painter& p : PAINTERS) {
        const ArtCanvas first = p.paint();
        EXPECT_EQ(first.Width(), p.width) << p.name;
        EXPECT_EQ(first.Height(), p.height) << p.name;
        // The picture is painted a second time here and compared byte for byte, which would show
        // any use of an unseeded random number.
        EXPECT_EQ(first.Pixels(), p.paint().Pixels()) << p.name;
        // Thin pixels are added up and reported once for each picture instead of failing at every
        // one.
        int thin = 0;
        for (size_t i = 3; i < first.Pixels().size(); i += 4)
            thin += first.Pixels()[i] < 255;
        EXPECT_EQ(thin, 0) << p.name << " has see-through pixels";
    }
}

TEST(GroundArtTest, TheSkyFadesToTheHorizonWithCloudsAndNoSeam) {
    const ArtCanvas sky = GroundArt::PaintSky();
    const Color top = Pixel(sky, 0, 0);
    // Comparing red with blue tests the hue, which brightness alone would not show.
    EXPECT_LT(top.r, top.b - 0.2f) << "blue overhead";
    EXPECT_GT(Brightness(Pixel(sky, 3, sky.Height() - 1)), Brightness(top) + 0.2f)
        << "pale at the horizon";
    int cloud = 0;
    // Clouds are counted only below the top third, while the limits further down are shares of the
    // whole picture.
    for (int y = sky.Height() / 3; y < sky.Height(); ++y) {
        for (int x = 0; x < sky.Width(); ++x) {
            const Color c = Pixel(sky, x, y);
            // A pixel is cloud when all three channels are nearly full, from byte 248 up. Asking
            // for all three keeps out the pale blue of the sky.
            cloud += c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
        }
    }
    EXPECT_GT(cloud, sky.Width() * sky.Height() / 50) << "a few clouds";
    EXPECT_LT(cloud, sky.Width() * sky.Height() / 4) << "mostly sky";
    // The first and last columns meet where the picture closes round the dome, so each row must be
    // about as bright at both. The margin leaves room for the usual change from one pixel to the
    // next.
    for (int y = 0; y < sky.Height(); ++y) {
        const Color left = Pixel(sky, 0, y), right = Pixel(sky, sky.Width() - 1, y);
        EXPECT_NEAR(Brightness(left), Brightness(right), 0.12f) << "row " << y;
    }
}

TEST(GroundArtTest, ThePitchIsWornAtItsEndsUnderAWhiteBand) {
    const ArtCanvas pitch = GroundArt::PaintPitch();
    const int w = pitch.Width();
    EXPECT_GT(Mean(pitch, 0, 0, w, GroundArt::WHITE_ROWS), 0.99f);
    // Turns a place along the pitch into a pixel row through the same mapping that GroundArt
    // offers for texture coordinates, so the test does not repeat its formula. Mean needs the
    // smaller row first, so the calls below rely on the row growing with z.
    auto rowOf = [](float z) {
        return static_cast<int>(GroundArt::PitchUv(0, z).y * GroundArt::PITCH_TEXTURE_HEIGHT);
    };
    // Only the middle half of the width is measured, from w / 4 to 3 * w / 4, which keeps the
    // sides of the pitch out of the mean.
    const float middle = Mean(pitch, w / 4, rowOf(-1), 3 * w / 4, rowOf(1));
    // Each end is averaged over 1.6 units of length, so a single dark speck cannot pass for wear.
    for (float end : {-9.0f, 9.0f}) {
        const float worn = Mean(pitch, w / 4, rowOf(end - 0.8f), 3 * w / 4, rowOf(end + 0.8f));
        EXPECT_LT(worn, middle - 0.03f) << "end at " << end;
    }
    const Color soil = Pixel(pitch, w / 2, rowOf(0.3f));
    EXPECT_GT(soil.r, soil.b + 0.2f) << "sandy soil";
}

TEST(GroundArtTest, TheLampsShineOutOfADarkPanel) {
    const ArtCanvas lamps = GroundArt::PaintLamps();
    constexpr int L = GroundArt::LAMP_PIXELS;
    for (int row = 0; row < GroundArt::LAMP_ROWS; ++row) {
        // Half a lamp's size added to the start of its square gives its centre: for column 1 that
        // is L + L / 2.
        for (int column = 0; column < GroundArt::LAMP_COLUMNS; ++column)
            EXPECT_GT(Brightness(Pixel(lamps, column * L + L / 2, row * L + L / 2)), 0.97f);
    }
    // This pixel belongs to the first lamp's own square, so the glow must fade before it reaches
    // the square's corner.
    EXPECT_LT(Brightness(Pixel(lamps, 5, 5)), 0.3f) << "the panel's corner is dark";
}

class GroundMeshTest : public test_support::FreshEngineTest {};

TEST_F(GroundMeshTest, TheSkyDomeAndThePitchPlaceTheirPictures) {
    struct Case {
        const char* name;
        engine::MeshData mesh;
    };
    // The argument true asks for the mesh that takes a picture; false, used further down, gives
    // the one coloured by its vertices.
    for (const Case& c : {Case{"sky", StadiumDressing::SkyDome(true)},
                          Case{"pitch", StadiumDressing::Pitch(true)}}) {
        EXPECT_EQ(c.mesh.Problem(), "") << c.name;
        ASSERT_EQ(c.mesh.uvs.size(), c.mesh.positions.size()) << c.name;
        for (const engine::Vec2& uv : c.mesh.uvs) {
            EXPECT_GE(uv.x, 0) << c.name;
            EXPECT_LE(uv.x, 1) << c.name;
            EXPECT_GE(uv.y, 0) << c.name;
            EXPECT_LE(uv.y, 1) << c.name;
        }
    }
    const engine::MeshData pitch = StadiumDressing::Pitch(true);
    // The white rows are at the top of the picture, so a vertical coordinate below this value
    // falls on chalk.
    const float whiteBand =
        static_cast<float>(GroundArt::WHITE_ROWS) / GroundArt::PITCH_TEXTURE_HEIGHT;
    int lines = 0;
    // The first four vertices are the pitch's surface and those after them belong to the creases.
    // The split rests on the order in which the mesh is built, so a change there has to be matched
    // here.
    for (size_t i = 4; i < pitch.uvs.size(); ++i)
        lines += pitch.uvs[i].y < whiteBand;
    EXPECT_EQ(lines, static_cast<int>(pitch.uvs.size()) - 4) << "every crease is chalk white";
    for (size_t i = 0; i < 4; ++i)
        EXPECT_GT(pitch.uvs[i].y, whiteBand) << "the surface is the painted pitch";
}

TEST_F(GroundMeshTest, WithoutPicturesTheSkyKeepsItsGradient) {
    const engine::MeshData dome = StadiumDressing::SkyDome(false);
    // The dome's vertices run from straight overhead, at 90 degrees, down to the lowest ring, so
    // the two ends of the list carry the two ends of the gradient.
    EXPECT_EQ(dome.colors.front(), GroundArt::SkyAt(90));
    EXPECT_EQ(dome.colors.back(), GroundArt::SkyAt(GroundArt::SKY_LOWEST));
    EXPECT_NE(dome.colors.front(), dome.colors.back());
    // White leaves a texture unchanged when the two are multiplied; any other vertex colour would
    // tint the picture.
    for (const Color& c : StadiumDressing::SkyDome(true).colors)
        EXPECT_EQ(c, (Color{1, 1, 1, 1})) << "the picture alone gives the colour";
}

// The frame's cost grows with its draws: every pictured part of the ground is one mesh.
TEST_F(GroundMeshTest, EachPicturedPartOfTheGroundIsOneMesh) {
    StadiumDressing::Build({});
    for (const std::string name : {"Sky", "Pitch", "AdvertisingBoards", "FloodlightLamps"}) {
        int meshes = 0;
        for (engine::MeshRenderer* r : engine::Engine::FindObjectsOfType<engine::MeshRenderer>()) {
            if (r->gameObject()->name() != name)
                continue;
            ++meshes;
            ASSERT_NE(r->mesh, nullptr) << name;
            EXPECT_EQ(r->mesh->uvs.size(), r->mesh->positions.size()) << name << " takes a picture";
            EXPECT_FALSE(r->texture.IsValid()) << name << ": nothing is painted without a game";
        }
        // Exactly one: none would mean that a part is missing or renamed and that the checks in
        // the loop never ran, and two would mean an extra draw.
        EXPECT_EQ(meshes, 1) << name;
    }
}

}  // namespace
