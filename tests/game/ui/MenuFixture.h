// The "Menu" scene loaded inside the shell fixture, with its popup service at hand. The club
// arrives as a returning one whose tutorial is done, as the boot scene brings a saved club,
// unless a test enters it as a first run.
#pragma once

#include "tests/game/ui/ShellFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/TransitionPrototype.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/PopupController.h"

namespace shell_test {

class MenuFixture : public ShellFixture {
  public:
    // The menu's curtain waits a second, then slides open; until then it takes every press.
    static constexpr double CURTAIN_SECONDS = 1.0 + TransitionPrototype::SLIDE_SECONDS + 0.05;

  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        flags = BootFlags();
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
        BeforeMenu();
        engine::Engine::Scenes().SetBuildList({{"Menu", BuildMenuScene}});
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
        Run(CURTAIN_SECONDS);
        popup = PopupController::Instance();
        ASSERT_NE(popup, nullptr);
    }
    // What a test sets up before the menu is entered.
    virtual void BeforeMenu() {}
    // For BeforeMenu: no save, as the save loader leaves a first run (the flags cleared, the
    // preferences wiped), so the menu opens on its first-run screen and tutorial.
    void EnterAsFirstRun() {
        flags->launchMenuSceneFromMainMenu = false;
        flags->launchMenuSceneFromSponsorSelect = false;
        flags->enableTutorial = false;
        engine::PlayerPrefs::DeleteAll();
    }

  public:
    // The launch flags as the boot scene keeps them across the load, at their defaults.
    static GlobalDefines* BootFlags() {
        engine::GameObject* object = engine::GameObject::Create("BootFlags");
        engine::DontDestroyOnLoad(object);
        return object->AddComponent<GlobalDefines>();
    }

    // The first object at `path` under any object of the scene (or a root of that name).
    static engine::GameObject* Find(const std::string& path) {
        for (engine::GameObject* root :
             engine::Engine::Scenes().GetActiveScene()->GetRootGameObjects()) {
            if (engine::GameObject* found = FindUnder(*root, path))
                return found;
        }
        return nullptr;
    }

  protected:
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }

    GlobalDefines* flags = nullptr;
    PopupController* popup = nullptr;

  private:
    static engine::GameObject* FindUnder(engine::GameObject& object, const std::string& path) {
        if (object.name() == path)
            return &object;
        if (engine::GameObject* found = object.Find(path))
            return found;
        for (const auto& child : object.children()) {
            if (engine::GameObject* found = FindUnder(*child, path))
                return found;
        }
        return nullptr;
    }
};

}  // namespace shell_test
