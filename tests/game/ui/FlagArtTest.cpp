// The painted art: soft-edged shapes on the canvas, the eight flags read by their colours, the
// square variant for square frames, and the sprites made once per object.
#include "tests/support/FreshEngineTest.h"
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "game/business/SponsorLogoArt.h"
#include "game/roster/NationalityHelper.h"
#include "game/ui/ArtCanvas.h"
#include "game/ui/FlagArt.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using engine::Color;

// Paints shapes, flags and sponsor badges in memory, then reads back single points or whole pixel
// buffers. Point checks compare colours channel by channel, alpha included, within a small
// tolerance that absorbs rounding to bytes. Uniqueness is checked by putting complete buffers into
// a set, where equal pictures collapse into one. The painting tests need no engine; the sprite
// tests attach the art component to a game object and therefore run on a fresh one.
bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

TEST(ArtCanvasTest, EdgesAreBlendedByTheCoveredShareOfAPixel) {
    ArtCanvas canvas(4, 4, 1);
    // Pixels are a quarter unit; this rectangle ends halfway through the second column.
    canvas.Rectangle({0, 0}, {0.375f, 1}, Color(1, 0, 0));
    // On four columns of 0.25 each, x 0.1 falls in the first, wholly covered; 0.3 in the second,
    // covered from 0.25 to 0.375 and so half opaque; 0.8 in the last, which stays untouched.
    EXPECT_TRUE(Near(canvas.At({0.1f, 0.5f}), Color(1, 0, 0, 1)));
    EXPECT_NEAR(canvas.At({0.3f, 0.5f}).a, 0.5f, 0.02f);
    EXPECT_EQ(canvas.At({0.8f, 0.5f}).a, 0);
}

TEST(ArtCanvasTest, FewerSamplesCutEdgesCoarser) {
    struct Case {
        int samples;
        // Expected alpha of the partly covered column. One sample in the middle, at 0.5, misses an
        // edge at 0.4 and gives 0. Two samples, at 0.25 and 0.75, give one hit of two; four give
        // two hits of four. A count of 0 acts like 1 and 9 like 4, since nine even samples would
        // give 4/9, outside the tolerance.
        float edge;
    };
    // The rectangle ends 0.4 of the way into the second column.
    for (Case c : {Case{1, 0}, Case{2, 0.5f}, Case{4, 0.5f}, Case{0, 0}, Case{9, 0.5f}}) {
        ArtCanvas canvas(4, 4, 1);
        canvas.SetSamples(c.samples);
        canvas.Rectangle({0, 0}, {0.35f, 1}, Color(1, 0, 0));
        EXPECT_TRUE(Near(canvas.At({0.1f, 0.5f}), Color(1, 0, 0, 1))) << c.samples;
        EXPECT_NEAR(canvas.At({0.3f, 0.5f}).a, c.edge, 0.02f) << c.samples;
    }
}

TEST(ArtCanvasTest, LaterShapesCoverEarlierOnesAndFramesPlaceThem) {
    ArtCanvas canvas(40, 40, 1);
    canvas.Circle({0.5f, 0.5f}, 0.4f, Color(0, 0, 1));
    canvas.Ring({0.5f, 0.5f}, 0.2f, 0.1f, Color(0, 1, 0));
    // The centre lies in the ring's hole, so the blue disc still shows there; the next point,
    // about 0.15 to the right, is on the green band.
    EXPECT_TRUE(Near(canvas.At({0.5f, 0.5f}), Color(0, 0, 1)));
    EXPECT_TRUE(Near(canvas.At({0.65f, 0.5f}), Color(0, 1, 0)));
    EXPECT_EQ(canvas.At({0.02f, 0.02f}).a, 0);
    // A frame gives the origin and scale for the shapes that follow: the unit square drawn next
    // covers 0.5 to 1 on both axes. Reading with At still uses canvas coordinates, so 0.9 is white
    // while 0.15 keeps the disc's blue.
    canvas.Frame({0.5f, 0.5f}, 0.5f);
    canvas.Rectangle({0, 0}, {1, 1}, Color(1, 1, 1));
    EXPECT_TRUE(Near(canvas.At({0.9f, 0.9f}), Color(1, 1, 1)));
    EXPECT_TRUE(Near(canvas.At({0.15f, 0.5f}), Color(0, 0, 1)));
}

