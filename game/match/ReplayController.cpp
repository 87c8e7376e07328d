#include "game/match/ReplayController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/match/BallDataManager.h"
#include "game/match/MatchScorecard.h"
#include "game/match/ReplayLineup.h"

#include <algorithm>

void ReplayController::Prepare(MatchSheet from) {
    sheet = std::move(from);
    gameStream = engine::Random::GetState();
    engine::Random::Restore(sheet.replay.seed, sheet.replay.openDraws);
    if (match) {
        match->ReplayStream = engine::Random::GetState();
        match->laws.maxOvers = sheet.maxOvers;
        match->ReplayCardHead = MatchScorecard::HeadOf(sheet);
    }
    if (lineup)
        lineup->squadSize = static_cast<int>(std::max(sheet.squad.size(), sheet.batters.size()));
}

void ReplayController::Awake() {
    engine::Engine::FrameStartHook().Add(this, [this] { OnFrameStart(); });
    if (match)
        match->ReplayKeys = [this] { PlayDue(false); };
}

void ReplayController::OnDestroy() {
    engine::Engine::FrameStartHook().Remove(this);
    engine::Engine::SetPace(1);
    // Left before the end (BACK): the club's screens run at the normal pace whatever AUTO set.
    if (!finished)
        engine::Time::SetTimeScale(1);
    GiveBackTheRandomStream();
}

void ReplayController::GiveBackTheRandomStream() {
    if (gameStream)
        engine::Random::SetState(*gameStream);
    gameStream.reset();
}

int ReplayController::Step() const {
    return static_cast<int>(engine::Time::frameCount() - firstFrame);
}

void ReplayController::OnFrameStart() {
    if (finished || !match || !lineup)
        return;
    if (!begun) {
        if (lineup->IsOpen())
            Begin();
        return;
    }
    PlayDue(true);
}

void ReplayController::Begin() {
    const MatchReplay& replay = sheet.replay;
    if (replay.pairs.size() < 2) {
        engine::Log::Warning("Replay: the match kept no batters");
        Finish();
        return;
    }
    begun = true;
    engine::Random::Restore(replay.seed, replay.startDraws);
    engine::Engine::SetFixedStepRemainder(replay.fixedRemainder);
    match->StartInnings(Innings(sheet.target, {.maxOvers = sheet.maxOvers}));
    match->PlayFrom(replay.autoOn, replay.speed);
    firstFrame = engine::Time::frameCount();
    // The first pair going in is where the frames count from: it is no input to give again.
    while (next < replay.inputs.size() && replay.inputs[next].step == 0 &&
           replay.inputs[next].kind == MatchInput::Kind::Batters && replay.inputs[next].value == 0)
        ++next;
    lineup->ContinueWith(replay.pairs[0], replay.pairs[1]);
}

void ReplayController::PlayDue(bool between) {
    if (!begun || finished)
        return;
    const std::vector<MatchInput>& inputs = sheet.replay.inputs;
    const int step = Step();
    // Inputs of frames gone by were missed (the match had moved on): they are left, not bunched.
    while (next < inputs.size() && inputs[next].step < step) {
        engine::Log::Warning("Replay: an input of frame " + std::to_string(inputs[next].step) +
                             " was missed");
        ++next;
    }
    while (next < inputs.size() && inputs[next].step == step && inputs[next].between == between)
        Apply(inputs[next++]);
}

void ReplayController::Apply(const MatchInput& input) {
    if (input.kind != MatchInput::Kind::Batters) {
        match->Apply(input);
        return;
    }
    const size_t first = static_cast<size_t>(input.value) * 2;
    if (first + 1 < sheet.replay.pairs.size())
        lineup->ContinueWith(sheet.replay.pairs[first], sheet.replay.pairs[first + 1]);
}

void ReplayController::Update() {
    if (!begun || finished || !match)
        return;
    // A pair sent in during a frame (AUTO's countdown) goes in here; the keys go in where the
    // match reads them.
    const std::vector<MatchInput>& inputs = sheet.replay.inputs;
    if (next < inputs.size() && inputs[next].step == Step() && !inputs[next].between &&
        inputs[next].kind == MatchInput::Kind::Batters)
        Apply(inputs[next++]);
    if (match->MatchEnded())
        Finish();
    else
        ApplyPace();
}

void ReplayController::Finish() {
    finished = true;
    skipping = false;
    paused = false;
    GiveBackTheRandomStream();
    ApplyPace();
    // As at the end of a match: what follows runs at the normal pace whatever AUTO left.
    engine::Time::SetTimeScale(1);
    if (resultLine)
        resultLine->text = "Replay over: " + sheet.club + " " + match->Card().Result();
    engine::Log::Info("Replay over: " + match->Card().Result());
}

void ReplayController::ApplyPace() const {
    if (finished) {
        engine::Engine::SetPace(1);
        return;
    }
    // A pause of the match as it was played is no wait for the one watching it.
    const bool fastForward = skipping || (match && match->IsPaused());
    engine::Engine::SetPace(paused ? 0 : (fastForward ? SKIP_PACE : speed));
}

void ReplayController::Skip() {
    if (finished)
        return;
    skipping = true;
    paused = false;
    ApplyPace();
    if (pauseLabel)
        pauseLabel->text = "PAUSE";
}

void ReplayController::TogglePause() {
    if (finished)
        return;
    paused = !paused;
    ApplyPace();
    if (pauseLabel)
        pauseLabel->text = paused ? "PLAY" : "PAUSE";
}

void ReplayController::NextSpeed() {
    speed = speed == 1 ? 3 : (speed == 3 ? 5 : 1);
    skipping = false;
    ApplyPace();
    if (speedLabel)
        speedLabel->text = SpeedText(speed);
}

std::string ReplayController::SpeedText(int s) {
    return "X" + std::to_string(s);
}
