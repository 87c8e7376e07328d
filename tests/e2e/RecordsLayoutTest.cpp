// The scorecard (every tab, every part of a long one) and the records screen (every part, three
// seasons kept) laid out for a 320 x 240 window, a 3000 x 2000 one and the portrait phone: each
// label is at least 12 pixels high as drawn, inside the window, and clear of every other label,
// and no figure is cut short.
#include "tests/e2e/KeptMatch.h"
#include "tests/e2e/WindowLayoutCheck.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/screens/records/RecordsScreen.h"
#include "game/screens/records/ScorecardScreen.h"
#include "game/ui/ShellWidgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace shell_test {
namespace {

class RecordsLayoutTest : public WindowLayoutCheck {
  protected:
    void SetUp() override {
        WindowLayoutCheck::SetUp();
        scorecards = RecordsScreenBuilder::BuildScorecard();
        records = RecordsScreenBuilder::BuildRecords(*scorecards);
        std::vector<MatchSheet> kept;
        for (int season = 1; season <= 3; ++season) {
            for (int match = 1; match <= (season == 1 ? 4 : 7); ++match)
                kept.push_back(KeptMatch(match, season));
        }
        records->Open(kept, "");
    }

    // Checks the page shown, then each further part of it.
    template <typename Screen>
    void CheckEveryPart(Screen& screen, const std::string& what) {
        ForEachPart(screen, [&] {
            EXPECT_EQ(Faults(), "")
                << what << ", part " << screen.ShownPart() + 1 << " of " << screen.Parts();
        });
    }

    // Runs `check` on the part shown and on each one after it, up to the last.
    template <typename Screen>
    static void ForEachPart(Screen& screen, const std::function<void()>& check) {
        constexpr int MOST_PARTS = 20;
        for (int steps = 0; steps < MOST_PARTS; ++steps) {
            check();
            const int before = screen.ShownPart();
            screen.StepPart(1);
            if (screen.ShownPart() == before)
                return;
        }
        ADD_FAILURE() << "the parts never end";
    }

    ScorecardScreen* scorecards = nullptr;
    RecordsScreen* records = nullptr;
};

TEST_P(RecordsLayoutTest, EveryRecordsPartIsReadableInsideTheWindow) {
    CheckEveryPart(*records, "this season");
    records->StepSeason(-1);
    CheckEveryPart(*records, "the season before");
    records->ShowPage(RecordsScreen::Page::Careers);
    CheckEveryPart(*records, "careers");
    records->ShowPage(RecordsScreen::Page::ClubRecords);
    CheckEveryPart(*records, "club records");
}

TEST_P(RecordsLayoutTest, EveryScorecardTabIsReadableInsideTheWindow) {
    ASSERT_TRUE(records->OpenScorecard(3, 2));
    records->Close();
    const char* names[] = {"batting", "bowling", "worm", "manhattan", "wagon wheel"};
    for (int page = 0; page < 5; ++page) {
        scorecards->ShowPage(static_cast<ScorecardScreen::Page>(page));
        CheckEveryPart(*scorecards, names[page]);
    }
}

// Which page is open shows on its tab, in every window.
TEST_P(RecordsLayoutTest, OnlyTheTabOfThePageOnShowIsGold) {
    ASSERT_TRUE(records->OpenScorecard(3, 2));
    records->Close();
    const engine::Sprite gold = ShellWidgets::ButtonFace(ButtonStyle::Gold, 48);
    for (size_t page = 0; page < scorecards->Chrome.tabs.size(); ++page) {
        scorecards->ShowPage(static_cast<ScorecardScreen::Page>(page));
        for (size_t tab = 0; tab < scorecards->Chrome.tabs.size(); ++tab) {
            const engine::Image* face = RecordsChrome::Face(*scorecards->Chrome.tabs[tab]);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->sprite == gold, tab == page) << "page " << page << ", tab " << tab;
        }
    }
}

// A long page in a small window comes in parts, and between them nothing is left out.
TEST_P(RecordsLayoutTest, APageInPartsShowsEveryRowOnce) {
    ASSERT_TRUE(records->OpenScorecard(3, 2));
    records->Close();
    std::vector<std::string> batters;
    ForEachPart(*scorecards, [&] {
        for (const Drawn& d : Labels()) {
            if (d.name.ends_with("_0") && d.text != "BATTER" && d.text != "FALL OF WICKETS")
                batters.push_back(d.text);
        }
    });
    std::vector<std::string> expected;
    for (const BatterInnings& b : scorecards->Card().batters)
        expected.push_back(b.name);
    EXPECT_EQ(batters, expected);
    EXPECT_EQ(scorecards->Parts() > 1, GetParam().width == 320);
}

INSTANTIATE_TEST_SUITE_P(Windows, RecordsLayoutTest,
                         testing::Values(engine::PixelSize{320, 240}, engine::PixelSize{3000, 2000},
                                         engine::PixelSize{1080, 1920}),
                         WindowLayoutCheck::WindowName);

}  // namespace
}  // namespace shell_test
