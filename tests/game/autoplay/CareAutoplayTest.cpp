// The autoplay's care for a refused match start: it answers the refusal, buys what the club can
// afford, watches the house ad for the rest, goes back home, and says when the club is stuck.
#include "tests/game/screens/team/TeamCareFixture.h"

#include "game/autoplay/CareAutoplay.h"
#include "game/scenes/MenuScene.h"

#include <string>
#include <vector>

namespace shell_test {
namespace {

// Refuses the start as the season screen does, and opens the team tab on the positive answer.
class RefusingSeason : public engine::Component {
  public:
    // The answer becomes the caption of the positive button, and only that button is given an
    // action here.
    void Refuse(const std::string& message, const char* answer) {
        PopupController::Instance()->Ask(
            *this, {.content = message, .header = "Warning!", .yes = answer, .no = "LATER"},
            [] { MainMenuNavigationBar::Instance()->MenuButtons[1]->onClick.Invoke(); });
    }
};

class CareAutoplayTest : public TeamCareFixture {
  protected:
    static constexpr const char* GRAVE =
        "Your team is gravely injured\n Please fix their injuries to continue!";
    static constexpr const char* LOW =
        "Team confidence level is too low\n Please boost confidence to continue!";

    // Plays one refusal from start to end: go to the home tab, raise the popup, let care deal with
    // it, and return whether it managed. Log lines pile up in the fixture from call to call, so a
    // test that calls this twice clears them in between.
    bool Care(const std::string& message, const char* answer) {
        PressTab(HOME_TAB);
        auto* season = engine::GameObject::Create("Season")->AddComponent<RefusingSeason>();
        season->Refuse(message, answer);
        // Gives the popup time to come up before care looks for it.
        driver.RunSeconds(0.3);
        CareAutoplay care(driver, [this](const std::string& line) { lines.push_back(line); });
        const bool cared = care.CareForRefusedStart();
        // The care object lives only for this call, so its reason is kept for the test to read.
        failure = care.Failure();
        return cared;
    }
    // Compares only the start of a line, because the rest can vary, such as the price after
    // "treated Player 3 for $".
    bool Said(const std::string& start) const {
        for (const std::string& line : lines) {
            if (line.starts_with(start))
                return true;
        }
        return false;
    }
    // Leaves the club in need of both kinds of care: low confidence for the whole squad and two
    // injured players. It sets the values outright, so it can be called again after a cure. Index
    // 2 is the player the log calls Player 3.
    void MakeUnfit() {
        for (auto& player : players)
            player->playerCurrentConfidence = 41;
        players[2]->injuryLevel = PlayerInjuryLevel::LevelTwo;
        players[7]->injuryLevel = PlayerInjuryLevel::LevelTwo;
    }

    engine::test::UiDriver driver;
    std::vector<std::string> lines;
    std::string failure;
};

TEST_F(CareAutoplayTest, ARichClubBuysTheCareAndGoesBackHome) {
    MakeUnfit();
    SetMoney(user.money, 4000000000ul);
    ASSERT_TRUE(Care(GRAVE, "FIX")) << failure;
    // The refusal named only the injuries, yet care has to put the confidence right on the same
    // visit, or the next start could be refused for that.
    EXPECT_FALSE(CareAutoplay::HasGraveInjury());
    EXPECT_TRUE(CareAutoplay::ConfidentEnough());
    EXPECT_TRUE(Said("care: the season screen refused the match; answered FIX"));
    EXPECT_TRUE(Said("care: treated Player 3 for $"));
    EXPECT_TRUE(Said("care: boosted "));
    // With enough money for everything, the ad must not be used.
    EXPECT_FALSE(Said("care: watched the house ad"));
    EXPECT_TRUE(driver.IsVisible(MenuSceneNames::PLAY_BUTTON));
    EXPECT_LT(user.money.InternalNumber(), mpz_class(4000000000ul));
}

TEST_F(CareAutoplayTest, ABrokeClubWatchesTheAdForWhatItCannotPay) {
    struct Case {
        const char* message;
        const char* answer;
        const char* ad;
    };
    const Case cases[] = {
        {GRAVE, "FIX", "care: watched the house ad for every injury healed"},
        {LOW, "BOOST", "care: watched the house ad for every player at full confidence"},
    };
    for (const Case& c : cases) {
        // The first case ends with a cured squad, so the second needs the harm done again. The log
        // is emptied too, or a line from the first case could answer for the second.
        MakeUnfit();
        user.money.SetToZero();
        lines.clear();
        ASSERT_TRUE(Care(c.message, c.answer)) << failure;
        EXPECT_FALSE(CareAutoplay::HasGraveInjury()) << c.answer;
        EXPECT_TRUE(CareAutoplay::ConfidentEnough()) << c.answer;
        EXPECT_TRUE(Said(c.ad)) << c.answer;
        EXPECT_TRUE(driver.IsVisible(MenuSceneNames::PLAY_BUTTON));
    }
}

TEST_F(CareAutoplayTest, AnIncompleteXIIsStuckWithItsReason) {
    // The squad is left as the fixture built it, so the message alone tells care what is wrong.
    EXPECT_FALSE(Care("Your playing XI is not complete", "FIX"));
    EXPECT_EQ(failure, "stuck: the playing XI is not complete, and care cannot fill it");
}

class CareAutoplayWithoutAdsTest : public CareAutoplayTest {
  protected:
    // The flag is cleared before the base step runs, so whatever that step prepares already finds
    // no ads.
    void BeforeMenu() override {
        adsAvailable = false;
        CareAutoplayTest::BeforeMenu();
    }
};

TEST_F(CareAutoplayWithoutAdsTest, ABrokeClubWithNoAdIsStuckWithItsReason) {
    MakeUnfit();
    user.money.SetToZero();
    EXPECT_FALSE(Care(GRAVE, "FIX"));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the reason begins with this text; more may follow it.
    EXPECT_EQ(failure.rfind("stuck: the club cannot pay for its care (money $0) and no ad is "
                            "available to get every injury healed",
                            0),
              0u)
        << failure;
    // The reason goes to the log as well as to Failure, there with "care: " in front.
    EXPECT_TRUE(Said("care: stuck: "));
}

}  // namespace
}  // namespace shell_test
