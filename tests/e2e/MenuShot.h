// A menu drawn in a real window and written to a PNG: where the picture goes, and a step that
// opens what it shows once the menu has arrived and its curtain has opened.
#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

namespace shell_test {

class ShowLater : public engine::Component {
  public:
    static constexpr float AFTER_SECONDS = 1.3f;
    std::function<void()> show;
    void Update() override {
        if (show && engine::Time::time() > AFTER_SECONDS)
            std::exchange(show, nullptr)();
    }
};

// A fresh data folder for the picture, keyed by the process, and the options that take it at
// 2 s into the run.
inline engine::LaunchOptions MenuShotOptions(const std::string& kind, const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) /
        ("crease-" + kind + "-shot-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    engine::LaunchOptions options;
    options.dataDir = dir.string();
    options.screenshotFile = (dir / (name + ".png")).string();
    options.screenshotAt = 2.0;
    options.frames = 5000;
    return options;
}

}  // namespace shell_test
