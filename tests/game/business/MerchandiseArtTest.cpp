// The painted merchandise: six category icons and product pictures that tell every kind, colour
// and variant apart, and a kind read from each product.
#include "game/business/CampaignClock.h"
#include "game/business/MerchandiseArt.h"
#include "game/roster/MerchandiseKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using engine::Color;

// The share of pixels at which two pictures differ noticeably.
double Difference(const ArtCanvas& a, const ArtCanvas& b) {
    // Both canvases must have the same size, since the second is indexed by the length of the
    // first. Pixels are four bytes each, one per channel.
    const std::vector<uint8_t>& p = a.Pixels();
    const std::vector<uint8_t>& q = b.Pixels();
    size_t differing = 0;
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        int delta = 0;
        for (size_t c = 0; c < 4; ++c)
            delta += std::abs(static_cast<int>(p[i + c]) - static_cast<int>(q[i + c]));
        // The four channel differences are summed before the test, so a pixel counts only above 60
        // in total. Three channels off by 20 each make 60 and do not count; one more step in any
        // channel does.
        if (delta > 60)
            ++differing;
    }
    // Dividing the byte count by 4 gives the number of pixels, so the result runs from 0 for no
    // noticeable difference to 1 for a difference everywhere.
    return static_cast<double>(differing) / static_cast<double>(p.size() / 4);
}

// Lets the loops walk the kinds by number, which relies on the enum's values running from 0
// without gaps.
MerchandiseKind Kind(int k) {
    return static_cast<MerchandiseKind>(k);
}

TEST(MerchandiseArtTest, EveryCategoryIconIsPaintedAndUnlikeTheOthers) {
    constexpr int SIZE = 48;
    for (int k = 0; k < MerchandiseArt::KIND_COUNT; ++k) {
        const ArtCanvas icon = MerchandiseArt::PaintIcon(Kind(k), SIZE);
        // Samples a point just inside the corner, where the alpha must be fully zero.
        EXPECT_EQ(icon.At({0.01f, 0.01f}).a, 0) << "the corner is clear, kind " << k;
        const ArtCanvas blank(SIZE, SIZE, 1);
        EXPECT_GT(Difference(icon, blank), 0.1) << "the shape covers part of the icon, kind " << k;
        // Comparing only with lower-numbered kinds covers each pair once and never sets an icon
        // against itself.
        for (int other = 0; other < k; ++other) {
            EXPECT_GT(Difference(icon, MerchandiseArt::PaintIcon(Kind(other), SIZE)), 0.05)
                << k << " against " << other;
        }
    }
}

// Two looks that differ in one respect, named by the text that a failure prints.
struct LookPair {
    const char* what;
    ProductLook first;
    ProductLook second;
};

constexpr Color WILLOW = Color::Hex(0xC8893B);
constexpr Color WILLOW_DARK = Color::Hex(0x7A4A1C);
constexpr Color CHERRY = Color::Hex(0xC0392B);

class ProductPictureTest : public testing::TestWithParam<LookPair> {};

// Painting must be repeatable byte for byte before a difference means anything, so the first look
// is painted twice. The second must then differ noticeably in more than 0.5 % of the pixels, a
// lower bar than the 5 % asked between icons.
TEST_P(ProductPictureTest, TwoDifferentProductsPaintDifferentPictures) {
    const LookPair& pair = GetParam();
    const ArtCanvas first = MerchandiseArt::PaintPicture(pair.first, 64);
    EXPECT_EQ(first.Pixels(), MerchandiseArt::PaintPicture(pair.first, 64).Pixels())
        << "the same look paints the same pixels";
    EXPECT_GT(Difference(first, MerchandiseArt::PaintPicture(pair.second, 64)), 0.005) << pair.what;
}

// Each pair changes a single field, kind, base colour or variant, so a failure points at the one
// that the picture ignores.
INSTANTIATE_TEST_SUITE_P(
    Looks, ProductPictureTest,
    testing::Values(
        LookPair{"another kind",
                 {.kind = MerchandiseKind::Bat, .base = WILLOW, .accent = WILLOW_DARK},
                 {.kind = MerchandiseKind::Gloves, .base = WILLOW, .accent = WILLOW_DARK}},
        LookPair{"another colour",
                 {.kind = MerchandiseKind::Ball, .base = WILLOW, .accent = WILLOW_DARK},
                 {.kind = MerchandiseKind::Ball, .base = CHERRY, .accent = WILLOW_DARK}},
        LookPair{
            "another variant",
            {.kind = MerchandiseKind::Cap, .base = CHERRY, .accent = WILLOW_DARK},
            {.kind = MerchandiseKind::Cap, .base = CHERRY, .accent = WILLOW_DARK, .variant = 1}}));

TEST(MerchandiseArtTest, EveryKindOfProductIsReadAsItsCategory) {
    // The order of the products has to match the enum, because the loop turns each index into the
    // kind it expects.
    std::vector<std::unique_ptr<Merchandise>> products;
    products.push_back(std::make_unique<Bat>());
    products.push_back(std::make_unique<Ball>());
    products.push_back(std::make_unique<Gloves>());
    products.push_back(std::make_unique<Cap>());
    products.push_back(std::make_unique<Jersey>());
    products.push_back(std::make_unique<Sunglasses>());
    // A set keeps equal pixel arrays once, so its size matches the product count only if no two
    // pictures are the same. Name and colours are shared, which leaves the type of product to make
    // the difference.
    std::set<std::vector<uint8_t>> pictures;
    for (size_t k = 0; k < products.size(); ++k) {
        products[k]->merchName = "Product";
        products[k]->merchandiseImage = {.fill = WILLOW, .bottomFill = WILLOW_DARK};
        const ProductLook look = MerchandiseArt::LookOf(*products[k]);
        EXPECT_EQ(look.kind, Kind(static_cast<int>(k)));
        EXPECT_EQ(look.base, WILLOW);
        EXPECT_EQ(look.accent, WILLOW_DARK);
        pictures.insert(MerchandiseArt::PaintPicture(look, 48).Pixels());
    }
    EXPECT_EQ(pictures.size(), products.size());
}

// Remaining and full time in the same unit, with the share that should show as done.
struct ProgressCase {
    float remaining;
    float duration;
    float progress;
};

class CampaignProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(CampaignProgressTest, TheBarIsTheShareOfTheCampaignThatHasRun) {
    const ProgressCase c = GetParam();
    EXPECT_FLOAT_EQ(CampaignClock::Progress(c.remaining, c.duration), c.progress);
}

INSTANTIATE_TEST_SUITE_P(Cases, CampaignProgressTest,
                         testing::Values(ProgressCase{150, 150, 0}, ProgressCase{75, 150, 0.5f},
                                         ProgressCase{30, 120, 0.75f}, ProgressCase{0, 30, 1},
                                         ProgressCase{-5, 30, 1}, ProgressCase{200, 150, 0},
                                         ProgressCase{10, 0, 1}));

}  // namespace
