/*
 * Runs the whole demo as one play through the UI: first run, business, then seasons, each using
 * the same driver. The driver's frames come from the application's own loop, and the end of the
 * run leaves the play as an exception, so the players need no stop checks. Reporting, quitting and
 * the check for unsaved data follow on both paths and settle the exit status.
 */
#include "game/autoplay/Autoplay.h"

#include "engine/core/Engine.h"
#include "engine/ui/test/UiDriver.h"
#include "game/autoplay/BalanceRecorder.h"
#include "game/autoplay/BusinessAutoplay.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/SeasonAutoplay.h"
#include "game/scenes/Game.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"

#include <cstdio>

namespace {

void Print(const std::string& line) {
    std::printf("autoplay: %s\n", line.c_str());
    // A piped stdout is buffered in blocks, so without the flush a watcher would see the lines
    // late.
    std::fflush(stdout);
}

// Thrown by the frame runner once the run is over (its --seconds, a closed window): the play
// stops wherever it stands, between two frames, and the club is saved as a quit saves it.
struct RunEnded {};

int PlayAll(engine::test::UiDriver& driver, int seasons) {
    int status = 0;
    // A new club opens on the nation choice, a saved one on the hub.
    driver.RunUntil(
        [&driver] {
            return driver.IsVisible(TeamSelectionScreenNames::CARDS) ||
                   driver.IsVisible(MenuSceneNames::PLAY_BUTTON) || engine::Engine::QuitRequested();
        },
        FirstRunAutoplay::STEP_TIMEOUT_SECONDS);
    if (engine::Engine::QuitRequested()) {
        Print("stopped before the first screen");
        status = 1;
    } else if (driver.IsVisible(TeamSelectionScreenNames::CARDS)) {
        FirstRunAutoplay firstRun(driver, Print);
        if (!firstRun.Play()) {
            Print("stopped: " + firstRun.Failure());
            status = 1;
        }
    } else {
        Print("the club already exists; there is no first run to play");
    }
    // Business needs a club, so a failed first run skips it and the seasons too.
    if (status == 0) {
        BusinessAutoplay business(driver, Print);
        Print("business: " + std::to_string(business.Play()) + " purchases");
    }
    if (status == 0 && seasons > 0) {
        SeasonAutoplay season(driver, Print);
        if (!season.Play(seasons)) {
            Print("stopped: " + season.Failure());
            status = 1;
        }
    }
    return status;
}

bool WriteBalance(BalanceRecorder& recorder, const std::string& path) {
    recorder.Finish();
    std::string error;
    if (recorder.Report().Write(path, error)) {
        Print("balance: " + std::to_string(recorder.Report().rows.size()) + " rows in " + path);
        return true;
    }
    Print("stopped: " + error);
    return false;
}

}  // namespace

int Autoplay::Run(engine::Application& app, int seasons, const std::string& balancePath) {
    BalanceRecorder recorder;
    const bool recording = !balancePath.empty();
    // The end is tested before the step, so no frame runs after it. The length passed in is not
    // used.
    engine::test::UiDriver driver([&app, &recorder, recording](double) {
        if (app.RunEnded())
            throw RunEnded{};
        app.Step();
        if (recording)
            recorder.AfterFrame();
    });
    int status = 0;
    // A run that ends early leaves status at 0: running out of time is not a failure.
    try {
        status = PlayAll(driver, seasons);
    } catch (const RunEnded&) {
        Print("the run is over; stopped where play stood");
    }
    if (recording && !WriteBalance(recorder, balancePath))
        status = 1;
    app.Quit();
    // Asked only after Quit; an unsaved club returns 1 whatever the play achieved.
    if (const std::string unsaved = Game::UnsavedReason(); !unsaved.empty()) {
        Print("stopped: " + unsaved);
        return 1;
    }
    Print(status == 0 ? "done; the club is saved" : "gave up; the club is saved as it stands");
    return status;
}
