// The business played through the real menu: launching a product in the catalogue, a campaign
// on its advertising panel and on the campaign board, and coming back after time away.
#include "tests/e2e/GameSession.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/BusinessAutoplay.h"
#include "game/business/MerchandiseAdCardHandler.h"
#include "game/business/MerchandiseAdvertisingManager.h"
#include "game/business/UIOverseerEngine.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/PopupController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

using e2e::GameSession;
using engine::DateTime;

constexpr double WAIT = 30;
// Run after the play button first reports visible, so that the steps that follow start with the
// curtain out of the way.
constexpr double CURTAIN_SECONDS = 2;

Overseer* User() {
    return OverseerManager::UserOverseer();
}

// Neither the user nor the manager is checked for null, so a session with a loaded club must be
// running. An index past the end throws from at() instead of handing back a bad pointer.
Merchandise* Product(int category, size_t index) {
    return User()->merchandiseManager->CategoryList(category).at(index);
}

// A returning club from the reference save, its tutorial done.
std::string ReferenceClub(const std::string& name) {
    // The folder has to be complete before a GameSession is built on it, so both files are written
    // here and only the path is returned.
    const std::string folder = GameSession::FreshFolder(name);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(CREASE_FIXTURE_DIR) + "/save-golden.bin",
                               folder + "/save.dat");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any session can read the file.
    std::ofstream(folder + "/PlayerPrefs.json")
        << "{\"TutorialCompletedKey\": 1, \"InGameTutorialCompletedKey\": 1}";
    return folder;
}

// The menu is up and its curtain open.
bool InMenu(GameSession& game) {
    // The result is kept while the curtain time runs, so a menu that never came up still makes
    // this return false.
    const bool shown = game.driver->RunUntil(
        [&] { return game.driver->IsVisible(MenuSceneNames::PLAY_BUTTON); }, WAIT);
    game.driver->RunSeconds(CURTAIN_SECONDS);
    return shown;
}

bool Show(GameSession& game, const std::string& widget) {
    return game.driver->RunUntil([&] { return game.driver->IsVisible(widget); }, WAIT);
}

bool Press(GameSession& game, const std::string& widget) {
    // Each step runs only if the one before it succeeded: no click on a widget that never showed,
    // no pause after a click that failed. The comma expression drops the result of RunSeconds and
    // yields true, so the pause cannot change the answer.
    return Show(game, widget) && game.driver->Click(widget) && (game.driver->RunSeconds(0.4), true);
}

// For widgets reached by pointer instead of by name, such as the buttons of one board card. It
// clicks the centre of the rectangle without first waiting for the widget to show, and returns
// false when there is no RectTransform.
bool PressObject(GameSession& game, engine::GameObject& widget) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    const bool clicked = rect && game.driver->ClickAt(rect->WorldCenter());
    game.driver->RunSeconds(0.4);
    return clicked;
}

// Enough for every purchase here, and few enough digits to come back exactly from the save.
void Rich(Overseer& user) {
    // Zeroed first, so the club holds exactly 5,000,000 whatever the save brought in.
    user.money.SetToZero();
    user.money.AddToEconomy(uint32_t{5000000});
    if (UIOverseerEngine* club = UIOverseerEngine::Instance())
        club->DisplayTopBarData();
}

std::string Tab(int tab) {
    return std::string("NavigationBar/Tab") + std::to_string(tab);
}

MerchandiseAdCardHandler* BoardCard(const Merchandise* product) {
    // Matches by the address of the product, not by its name, and skips empty entries. Callers
    // must check for null, which means that no card on the board advertises this product.
    for (const auto& card : MerchandiseAdvertisingManager::Instance()->MerchandiseAdCardList) {
        if (card && card->merchandise == product)
            return card.Get();
    }
    return nullptr;
}

