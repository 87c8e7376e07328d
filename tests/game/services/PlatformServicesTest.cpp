// The portal link, the service settings file and the start-up of the push and sign-in services.
#include "tests/game/ui/ShellFixture.h"

#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/framework/GameAssets.h"
#include "game/services/CustomTabs.h"
#include "game/services/GameServicesManager.h"
#include "game/services/PushNotificationManager.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/MainMenuController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace shell_test {
namespace {

// Checks which addresses the game hands to the platform, how the settings file is read and
// refused, and the order in which the push and sign-in services start. The headless platform lists
// the addresses it was asked to open, so a refused one shows as a list that didn't grow. Settings
// tests write their own file below the fixture's data directory and load it from there, or read
// the shipped one. Service tests give the managers recorders that share one list of calls, then
// run a few frames and compare the list.
class PlatformServicesTest : public ShellFixture {
  protected:
    // The cast is unchecked, so this fixture has to run on the headless platform. The reference is
    // to the live list, which is why the tests copy its size before a launch.
    const std::vector<std::string>& Opened() {
        return static_cast<engine::HeadlessPlatform&>(app->platform()).OpenedUrls();
    }
    // Returns the assets folder, not the file, because the loader adds the data/settings.json part
    // itself. The temporary stream closes at the end of its statement, so the text is on disk
    // before anyone loads it, and a second call overwrites the first file.
    std::string WriteSettings(const std::string& text) {
        std::filesystem::create_directories(dataDir / "assets" / "data");
        std::ofstream(dataDir / "assets" / "data" / "settings.json") << text;
        return (dataDir / "assets").string();
    }
    // The shipped settings with one field changed.
    static std::string ShippedWith(const char* field, const std::string& value) {
        std::ifstream in(GameAssets::Folder() + "/" + ServiceSettings::FILE);
        nlohmann::json settings = nlohmann::json::parse(in);
        settings[field] = value;
        return settings.dump();
    }
};

TEST_F(PlatformServicesTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://games.example.com/portal", true},
        {"http://games.example.com", true},
        {"HTTPS://games.example.com/?from=menu#top", true},
        {"https://user@games.example.com", true},
        {"", false},
        {"games.example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://games.example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://games.example.com/a b", false},
        {"https://games.example.com/\n", false},
        {"mailto:someone@example.com", false},
    };
    for (const Case& c : cases) {
        size_t before = Opened().size();
        EXPECT_EQ(CustomTabs::LaunchURL(c.url), c.opens) << c.url;
        // The return value alone could hide an address that was opened anyway, so the platform's
        // list must grow by one for an accepted address and by none for a refused one.
        EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.url;
    }
    EXPECT_EQ(Opened().front(), "https://games.example.com/portal");
}

// The game's own pages open from its assets; no other local file does, however it is named.
TEST_F(PlatformServicesTest, OnlyTheGamesOwnPagesOpenAsFiles) {
    const std::string data = GameAssets::Folder() + "/data";
    const std::string page = CustomTabs::PageAddress(data, "more-games.html");
    struct Case {
        std::string url;
        bool opens;
    };
    // Being in the data folder isn't enough: settings.json exists there and is refused, as is a
    // page that doesn't exist. Climbing out with ".." is refused, but a path that leaves the
    // folder and comes back to the same page is accepted, so it's the resolved place that counts.
    // A file address has to be absolute.
    const Case cases[] = {
        {page, true},
        {CustomTabs::PageAddress(data, "no-such-page.html"), false},
        {CustomTabs::PageAddress(data, "settings.json"), false},
        {CustomTabs::PageAddress(data + "/../../..", "more-games.html"), false},
        {"file://" + data + "/../data/more-games.html", true},
        {"file://relative/more-games.html", false},
    };
    for (const Case& c : cases) {
        size_t before = Opened().size();
        EXPECT_EQ(CustomTabs::LaunchURL(c.url), c.opens) << c.url;
        EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.url;
    }
    EXPECT_EQ(Opened().front(), page);
}

