// The game: parses the command line, opens the window (or runs headless) and plays.
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/Game.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "crease: %s\n%s", error.c_str(),
                     engine::LaunchOptions::Usage("crease").c_str());
        return 2;
    }
    engine::Application app(*options);
    if (!app.Initialise())
        return 1;
    if (!Game::Start(app, error)) {
        std::fprintf(stderr, "crease: %s\n", error.c_str());
        return 1;
    }
    int status = options->autoplay ? Autoplay::Run(app, *options->autoplay) : app.Run();
    if (const std::string unsaved = Game::UnsavedReason(); !unsaved.empty()) {
        std::fprintf(stderr, "crease: %s\n", unsaved.c_str());
        status = status == 0 ? 1 : status;
    }
    if (app.IsHeadless()) {
        engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
        std::printf(
            "Crease & Coin ran headless for %lld frames (%.1f s of game time) and quit in "
            "\"%s\".\n",
            static_cast<long long>(app.FramesRun()), engine::Time::realtimeSinceStartup(),
            scene ? scene->name().c_str() : "no scene");
    }
    return status;
}