// The catalogue, a launch, a campaign on the product's panel and one on the board; `shot`
// runs at each of the three screens.
void PlayTheShop(GameSession& game, const std::function<void(const char*)>& shot) {
    // An ASSERT_ that fails in here returns from this helper only, and the calling test carries on
    // after it. The macros also need the function to return void.
    ASSERT_TRUE(InMenu(game));
    Rich(*User());
    ASSERT_TRUE(Press(game, Tab(3)));
    EXPECT_EQ(game.driver->ReadText("ProductName"), "Willow Pro");
    EXPECT_TRUE(game.driver->IsVisible("AdvertiseButton")) << "launched in the reference save";
    EXPECT_FALSE(game.driver->IsVisible("LaunchButton"));

    ASSERT_TRUE(Press(game, "CategoryTab2"));
    EXPECT_EQ(game.driver->ReadText("ProductName"), "Red Cherry");
    shot("catalogue");
    ASSERT_TRUE(Press(game, "LaunchButton"));
    ASSERT_TRUE(Show(game, "ConfirmationBox"));
    EXPECT_EQ(game.driver->ReadText("ConfirmationHeader"), "Launch?");
    ASSERT_TRUE(Press(game, "PositiveButton"));
    ASSERT_TRUE(Show(game, "DialogBox"));
    EXPECT_EQ(game.driver->ReadText("DialogHeader"), "CONGRATULATIONS!");
    Merchandise* ball = Product(MerchandiseManager::BALLS, 0);
    EXPECT_TRUE(ball->isLaunched);
    ASSERT_TRUE(Press(game, "CloseButton"));

    ASSERT_TRUE(Press(game, "AdvertiseButton"));
    ASSERT_TRUE(Show(game, "ProductAdPanel"));
    EXPECT_TRUE(game.driver->IsVisible("AdCard_RadioAds/RunningState")) << "bought in the save";
    // The price is copied before the purchase, so the check below compares against what was quoted
    // at that moment, even if buying changes later prices.
    const mpz_class cost = ball->CalculateAdvertiseCost(Advertise::TVAds).InternalNumber();
    // A reference on purpose: after the purchase it shows the new total, while spentBefore is a
    // copy that keeps the old one. With 200 spent before and a cost of 50, the check expects 250.
    const auto& spent = ball->merchandiseLifetimeAdvertisingInvestments[Advertise::TVAds];
    const mpz_class spentBefore = spent.InternalNumber();
    ASSERT_TRUE(Press(game, "AdCard_TVAds/BuyButton"));
    ASSERT_TRUE(Press(game, "PositiveButton"));
    EXPECT_EQ(spent.InternalNumber(), spentBefore + cost);
    EXPECT_TRUE(game.driver->IsVisible("AdCard_TVAds/RunningState"));
    // The clock counts down in real time, and a window on a busy machine may take seconds.
    const std::string clockText = game.driver->ReadText("AdCard_TVAds/RunningState/Clock");
    // Accepts 00:01:00 to 00:01:30. The seconds are compared as text, which orders correctly
    // because both sides are two digits: "27" passes, "31" does not, and "00:00:59" already fails
    // on the prefix.
    EXPECT_TRUE(clockText.starts_with("00:01:") && clockText.size() == 8 &&
                clockText.substr(6) <= "30")
        << clockText;
    EXPECT_FLOAT_EQ(ball->AdvertisingPercentage(), 38) << "radio, mobile and television";
    shot("panel");
    ASSERT_TRUE(Press(game, "ProductAdPanel/BackButton"));

    ASSERT_TRUE(Press(game, Tab(4)));
    ASSERT_TRUE(Show(game, "CampaignCards"));
    Merchandise* bat = Product(MerchandiseManager::BATS, 0);
    // The card is looked up before the channel changes and pressed after it, so the steps below
    // rely on the board keeping the same card objects across channels.
    MerchandiseAdCardHandler* card = BoardCard(bat);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(MerchandiseAdvertisingManager::Instance()->MerchandiseAdCardList.size(), 2u);
    ASSERT_TRUE(Press(game, "ChannelTab2"));
    ASSERT_TRUE(PressObject(game, *card->functionalButton));
    EXPECT_TRUE(card->nonFunctionalButton->activeSelf());
    EXPECT_EQ(card->nonFunctionalButtonText->text, "Earning!");
    EXPECT_TRUE(bat->merchAdvertisingCheckList[Advertise::TVAds]);
    // The default of -1 tells a key that was never stored from the stored 0 expected here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ShowAdvertisingButtonFlash, -1), 0);
    shot("board");
}

