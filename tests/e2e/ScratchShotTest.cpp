// Scratch: screenshots of shell states for a visual check (deleted before hand-off).
#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/DialogBox.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/PopupController.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UIParticleFXManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Takes one screenshot of the menu in a state chosen by the SHOT environment variable, at the time
// given by AT. The test starts the application, loads the menu as the one scene in the build list,
// fills the top bar and adds a component carrying the SHOT word. Run() then drives both that
// component's coroutine and the screenshot. The coroutine brings about the state shortly after the
// start, so AT has to be late enough for it to show. Nothing is asserted about the picture itself.
class Shot : public engine::Component {
  public:
    std::string what;
    void Start() override { StartCoroutine(Go()); }
    engine::Routine Go() {
        // The popup and the bar are fetched after this wait, once the menu has had a moment to
        // run.
        co_await engine::WaitForSeconds(0.2f);
        auto* popup = PopupController::Instance();
        auto* nav = MainMenuNavigationBar::Instance();
        // The fourth character is the index: "tab3" presses MenuButtons[3], so a digit with a
        // button behind it has to follow "tab".
        if (what.rfind("tab", 0) == 0)
            nav->MenuButtons[what[3] - '0']->onClick.Invoke();
        if (what == "popup")
            popup->DisplayDialogMessage("You gained $1.5 Million", true, "Purchase Successful", 0,
                                        true);
        if (what == "sorry")
            popup->DisplayDialogMessage("Not enough money.", false, "Sorry!");
        if (what == "confirm")
            popup->DisplayConfirmationDialogBox(
                "Boost the confidence of all eleven players for $12.5 Thousand?", this, "Boost All",
                {}, "Boost", "Cancel");
        if (what == "picture")
            popup->DisplayConfirmationDialogBox(
                "Launch the Club Cap for $5 Thousand?", this, "Merchandise",
                engine::Sprite{.shape = engine::SpriteShape::Ellipse,
                               .fill = {0.9f, 0.3f, 0.3f, 1}},
                "Launch", "Cancel");
        if (what == "settings")
            for (auto* b : engine::Engine::FindObjectsOfType<engine::Button>())
                if (b->gameObject()->name() == "SettingsButton")
                    b->onClick.Invoke();
        if (what == "particles") {
            auto* p = UIParticleFXManager::Instance();
            p->ThrowCoins({270, 400});
            p->ThrowNotes({270, 400});
            p->FlyMoneyStackUp({150, 600});
            p->FlyFollowersStackUp({400, 600});
        }
        if (what == "notify")
            nav->ToggleNotification(true);
        if (what == "money")
            TopBarController::Instance()->SetMoneyString("980\n <size=-10>");
    }
};

TEST(ScratchShot, Take) {
    const char* what = std::getenv("SHOT");
    // An ordinary run of the suite sets no SHOT, so it stops here before starting an application.
    if (!what)
        GTEST_SKIP();
    engine::Engine::Reset();
    engine::AssetDatabase::Clear();
    engine::LaunchOptions options;
    options.dataDir = "/tmp/scratch-shot";
    options.screenshotFile = std::string("/tmp/shot-") + what + ".png";
    options.screenshotAt = std::getenv("AT") ? std::atof(std::getenv("AT")) : 1.0;
    options.frames = 5000;
    auto app = std::make_unique<engine::Application>(options);
    ASSERT_TRUE(app->Initialise());
    engine::Engine::Scenes().SetBuildList({{"Menu", BuildMenuScene}});
    ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
    TopBarController::Instance()->SetMoneyString("1.5\n <size=-10>Million");
    TopBarController::Instance()->SetFansString("51\n <size=-10>Thousand");
    // The word is set after the component is added, yet in time: Go() reads it after its wait.
    engine::GameObject::Create("Shot")->AddComponent<Shot>()->what = what;
    app->Run();
}

}  // namespace
