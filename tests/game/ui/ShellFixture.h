// A fresh engine inside a headless application (null audio, a private data folder for the
// preferences and logs) with frames of a chosen length, for the UI shell's tests.
#pragma once

#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace shell_test {

using test_support::LogCapture;

class ShellFixture : public testing::Test {
  public:
    static constexpr double FRAME = 0.01;

    // Runs whole frames of FRAME seconds until `seconds` more have passed.
    static void Run(double seconds) {
        int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i)
            engine::Engine::Frame(FRAME);
    }

    static engine::GameObject* Canvas(const std::string& name = "Canvas") {
        return engine::UiFactory::CreateCanvas(name, 0)->gameObject();
    }
    static engine::GameObject* Widget(engine::GameObject* parent, const std::string& name) {
        return engine::UiFactory::CreateUiObject(parent, name,
                                                 engine::RectDef::At({0.5f, 0.5f}, {}, {100, 40}));
    }

  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        engine::UiSystem::Instance().Reset();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // Suites running at once on one machine share the temporary folder; the process id
        // keeps each out of the others' data folders (and their locks).
        dataDir = std::filesystem::path(testing::TempDir()) /
                  ("shell-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" +
                   info->name());
        std::filesystem::remove_all(dataDir);
        engine::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.logLevel = "info";
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Initialise());
    }

    void TearDown() override {
        app.reset();
        engine::AssetDatabase::Clear();
        std::filesystem::remove_all(dataDir);
    }

    engine::NullAudio& audio() { return static_cast<engine::NullAudio&>(app->audio()); }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Application> app;
};

}  // namespace shell_test
