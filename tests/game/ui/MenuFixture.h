// The "Menu" scene loaded inside the shell fixture, with its popup service at hand.
#pragma once

#include "tests/game/ui/ShellFixture.h"

#include "game/scenes/MenuScene.h"
#include "game/ui/PopupController.h"

namespace shell_test {

class MenuFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        BeforeMenu();
        engine::Engine::Scenes().SetBuildList({{"Menu", BuildMenuScene}});
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Menu"));
        Run(FRAME);
        popup = PopupController::Instance();
        ASSERT_NE(popup, nullptr);
    }
    // What a test sets up before the menu is entered.
    virtual void BeforeMenu() {}

  public:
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