struct FlagPoint {
    Nationality nation;
    // Measured in flag heights, so x runs from 0 to 1.5 across a flag and y from 0 at the top to 1
    // at the bottom.
    float x;
    float y;
    unsigned rgb;
};

class FlagColourTest : public testing::TestWithParam<FlagPoint> {};

TEST_P(FlagColourTest, EachFlagReadsAsItsNation) {
    const ArtCanvas flag = FlagArt::Paint(GetParam().nation);
    // Near compares alpha too, so a point with the right colour but a see-through pixel would
    // fail.
    EXPECT_TRUE(Near(flag.At({GetParam().x, GetParam().y}), Color::Hex(GetParam().rgb)))
        << static_cast<int>(GetParam().nation) << " at " << GetParam().x << "," << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Points, FlagColourTest,
                         testing::Values(FlagPoint{Nationality::India, 0.2f, 0.1f, 0xFF9933},
                                         FlagPoint{Nationality::India, 0.2f, 0.5f, 0xFFFFFF},
                                         FlagPoint{Nationality::India, 0.2f, 0.9f, 0x138808},
                                         FlagPoint{Nationality::India, 0.75f, 0.5f, 0x0A2A8C},
                                         FlagPoint{Nationality::Pakistan, 0.1f, 0.5f, 0xFFFFFF},
                                         FlagPoint{Nationality::Pakistan, 1.4f, 0.9f, 0x01411C},
                                         FlagPoint{Nationality::Australia, 1.0f, 0.95f, 0x012169},
                                         FlagPoint{Nationality::Australia, 0.375f, 0.25f, 0xC8102E},
                                         FlagPoint{Nationality::WestIndies, 0.1f, 0.1f, 0x7A1F3D},
                                         FlagPoint{Nationality::WestIndies, 0.6f, 0.45f, 0xF2B705},
                                         FlagPoint{Nationality::England, 0.75f, 0.5f, 0xCE1124},
                                         FlagPoint{Nationality::England, 0.2f, 0.2f, 0xFFFFFF},
                                         FlagPoint{Nationality::SouthAfrica, 1.3f, 0.1f, 0xE03C31},
                                         FlagPoint{Nationality::SouthAfrica, 1.3f, 0.9f, 0x001489},
                                         FlagPoint{Nationality::SouthAfrica, 1.3f, 0.5f, 0x007749},
                                         FlagPoint{Nationality::SouthAfrica, 0.05f, 0.5f, 0x111111},
                                         FlagPoint{Nationality::NewZealand, 1.12f, 0.8f, 0xC8102E},
                                         FlagPoint{Nationality::NewZealand, 1.45f, 0.95f, 0x012169},
                                         FlagPoint{Nationality::Afghanistan, 0.2f, 0.5f, 0x111111},
                                         FlagPoint{Nationality::Afghanistan, 0.6f, 0.1f, 0xC8102E},
                                         FlagPoint{Nationality::Afghanistan, 1.3f, 0.5f, 0x007A36}),
                         [](const auto& info) {
                             // A nation has several rows, so the point goes into the name as well;
                             // parameterised test names must be unique.
                             return test_support::RowName(
                                 NationalityHelper::NationalityToString(info.param.nation),
                                 info.param.x, info.param.y);
                         });

