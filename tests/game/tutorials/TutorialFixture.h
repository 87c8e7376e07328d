// A "Menu" scene for the tutorial's tests: two screens with buttons, a navigation bar, the
// tutorial overlay over them with a script the test writes, a fresh preference store and a UI
// driver.
#pragma once

#include "tests/support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/test/UiDriver.h"
#include "game/framework/GlobalDefines.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/tutorials/TutorialHandler.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/tutorials/TutorialScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tutorial_test {

// A tap on the screen's blank middle band: the dimmer when it is up.
constexpr engine::Vec2 BLANK_SPOT{270, 470};

inline TutorialHelper Lines(std::string name, std::vector<std::string> lines) {
    TutorialHelper entry;
    entry.TutorialName = std::move(name);
    entry.TutorialText = std::move(lines);
    return entry;
}

inline TutorialHelper Waiting(std::string name, std::string line, std::vector<std::string> raise) {
    TutorialHelper entry = Lines(std::move(name), {std::move(line)});
    entry.WaitForRightResponse = true;
    entry.HighlightAllAtOnce = true;
    for (std::string& path : raise)
        entry.ThingsToHighlight.emplace_back(std::move(path));
    return entry;
}

inline TutorialHelper OnScreen(TutorialHelper entry, ScreenNames screen) {
    entry.ScreenName = screen;
    return entry;
}

// Eight steps, each a line naming itself, so a test sees which step shows.
inline std::vector<TutorialScript::Step> PlainSteps() {
    std::vector<TutorialScript::Step> steps;
    for (size_t i = 0; i < TutorialScript::MENU_STEP_COUNT; ++i) {
        std::string step = "step" + std::to_string(i);
        steps.push_back({step, {Lines(step, {step + " line"})}});
    }
    return steps;
}

class TutorialFixture : public testing::Test {
  public:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::Open(folder.Path());
        script.steps = PlainSteps();
    }
    void TearDown() override {
        driver.reset();
        engine::Engine::Reset();
    }

    // Loads the "Menu" scene and runs its first frames (the master starts and loads).
    void LoadMenu() { LoadScene("Menu"); }
    // The same layout in a scene of another name, where the master loads nothing by itself.
    void LoadScene(const std::string& name) {
        auto build = [this](engine::Scene&) { BuildLayout(); };
        engine::Engine::Scenes().SetBuildList({{"Menu", build}, {"Nets", build}});
        driver = std::make_unique<engine::test::UiDriver>();
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow(name));
        driver->Step(2);
    }

    TutorialMaster* Master() const { return TutorialMaster::Instance(); }
    TutorialHandler* Step(int k) const { return Master()->HandlerOf(k); }
    std::string CardText() const {
        return Master()->IsTutorialShowing() ? Master()->TutorialText->text : "";
    }
    bool Tap() { return driver->ClickAt(BLANK_SPOT); }
    // A screen's hook: the action of the step was done.
    void Answer() {
        Master()->OnRightResponse();
        driver->Step(1);
    }
    int Clicks(const std::string& name) const { return clicks[ButtonIndex(name)]; }

    test_support::TempFolder folder;
    TutorialScript script;
    std::unique_ptr<engine::test::UiDriver> driver;
    GlobalDefines* flags = nullptr;

  private:
    static constexpr const char* BUTTONS[] = {"Go", "Other", "Accept", "Nav"};

    static size_t ButtonIndex(const std::string& name) {
        for (size_t i = 0; i < std::size(BUTTONS); ++i) {
            if (name == BUTTONS[i])
                return i;
        }
        return std::size(BUTTONS);
    }

    engine::Button* CountingButton(engine::GameObject* parent, const char* name, engine::Vec2 at) {
        engine::Button* button = engine::UiFactory::CreateButton(
            parent, {.name = name, .rect = engine::RectDef::At({0, 0}, at, {160, 80})});
        int* count = &clicks[ButtonIndex(name)];
        button->onClick.AddPersistentListener([count] { ++*count; });
        return button;
    }

    void BuildLayout() {
        flags = engine::GameObject::Create("Flags")->AddComponent<GlobalDefines>();
        engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Screens", 0)->gameObject();
        engine::GameObject* a =
            engine::UiFactory::CreateUiObject(canvas, "ScreenA", engine::RectDef::Stretch());
        engine::GameObject* b =
            engine::UiFactory::CreateUiObject(canvas, "ScreenB", engine::RectDef::Stretch());
        CountingButton(a, "Go", {40, 120});
        CountingButton(a, "Other", {300, 120});
        CountingButton(b, "Accept", {40, 260});
        b->SetActive(false);
        engine::GameObject* nav = engine::UiFactory::CreateCanvas("NavCanvas", 10)->gameObject();
        engine::GameObject* bar =
            engine::UiFactory::CreateUiObject(nav, "NavBar", engine::RectDef::Stretch());
        CountingButton(bar, "Nav", {190, 820});
        BuildTutorialOverlay({.screens = {a, b}, .navigationBar = bar, .script = &script});
    }

    int clicks[std::size(BUTTONS) + 1] = {};
};

}  // namespace tutorial_test
