// The game: parses the command line, opens the window (or runs headless) and plays.
#include "engine/app/AppIdentity.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/RunClock.h"
#include "engine/platform/SystemClock.h"
#include "game/autoplay/Autoplay.h"
#include "game/framework/GameAssets.h"
#include "game/scenes/Game.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The application name is the same constant that crease-tool uses to find the shared fonts, so
// both programs have to agree on it.
engine::AppIdentity Identity() {
    return {.program = "crease",
            .title = "Crease & Coin",
            .organisation = "Brevane",
            .application = GameAssets::APPLICATION,
            .version = CREASE_VERSION};
}

// The parser writes through the reference, so `seasons` has to outlive the option. It stays empty
// when the option is not given, which differs from 0: that plays the first run and no further
// season.
engine::LaunchOption AutoplayOption(std::optional<int>& seasons) {
    return {
        "--autoplay", "SEASONS",
        "play a new club's first run, then SEASONS seasons, through the UI",
        [&seasons](engine::LaunchOptions& options, const std::string& value, std::string& error) {
            long long parsed = 0;
            // Parsed as a long long and limited to the range of int, so the cast below cannot
            // change the number: 3000000000 is refused, not wrapped.
            if (!engine::LaunchOptions::ParseWhole(value, parsed) || parsed < 0 ||
                parsed > INT_MAX) {
                // The comma expression stores the message and then returns false, which refuses
                // the option.
                return error = "--autoplay needs a number of seasons", false;
            }
            seasons = static_cast<int>(parsed);
            options.endsByItself = true;
            return true;
        }};
}

// `path` is written through a reference too and stays empty without the option. Main passes it to
// the autoplayer either way.
engine::LaunchOption BalanceOption(std::string& path) {
    return {"--balance",
            "FILE",
            "with --autoplay, write one CSV row per match and per menu visit to FILE",
            [&path](engine::LaunchOptions&, const std::string& value, std::string& error) {
                if (value.empty())
                    return error = "--balance needs a file name", false;
                path = value;
                return true;
            },
            0,
            "--autoplay",
            "--balance reports an autoplayed run; add --autoplay"};
}

// A player who started the game from the desktop never sees standard error: an error that
// stops a windowed start is shown in a box as well. Headless runs are scripted and never wait.
int StopAtStart(const engine::Application& app, const std::string& message,
                bool alreadyLogged = false) {
    // The flag silences only the line on standard error; the box is still asked for.
    if (!alreadyLogged)
        std::fprintf(stderr, "crease: %s\n", message.c_str());
    // An empty message has no first or last character to change, so it shows no box.
    if (!message.empty()) {
        std::string sentence = message;
        // Messages start in lower case to follow "crease: " on standard error. For the box,
        // "cannot open it" becomes "Cannot open it."
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
        if (sentence.back() != '.')
            sentence += '.';
        app.ShowStartError(sentence);
    }
    return 1;
}

int StartFailed(const engine::Application& app, const engine::LaunchOptions& options) {
    using Failure = engine::Application::StartFailure;
    // A folder in use gets a text the player can act on. Without a folder option the message says
    // "data folder of this user".
    if (app.failure() == Failure::DataFolderInUse) {
        const std::string folder =
            options.dataDir.empty() ? std::string("of this user") : options.dataDir;
        return StopAtStart(app,
                           "this club is already open in another Crease & Coin (data "
                           "folder " +
                               folder + "); close that one first");
    }
    // A screenshot is a scripted run's own choice; it has no player to tell.
    if (app.failure() == Failure::Screenshot)
        return 1;
    // The flag leaves out the line on standard error, so this call adds only the box.
    return StopAtStart(app, app.failureMessage(), true);
}

void PrintHeadlessSummary(const engine::Application& app) {
    // There may be no active scene at the end of the run, so the pointer is tested before its name
    // is read.
    engine::Scene* scene = engine::Engine::Scenes().GetActiveScene();
    std::printf(
        "Crease & Coin ran headless for %lld frames (%.1f s of game time) and quit in \"%s\".\n",
        static_cast<long long>(app.FramesRun()), engine::Time::realtimeSinceStartup(),
        scene ? scene->name().c_str() : "no scene");
}

}  // namespace

int main(int argc, char** argv) {
    const engine::AppIdentity identity = Identity();
    // Both are filled while Parse runs, through the references held by the options in `extra`, so
    // they must be declared before it and live on after it.
    std::optional<int> autoplay;
    std::string balance;
    const std::vector<engine::LaunchOption> extra = {AutoplayOption(autoplay),
                                                     BalanceOption(balance)};
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::LaunchOptions::Parse(args, error, extra);
    if (!options) {
        std::fprintf(stderr, "crease: %s\n%s", error.c_str(),
                     engine::LaunchOptions::Usage(identity.program, extra).c_str());
        return 2;
    }
    // Help and version return before the Application is built, so neither starts the engine.
    if (options->helpAsked) {
        std::printf("%s, a cricket-club tycoon\n%s", identity.title.c_str(),
                    engine::LaunchOptions::Usage(identity.program, extra).c_str());
        return 0;
    }
    if (options->versionAsked) {
        std::printf("%s %s\n", identity.program.c_str(), identity.version.c_str());
        return 0;
    }
    // Headless time runs faster than the wall; campaigns and timers follow it, so a seed
    // replays the same money and the same matches. Declared first, so it outlives the game.
    engine::RunClock runClock(engine::SystemClock().UtcNow());
    engine::Application app(*options, identity);
    if (!app.Initialise())
        return StartFailed(app, *options);
    // Set before Game::Start, so that the game reads the run clock from its first step. A windowed
    // run keeps the clock it has.
    if (app.IsHeadless())
        engine::Clock::SetCurrent(&runClock);
    if (!Game::Start(app, error))
        return StopAtStart(app, error);
    if (autoplay)
        app.KeepFullRate();
    // Both ways of running give an exit status, which the checks below can only make worse.
    int status = autoplay ? Autoplay::Run(app, *autoplay, balance) : app.Run();
    // Progress that was not saved turns a status of 0 into 1, while a status that already tells of
    // a failure is kept.
    if (const std::string unsaved = Game::UnsavedReason(); !unsaved.empty()) {
        std::fprintf(stderr, "crease: %s\n", unsaved.c_str());
        status = status == 0 ? 1 : status;
    }
    // Exiting 0 with no picture would read as success to whoever asked for it.
    if (app.ScreenshotMissed()) {
        std::fprintf(stderr,
                     "crease: the run ended before the screenshot at %g s was taken; no %s\n",
                     options->screenshotAt, options->screenshotFile.c_str());
        status = status == 0 ? 1 : status;
    }
    if (app.IsHeadless())
        PrintHeadlessSummary(app);
    return status;
}
