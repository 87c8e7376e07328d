// A fresh engine with the game's fonts loaded into the UI, a test driver, and small builders for
// the widgets the tests put on screen.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {

inline std::string UiFontPath(const std::string& file) {
    return std::string(CREASE_FONT_DIR) + "/" + file;
}

class UiFixture : public testing::Test {
  public:
    void SetUp() override {
        Engine::Reset();
        ASSERT_TRUE(UiSystem::Instance().LoadFonts(UiFontPath("DejaVuSans.ttf"),
                                                   UiFontPath("DejaVuSans-Bold.ttf")));
        driver = std::make_unique<UiDriver>();
    }
    void TearDown() override {
        driver.reset();
        Engine::Reset();
    }

    // A solid panel with its centre at a point of the screen.
    static Image* Panel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
        return UiFactory::CreatePanel(
            parent, {.name = name, .rect = RectDef::At({0, 0}, centre - size * 0.5f, size)});
    }
    static Image* FullScreen(GameObject* parent, const std::string& name) {
        return UiFactory::CreatePanel(parent, {.name = name});
    }
    // A button centred on a point that counts its clicks.
    static Button* CountingButton(GameObject* parent, const std::string& name, Vec2 centre,
                                  int* clicks, Vec2 size = {200, 100}) {
        Button* button = UiFactory::CreateButton(
            parent, {.name = name, .rect = RectDef::At({0, 0}, centre - size * 0.5f, size)});
        button->onClick.AddListener(clicks, [clicks] { ++*clicks; });
        return button;
    }
    static GameObject* CanvasObject(const std::string& name, int sortOrder = 0) {
        return UiFactory::CreateCanvas(name, sortOrder)->gameObject();
    }

  protected:
    std::unique_ptr<UiDriver> driver;
};

constexpr Vec2 SCREEN_CENTRE{270, 480};

}  // namespace engine::test