// The clock stands still, so every campaign shows its whole length.
class BusinessJourneyTest : public testing::Test {
  protected:
    // The fake clock is in place before the test body builds a session, so the game never starts
    // on the real time.
    void SetUp() override { engine::Clock::SetCurrent(&clock); }
    // The clock is a member of the fixture, so the global pointer to it must be dropped before the
    // fixture is destroyed.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }
    engine::FakeClock clock{DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Local)};
};

TEST_F(BusinessJourneyTest, ALaunchAndTwoCampaignsThroughTheCatalogueThePanelAndTheBoard) {
    GameSession game(ReferenceClub("business-shop"));
    ASSERT_TRUE(game.started);
    // The empty callback plays the same journey as the window test, without taking pictures.
    PlayTheShop(game, [](const char*) {});
}

TEST_F(BusinessJourneyTest, TheAutoplayLaunchesWhatItCanAffordAndBuysCampaigns) {
    GameSession game(ReferenceClub("business-autoplay"));
    ASSERT_TRUE(InMenu(game));
    // The money has to be there before the autoplay runs, since it launches and buys only what the
    // club can afford.
    Rich(*User());
    std::vector<std::string> lines;
    BusinessAutoplay business(*game.driver,
                              [&](const std::string& line) { lines.push_back(line); });
    const int purchases = business.Play();
    // Ties the returned count to the log: one reported line for each purchase.
    EXPECT_EQ(purchases, static_cast<int>(lines.size()));
    EXPECT_TRUE(Product(MerchandiseManager::BALLS, 0)->isLaunched);
    bool campaign = false;
    for (const std::string& line : lines)
        campaign = campaign || line.starts_with("campaign ");
    EXPECT_TRUE(campaign) << "no campaign bought";
}

using WelcomeBackTest = BusinessJourneyTest;

TEST_F(WelcomeBackTest, AnHourAwayPaysWhatTheCampaignEarnedAndAClockSetBackPaysNothing) {
    const std::string folder = ReferenceClub("business-welcome");
    // Both amounts are copied out of the first session, because its club is gone by the time they
    // are compared.
    mpz_class perSecond;
    mpz_class atQuit;
    {
        // Each session lives in a block of its own, so it has ended before the clock moves and
        // before the next one opens the same folder.
        GameSession game(folder);
        ASSERT_TRUE(InMenu(game));
        Rich(*User());
        ASSERT_TRUE(Press(game, Tab(4)));
        ASSERT_TRUE(Press(game, "ChannelTab2"));
        Merchandise* bat = Product(MerchandiseManager::BATS, 0);
        MerchandiseAdCardHandler* card = BoardCard(bat);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(PressObject(game, *card->functionalButton));
        perSecond = bat->CalculateRewardPerSecond(Advertise::TVAds).InternalNumber();
        ASSERT_GT(perSecond, 0);
        // Read after the purchase, so the price of the campaign is already taken off.
        atQuit = User()->money.InternalNumber();
    }
    clock.AdvanceSeconds(3600);
    {
        GameSession game(folder);
        ASSERT_TRUE(InMenu(game));
        ASSERT_TRUE(game.driver->IsVisible("DialogBox"));
        EXPECT_EQ(game.driver->ReadText("DialogHeader"), "WELCOME BACK!");
        // The clock stood still while the campaign was bought, so it ran its whole 90 s away.
        BrevaneUtils::Boilerplates::Money earned;
        // The hour away is capped by the length of the campaign: at 7 per second the sum is 7 * 90
        // = 630, not 7 * 3600 = 25200.
        earned.AddToEconomy(perSecond * 90);
        EXPECT_EQ(PopupController::Instance()->dialogMessage->text,
                  "While you were gone, you earned!:\n\n$<size=+10>" +
                      earned.GetFormattedStringLongForm(0));
        const mpz_class before = User()->money.InternalNumber();
        EXPECT_EQ(before, atQuit) << "nothing is paid before the dialog is closed";
        // With a rewarded ad ready the dialog offers it beside its own close button.
        const char* close =
            game.driver->IsVisible("NoAdCloseButton") ? "NoAdCloseButton" : "NoThanksButton";
        ASSERT_TRUE(Press(game, close));
        // The sum arrives with the closing of the dialog and is added once, on top of the balance
        // read just before.
        EXPECT_EQ(User()->money.InternalNumber(), before + perSecond * 90);
        atQuit = User()->money.InternalNumber();
    }
    // From 13:00 on 1 March back to 13:00 on 27 February, which is earlier than any moment the
    // earlier sessions saw.
    clock.AdvanceSeconds(-2 * 24 * 3600);
    {
        GameSession game(folder);
        ASSERT_TRUE(InMenu(game));
        // Gives a dialog time to appear, so that its absence below means something.
        game.driver->RunSeconds(1);
        EXPECT_FALSE(game.driver->IsVisible("DialogBox"));
        EXPECT_EQ(User()->money.InternalNumber(), atQuit);
    }
}

