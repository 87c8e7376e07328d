// The scorecard (every tab, every part of a long one) and the records screen (every part, three
// seasons kept) laid out for a 320 x 240 window, a 3000 x 2000 one and the portrait phone: each
// label is at least 12 pixels high as drawn, inside the window, and clear of every other label,
// and no figure is cut short.
#include "tests/e2e/KeptMatch.h"
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Engine.h"
#include "engine/platform/Letterbox.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/scenes/RecordsScreenBuilder.h"
#include "game/screens/records/RecordsScreen.h"
#include "game/screens/records/ScorecardScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace shell_test {
namespace {

constexpr float SMALLEST_PIXELS = 12;
// Labels may touch; they may not share more than a sliver.
constexpr float OVERLAP_SLACK = 0.5f;

struct Drawn {
    std::string name;
    std::string text;
    engine::Rect bounds;
    float pixels;
    // A figure (runs, balls, an average) cut short with an ellipsis.
    bool cutFigure;
};

bool IsFigure(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789./*") == std::string::npos;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* o = object.parent(); o && o->parent(); o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// Where the label's lines are drawn, in the frame's logical space.
engine::Rect LinesOf(const engine::Text& text, const engine::TextLayoutResult& layout) {
    const engine::RectGeometry g = text.GetComponent<engine::RectTransform>()->Geometry();
    const engine::Rect lines{g.rect.x + layout.bounds.x, g.rect.y + layout.bounds.y,
                             layout.bounds.w, layout.bounds.h};
    return lines.Transformed(g.world);
}

class RecordsLayoutTest : public ShellFixture,
                          public testing::WithParamInterface<engine::PixelSize> {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(engine::UiSystem::Instance().HasFonts());
        driver = std::make_unique<engine::test::UiDriver>();
        const engine::Letterbox box(GetParam());
        engine::UiSystem::Instance().SetWindow(box.WindowWidth(), box.PortraitLeft());
        engine::UiSystem::Instance().SetPixelsPerUnit(box.Scale());
        scale = box.Scale();
        window = {0, 0, box.WindowWidth(), engine::UI_HEIGHT};
        scorecards = RecordsScreenBuilder::BuildScorecard();
        records = RecordsScreenBuilder::BuildRecords(*scorecards);
        std::vector<MatchSheet> kept;
        for (int season = 1; season <= 3; ++season) {
            for (int match = 1; match <= (season == 1 ? 4 : 7); ++match)
                kept.push_back(KeptMatch(match, season));
        }
        records->Open(kept, "");
    }
    void TearDown() override {
        driver.reset();
        engine::UiSystem::Instance().SetWindow(engine::UI_WIDTH, 0);
        engine::UiSystem::Instance().SetPixelsPerUnit(1);
        ShellFixture::TearDown();
    }

    std::vector<Drawn> Labels() {
        driver->Step();
        std::vector<Drawn> drawn;
        for (engine::Text* text : engine::Engine::FindObjectsOfType<engine::Text>()) {
            if (text->PlainText().empty() || !driver->IsVisible(*text->gameObject()))
                continue;
            const auto layout = text->Layout();
            if (!layout || layout->shownText.empty())
                continue;
            drawn.push_back({PathOf(*text->gameObject()), layout->shownText,
                             LinesOf(*text, *layout), layout->fontSize * scale,
                             layout->truncated && IsFigure(text->PlainText())});
        }
        return drawn;
    }

    // Every fault of what is shown now, one line each.
    std::string Faults() {
        const std::vector<Drawn> drawn = Labels();
        std::ostringstream out;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            const engine::Rect& b = d.bounds;
            if (d.cutFigure)
                out << d.name << " \"" << d.text << "\" is a figure cut short\n";
            if (d.pixels < SMALLEST_PIXELS - 0.01f)
                out << d.name << " \"" << d.text << "\" is " << d.pixels << " px high\n";
            if (b.x < window.x - OVERLAP_SLACK || b.y < window.y - OVERLAP_SLACK ||
                b.Right() > window.Right() + OVERLAP_SLACK ||
                b.Bottom() > window.Bottom() + OVERLAP_SLACK)
                out << d.name << " \"" << d.text << "\" leaves the window: " << b.x << "," << b.y
                    << " " << b.w << "x" << b.h << "\n";
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const engine::Rect overlap = engine::Rect::Intersect(b, drawn[j].bounds);
                if (overlap.w > OVERLAP_SLACK && overlap.h > OVERLAP_SLACK)
                    out << d.name << " \"" << d.text << "\" overlaps " << drawn[j].name << " \""
                        << drawn[j].text << "\"\n";
            }
        }
        if (drawn.size() < 4)
            out << "only " << drawn.size() << " labels are shown\n";
        return out.str();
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

    std::unique_ptr<engine::test::UiDriver> driver;
    ScorecardScreen* scorecards = nullptr;
    RecordsScreen* records = nullptr;
    float scale = 1;
    engine::Rect window;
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
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace shell_test