TEST(FlagArtTest, TheEightFlagsDifferAndCoverTheirWholeField) {
    std::set<std::vector<uint8_t>> seen;
    // The loop includes None, which is painted as well, so nine pictures are made: the eight flags
    // and the one for None. It relies on the enumerators running from 0 to None without gaps.
    for (int n = 0; n <= static_cast<int>(Nationality::None); ++n) {
        const ArtCanvas flag = FlagArt::Paint(static_cast<Nationality>(n), 40);
        // Flags are three wide to two high, so a height of 40 gives a width of 60.
        EXPECT_EQ(flag.Width(), 60);
        // Pixels are four bytes each with alpha last, so the walk starts at index 3 and steps by
        // 4. The assertion stops at the first hole instead of reporting one failure per pixel.
        for (size_t alpha = 3; alpha < flag.Pixels().size(); alpha += 4) {
            ASSERT_EQ(flag.Pixels()[alpha], 255) << "a hole in flag " << n;
        }
        seen.insert(flag.Pixels());
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(FlagArtTest, TheSquareFlagSitsInTheMiddleOfAClearSquare) {
    const ArtCanvas square = FlagArt::PaintSquare(Nationality::India, 60);
    EXPECT_EQ(square.Width(), square.Height());
    // A three-to-two flag across a square of 60 is 40 high, leaving 10 rows clear above and below,
    // a sixth of the height each. So 0.1 and 0.9 are outside the flag, while 0.25 is already in
    // its top stripe.
    EXPECT_EQ(square.At({0.5f, 0.1f}).a, 0);
    EXPECT_EQ(square.At({0.5f, 0.9f}).a, 0);
    EXPECT_TRUE(Near(square.At({0.5f, 0.5f}), Color::Hex(0x0A2A8C)));
    EXPECT_TRUE(Near(square.At({0.1f, 0.25f}), Color::Hex(0xFF9933)));
}

class FlagSpriteTest : public test_support::FreshEngineTest {};

TEST_F(FlagSpriteTest, SpritesArePaintedOncePerNationAndNamedForIt) {
    auto* art = engine::GameObject::Create("Art")->AddComponent<FlagArt>();
    const engine::Sprite first = art->Flag(Nationality::England);
    // Equality here means the second request got the sprite made by the first, not a new painting.
    EXPECT_EQ(art->Flag(Nationality::England), first);
    EXPECT_EQ(first.name, "Flag England");
    EXPECT_NE(art->Flag(Nationality::India), first);
    // The wide and the square picture of one nation must be kept apart; a store keyed by nation
    // alone would hand back the wrong shape.
    EXPECT_NE(art->SquareFlag(Nationality::England), first);
}

TEST(SponsorLogoArtTest, EveryEmblemPaintsARoundBadgeOfItsOwn) {
    std::set<std::vector<uint8_t>> seen;
    // The index serves both as emblem value and as position in the names, so the two must keep the
    // same order.
    for (size_t e = 0; e < SponsorLogoArt::EmblemNames().size(); ++e) {
        // Only the emblem is set and the other fields keep their defaults, so any difference
        // between two badges comes from the emblem.
        const SponsorLogo logo{.emblem = static_cast<LogoEmblem>(e)};
        const ArtCanvas badge = SponsorLogoArt::Paint(logo, 64);
        EXPECT_EQ(badge.At({0.02f, 0.02f}).a, 0) << SponsorLogoArt::EmblemNames()[e];
        // At a size of 64, y 0.01 falls in the topmost row, where the round edge may cover pixels
        // only in part; hence a tolerance of 0.2 instead of 0.02.
        EXPECT_TRUE(Near(badge.At({0.5f, 0.01f}), logo.accent, 0.2f)) << "the rim";
        seen.insert(badge.Pixels());
    }
    EXPECT_EQ(seen.size(), SponsorLogoArt::EmblemNames().size());
}

class SponsorLogoSpriteTest : public test_support::FreshEngineTest {};

TEST_F(SponsorLogoSpriteTest, OneSpritePerDesign) {
    auto* art = engine::GameObject::Create("Art")->AddComponent<SponsorLogoArt>();
    const SponsorLogo bolt{.emblem = LogoEmblem::Bolt};
    SponsorLogo otherColours = bolt;
    // The copy differs from the first design in its base colour alone, so getting another sprite
    // shows that colours count towards a design, not just the emblem.
    otherColours.base = Color::Hex(0x123456);
    EXPECT_EQ(art->Logo(bolt), art->Logo(bolt));
    EXPECT_NE(art->Logo(bolt), art->Logo(otherColours));
    EXPECT_EQ(art->Logo(bolt).name, "Logo Bolt");
}

}  // namespace
