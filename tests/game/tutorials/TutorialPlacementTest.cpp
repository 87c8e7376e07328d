// Where the coach's card and the hand go: the hand touches its target from outside and stays on
// screen, the card keeps clear of the hand and of what it must not cover, at several screen
// sizes and on the real menu's sponsor and auction screens.
#include "tests/game/ui/MenuFixture.h"

#include "engine/ui/RectTransform.h"
#include "game/tutorials/TutorialClickPointer.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/tutorials/TutorialPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

constexpr Vec2 HAND{56, 84};
constexpr float FINGERTIP_X = 0.39f * HAND.x;
constexpr Vec2 CARD{500, 136};

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

Rect CardAt(Vec2 centre) {
    return {centre.x - CARD.x / 2, centre.y - CARD.y / 2, CARD.x, CARD.y};
}

struct Layout {
    const char* what;
    Rect screen;
    // The control the hand points at; the card starts at `authored`.
    Rect target;
    Vec2 authored;
};

class TutorialPlacementTest : public testing::TestWithParam<Layout> {};

TEST_P(TutorialPlacementTest, NeitherTheHandNorTheCardCoversTheTargetOrEachOther) {
    const Layout l = GetParam();
    const TutorialPlacement::Hand hand =
        TutorialPlacement::PlaceHand(l.target, 40, HAND, FINGERTIP_X, l.screen);
    EXPECT_EQ(TutorialPlacement::Overlap(hand.bounds, l.target), 0) << l.what;
    EXPECT_TRUE(Inside(hand.bounds, l.screen)) << l.what;
    EXPECT_NEAR(hand.fingertip.y, hand.pointsDown ? l.target.y : l.target.Bottom(),
                TutorialPlacement::HAND_GAP + 0.01f)
        << l.what << ": the fingertip touches the target's edge";
    const Vec2 card =
        TutorialPlacement::PlaceCard(l.authored, CARD, {l.target, hand.bounds}, l.screen);
    EXPECT_EQ(TutorialPlacement::Overlap(CardAt(card), l.target), 0) << l.what;
    EXPECT_EQ(TutorialPlacement::Overlap(CardAt(card), hand.bounds), 0) << l.what;
    EXPECT_TRUE(Inside(CardAt(card), l.screen)) << l.what;
    EXPECT_EQ(card.x, l.authored.x) << l.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialPlacementTest,
    testing::Values(
        Layout{"a button above the card's spot", {0, 0, 540, 960}, {90, 700, 360, 70}, {270, 884}},
        Layout{"a button at the foot", {0, 0, 540, 960}, {90, 880, 360, 60}, {270, 884}},
        Layout{"a button at the top", {0, 0, 540, 960}, {90, 60, 360, 60}, {270, 160}},
        Layout{"a short screen", {0, 0, 540, 720}, {90, 520, 360, 70}, {270, 644}},
        Layout{"a wide screen", {0, 0, 960, 540}, {300, 400, 360, 70}, {480, 464}},
        Layout{"a tall screen", {0, 0, 540, 1170}, {90, 1000, 360, 70}, {270, 1094}}));

TEST(TutorialPlacementRuleTest, AFreeAuthoredSpotIsKeptAndAFullScreenCoversTheLeast) {
    const Rect screen{0, 0, 540, 960};
    EXPECT_EQ(TutorialPlacement::PlaceCard({270, 884}, CARD, {{90, 100, 360, 70}}, screen),
              (Vec2{270, 884}));
    // Two bands leave no free height; the card settles where it covers the least of them.
    const std::vector<Rect> bands = {{0, 0, 540, 440}, {0, 480, 540, 480}};
    const Vec2 card = TutorialPlacement::PlaceCard({270, 884}, CARD, bands, screen);
    float covered = 0;
    for (const Rect& band : bands)
        covered += TutorialPlacement::Overlap(CardAt(card), band);
    EXPECT_FLOAT_EQ(covered, (CARD.y - 40) * CARD.x);
}

// The menu's own screens: the card placed for a line keeps clear of what the coach talks about.
class MenuPlacementTest : public shell_test::MenuFixture {
  protected:
    Rect Bounds(const char* path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::RectTransform>()->WorldBounds() : Rect{};
    }
    Rect CardBounds() {
        return master->TutorialCard->GetComponent<engine::RectTransform>()->WorldBounds();
    }
    void OpenScreen(const char* name, Vec2 cardPosition) {
        engine::GameObject* screen = Find(name);
        ASSERT_NE(screen, nullptr) << name;
        screen->SetActive(true);
        master = TutorialMaster::Instance();
        ASSERT_NE(master, nullptr);
        master->TutorialCard->SetActive(true);
        master->ChangeTutorialCardPosition(cardPosition);
        Run(0.1);
    }

    TutorialMaster* master = nullptr;
};

TEST_F(MenuPlacementTest, OnTheSponsorScreenTheCardClearsTheHandTheButtonAndTheDeal) {
    OpenScreen("SponsorSelection", {0, 404});
    engine::GameObject* accept = Find("SponsorSelection/AcceptRejectPanel/AcceptButton");
    ASSERT_NE(accept, nullptr);
    // A club that has its sponsor sees no offer; the layout is what matters here.
    accept->parent()->SetActive(true);
    accept->SetActive(true);
    ASSERT_TRUE(accept->activeInHierarchy());
    master->ClickPointer->PointAt(accept, {40, 14});
    Run(0.1);
    master->KeepCardClearOf({accept});
    const std::optional<Rect> hand = master->ClickPointer->Bounds();
    ASSERT_TRUE(hand.has_value());
    const Rect button = accept->GetComponent<engine::RectTransform>()->WorldBounds();
    EXPECT_EQ(TutorialPlacement::Overlap(*hand, button), 0);
    EXPECT_EQ(TutorialPlacement::Overlap(CardBounds(), *hand), 0);
    EXPECT_EQ(TutorialPlacement::Overlap(CardBounds(), button), 0);
    EXPECT_EQ(TutorialPlacement::Overlap(CardBounds(), Bounds("SponsorSelection/SponsorCard")), 0);
}

TEST_F(MenuPlacementTest, OnTheAuctionTheCardClearsTheCounterAndTheSortingRow) {
    OpenScreen("AuctionScreen", {0, -320});
    master->KeepCardClearOf({Find("AuctionScreen/PlayingXIListFrame")});
    for (const char* path : {"AuctionScreen/AuctionHeader/CounterChip", "AuctionScreen/SortCaption",
                             "AuctionScreen/SortByLevel", "AuctionScreen/SortByCost",
                             "AuctionScreen/PlayingXIListFrame"}) {
        EXPECT_EQ(TutorialPlacement::Overlap(CardBounds(), Bounds(path)), 0) << path;
    }
}

}  // namespace