TEST_F(PlatformServicesTest, ThePortalButtonOpensTheAddressFromTheSettings) {
    std::string error;
    ASSERT_TRUE(ServiceSettings::LoadIntoAssets(
        WriteSettings(ShippedWith("portalAddress", "https://portal.example.org/games")), error))
        << error;
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<MainMenuController>();
    // The menu is created bare here, so the address is copied from the loaded settings by hand.
    menu->portalAddress = ServiceSettings::Find()->portalAddress;
    EXPECT_TRUE(menu->OpenGamesPortal());
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://portal.example.org/games");
}

TEST_F(PlatformServicesTest, TheShippedSettingsLoad) {
    ServiceSettings settings;
    std::string error;
    ASSERT_TRUE(ServiceSettings::Load(GameAssets::Folder(), settings, error)) << error;
    // The portal address that ships is one of the game's own pages, so it has to pass the file
    // rule as well as load.
    EXPECT_TRUE(CustomTabs::IsShippedPage(settings.portalAddress)) << settings.portalAddress;
    EXPECT_FALSE(settings.pushNotificationAppId.empty());
    EXPECT_TRUE(settings.ads.available);
    EXPECT_FALSE(settings.ads.houseAds.empty());
    EXPECT_EQ(settings.store.backend, StoreSettings::UNAVAILABLE_BACKEND)
        << "a normal run never completes purchases for free";
    EXPECT_EQ(settings.store.products.size(), 12u);
}

