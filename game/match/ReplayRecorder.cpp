/*
 * Builds the record a replay runs from. Open stores the stream's seed and draw count, Begin adds
 * the state at the start of play and the frame that Step counts from, and Note and NotePair append
 * inputs stamped with that step.
 */
#include "game/match/ReplayRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/match/ReplayRules.h"

void ReplayRecorder::Open() {
    const engine::Random::State stream = engine::Random::GetState();
    replay = {};
    replay.seed = stream.seed;
    replay.openDraws = stream.draws;
    begun = false;
}

void ReplayRecorder::Begin(bool autoOn, int speed) {
    const engine::Random::State stream = engine::Random::GetState();
    const ReplayRules rules = ReplayRules::Current();
    // Reseeded or set back since the stadium opened (nothing in a match does either): the
    // stream is named from here, where it stands.
    if (stream.seed != replay.seed || stream.draws < replay.openDraws) {
        // Both draw counts then coincide, since startDraws takes the same value below.
        replay.seed = stream.seed;
        replay.openDraws = stream.draws;
    }
    replay.rules = rules.Version();
    replay.dataHash = rules.DataHash();
    replay.startDraws = stream.draws;
    replay.fixedRemainder = engine::Engine::FixedStepRemainder();
    replay.autoOn = autoOn;
    replay.speed = speed;
    firstFrame = engine::Time::frameCount();
    begun = true;
}

int ReplayRecorder::Step() const {
    return begun ? static_cast<int>(engine::Time::frameCount() - firstFrame) : 0;
}

void ReplayRecorder::Note(MatchInput::Kind kind, int value) {
    // The last field tells an input given between frames from one given during a frame, so the
    // replay can feed it back at the same point.
    if (begun)
        replay.inputs.push_back({Step(), kind, value, !engine::Engine::InFrame()});
}

void ReplayRecorder::NotePair(const ReplayBatter& striker, const ReplayBatter& partner) {
    // Taken before the push, so it is the new pair's index: with four batters stored it is 2, and
    // the pair lands at entries 4 and 5.
    const int pair = static_cast<int>(replay.pairs.size() / 2);
    replay.pairs.push_back(striker);
    replay.pairs.push_back(partner);
    Note(MatchInput::Kind::Batters, pair);
}