// Whether a captured frame shows something other than one flat colour.
bool Varied(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes every pixel four bytes whatever the file holds, which the stride
    // of the loop relies on. A file that cannot be read gives null and counts as not varied.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return false;
    bool varied = false;
    // Starts at the second pixel, compares red and green with those of the first, and stops at the
    // first difference.
    for (int i = 4; i < width * height * 4 && !varied; i += 4)
        varied = pixels[i] != pixels[0] || pixels[i + 1] != pixels[1];
    stbi_image_free(pixels);
    return varied;
}

// The windowed game is started by hand, so the assets and the UI are cleared first, as a session
// does.
class BusinessScreenshotTest : public BusinessJourneyTest {
  protected:
    void SetUp() override {
        // The base set-up installs the fake clock, so it must still be called from this override.
        BusinessJourneyTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
    }
};

TEST_F(BusinessScreenshotTest, TheCatalogueThePanelAndTheBoardDrawInTheWindow) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no DISPLAY (run under Xvfb)";
    const std::string folder = ReferenceClub("business-shots");
    engine::LaunchOptions options;
    options.dataDir = folder;
    options.logLevel = "warning";
    auto app = std::make_unique<engine::Application>(options);
    ASSERT_TRUE(app->Initialise());
    // Initialise can succeed without a window, so this case is checked separately and skipped
    // instead of failed.
    if (app->IsHeadless())
        GTEST_SKIP() << "no window could be opened";
    std::string error;
    ASSERT_TRUE(Game::Start(*app, error)) << error;
    // The application is moved into the session, so from here on it is reached through game.app;
    // the local pointer is empty.
    GameSession game(std::move(app));
    // The process id keeps runs at the same time from writing over each other's pictures.
    const std::filesystem::path shots =
        std::filesystem::path(testing::TempDir()) / ("crease-shop-" + std::to_string(getpid()));
    std::filesystem::create_directories(shots);
    auto shot = [&](const char* name) {
        const std::string file = (shots / (std::string(name) + ".png")).string();
        // One more frame is stepped first, so the capture shows the state the last press left
        // behind.
        game.app->Step();
        EXPECT_TRUE(engine::Screenshot::Capture(game.app->renderer(), file)) << file;
        EXPECT_TRUE(Varied(file)) << name << " is one flat colour";
    };
    PlayTheShop(game, shot);
    ASSERT_TRUE(Show(game, "MerchandiseAdScreen"));
    // The two screens are swapped directly through their objects, not by a press, and the wait
    // below confirms that the team cards really show.
    game.driver->Find("MerchandiseAdScreen")->SetActive(false);
    game.driver->Find("TeamAdScreen")->SetActive(true);
    ASSERT_TRUE(Show(game, "AdCard_TVAds"));
    shot("team");
}

}  // namespace