TEST_F(PlatformServicesTest, BadAdAndStoreSettingsNameTheirField) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* mentions;
    };
    // The first case removes its field and the others replace it. "yes" is text where a boolean
    // belongs, "free" is no known backend, pack number 0 is below the first pack, and "Gold" is no
    // known kind.
    const Case cases[] = {
        {"ads", nullptr, "\"ads\""},
        {"ads", {{"available", "yes"}}, "ads.available"},
        {"store", {{"backend", "free"}, {"products", nlohmann::json::array()}}, "store.backend"},
        {"store",
         {{"backend", "test"},
          {"products", {{{"id", "p"}, {"kind", "Money"}, {"number", 0}, {"price", "$1"}}}}},
         "store.products[].number"},
        {"store",
         {{"backend", "test"},
          {"products", {{{"id", "p"}, {"kind", "Gold"}, {"number", 1}, {"price", "$1"}}}}},
         "store.products[].kind"},
    };
    std::ifstream in(GameAssets::Folder() + "/" + ServiceSettings::FILE);
    const nlohmann::json shipped = nlohmann::json::parse(in);
    for (const Case& c : cases) {
        // Starts from the shipped settings each time, so one case's damage doesn't carry over to
        // the next.
        nlohmann::json settings = shipped;
        // A null value in the table means that the field is left out, not that it's written as
        // null.
        if (c.value.is_null()) {
            settings.erase(c.field);
        } else {
            settings[c.field] = c.value;
        }
        ServiceSettings read;
        std::string error;
        EXPECT_FALSE(ServiceSettings::Load(WriteSettings(settings.dump()), read, error))
            << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(PlatformServicesTest, BadSettingsNameTheirFaultAndLoadNothing) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The number 1e400 is valid JSON grammar but too large for a double, so it fails as an
    // overflow, and the error must still name the field it was read for.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[1, 2]", "expected a JSON object"},
        {R"({"portalAddress": 1e400, "pushNotificationAppId": "x"})",
         "field 'portalAddress': number overflow"},
        {R"({"pushNotificationAppId": "x"})", "portalAddress"},
        {R"({"portalAddress": 7, "pushNotificationAppId": "x"})", "portalAddress"},
        {R"({"portalAddress": "https://a.example"})", "pushNotificationAppId"},
    };
    for (const Case& c : cases) {
        ServiceSettings settings;
        // A marker in the output: a failed load has to leave the caller's settings as they were,
        // not half filled.
        settings.portalAddress = "unchanged";
        std::string error;
        EXPECT_FALSE(ServiceSettings::Load(WriteSettings(c.text), settings, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
        EXPECT_EQ(settings.portalAddress, "unchanged");
    }
    std::string error;
    // A folder that doesn't exist fails in the same way, and nothing may be left in the assets for
    // Find to return.
    EXPECT_FALSE(ServiceSettings::LoadIntoAssets((dataDir / "nowhere").string(), error));
    EXPECT_EQ(ServiceSettings::Find(), nullptr);
}

// Records what the manager asks of its service, in order.
class RecordingPush : public PushNotificationService {
  public:
    // Refers to the test's own list, so the calls can still be read after the recorder has been
    // handed over to the manager.
    explicit RecordingPush(std::vector<std::string>& calls) : calls(calls) {}
    void SetLogLevel(PushLogLevel log, PushLogLevel visual) override {
        calls.push_back(std::string("log ") + (log == PushLogLevel::Verbose ? "verbose" : "none") +
                        (visual == PushLogLevel::None ? " / alerts none" : " / alerts on"));
    }
    // The suffixes appear only for options that are on, so a bare "init app-42" also shows that
    // both were off.
    void Initialise(const std::string& appId, const PushNotificationSettings& s) override {
        calls.push_back("init " + appId + (s.autoPromptPermission ? " prompt" : "") +
                        (s.inAppLaunchUrls ? " in-app" : ""));
    }
    void ShowInFocusNotificationsAsSystemNotifications() override { calls.push_back("in focus"); }
    // Answers at once with a refusal, which the start-up has to carry on from.
    void PromptForPushNotifications(PermissionAnswer answer) override {
        calls.push_back("ask");
        answer(false);
    }
    std::vector<std::string>& calls;
};

class RecordingGameServices : public GameServicesClient {
  public:
    explicit RecordingGameServices(std::vector<std::string>& calls) : calls(calls) {}
    void Initialise(const GameServicesConfiguration& c) override {
        // Folds the five options into one word: saved games, e-mail, server code and id token must
        // be asked for, and a forced token refresh must not.
        bool wanted = c.enableSavedGames && c.requestEmail && c.requestServerAuthCode &&
                      !c.forceRefreshToken && c.requestIdToken;
        calls.push_back(wanted ? "configured" : "misconfigured");
    }
    void SetDebugLog(bool on) override { calls.push_back(on ? "debug on" : "debug off"); }
    void Activate() override { calls.push_back("active"); }
    void SignIn(SignInInteractivity interactivity, SignInResult result) override {
        calls.push_back(interactivity == SignInInteractivity::CanPromptOnce ? "sign in once"
                                                                            : "sign in");
        // Reports a failed sign-in before returning, so the manager has to cope with an answer
        // that arrives inside its own call.
        result(SignInStatus::Failed);
    }
    std::vector<std::string>& calls;
};

TEST_F(PlatformServicesTest, PushAndSignInStartOnceInTheirOrderAndIgnoreRefusals) {
    std::vector<std::string> calls;
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<PushNotificationManager>("app-42",
                                                    std::make_unique<RecordingPush>(calls));
    services->AddComponent<GameServicesManager>(std::make_unique<RecordingGameServices>(calls));
    // Runs several frames so that a step repeated on each frame would lengthen the list and fail
    // the exact comparison.
    Run(3 * FRAME);
    // Push logging is set before the service is initialised and permission is asked last. Sign-in
    // is configured before it's activated, and it's tried once even though the push permission was
    // refused.
    EXPECT_EQ(calls, (std::vector<std::string>{"log verbose / alerts none", "init app-42",
                                               "in focus", "ask", "configured", "debug on",
                                               "active", "sign in once"}));
}

TEST_F(PlatformServicesTest, TheDesktopStandInsOnlyLog) {
    LogCapture log;
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<PushNotificationManager>("app-42");
    services->AddComponent<GameServicesManager>();
    Run(FRAME);
    EXPECT_GE(log.lines.size(), 6u);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("app-42") != std::string::npos;
    }));
}

}  // namespace
}  // namespace shell_test
