/*
 * Runs coroutines in steps on behalf of a component until they end or are stopped. Start takes
 * over the frame and runs it to its first wait; a wait records its condition in the shared
 * RoutineState and suspends. The three phase methods then resume the routines whose condition is
 * met. Ended and stopped routines are first just flagged, and Sweep destroys their frames once
 * nothing is running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& promise = h.promise();
    // A nested routine hands control straight back to the one awaiting it, and the resume point
    // moves there too.
    if (promise.continuation) {
        promise.state->resumePoint = promise.continuation;
        return promise.continuation;
    }
    if (promise.state)
        promise.state->done = true;
    return std::noop_coroutine();
}

// Rethrows to learn the type. The exception must end here: leaving through resume() would skip the
// lines in Resume that restore running and resumeDepth.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine failed: ") + e.what());
    } catch (...) {
        Log::Error("A routine failed with an unknown error");
    }
    if (state)
        state->stopped = true;
}

// The inner routine shares the outer one's state, so a wait inside it holds up the whole chain and
// one Stop ends both.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) {
    RoutineState* state = outer.promise().state;
    inner.promise().state = state;
    inner.promise().continuation = outer;
    state->resumePoint = inner;
    return inner;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

namespace {

void Suspend(Routine::Handle h, WaitKind kind, double until) {
    RoutineState& state = *h.promise().state;
    state.wait = kind;
    state.until = until;
    state.suspendedFrame = Time::frameCount();
    // h may be a nested routine, so the next resume continues there and not at the root.
    state.resumePoint = h;
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::ScaledSeconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::RealtimeSeconds, Time::realtimeSinceStartupAsDouble() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::NextFrame, 0);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::EndOfFrame, 0);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::FixedUpdate, 0);
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId++;
    state->owner = owner;
    state->root = handle;
    state->resumePoint = handle;
    handle.promise().state = state.get();
    RoutineState& ref = *state;
    states.push_back(std::move(state));
    Resume(ref);
    // The id is read before Sweep, which may delete the state if the routine has already ended.
    RoutineHandle result{ref.id};
    Sweep();
    return result;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.done || state.stopped || state.running)
        return;
    Component* owner = state.owner.Get();
    // A destroyed, dying or inactive owner stops the routine for good; it does not pick up again
    // when the owner becomes active.
    if (!owner || owner->IsPendingDestroy() || !owner->gameObject()->activeInHierarchy()) {
        state.stopped = true;
        return;
    }
    state.wait = WaitKind::None;
    state.running = true;
    // Counts nested resumes, since a running routine can start another; Sweep waits for zero.
    ++resumeDepth;
    state.resumePoint.resume();
    --resumeDepth;
    state.running = false;
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while this pass runs wait for the next pass.
    size_t count = states.size();
    // An index is used because Start can grow the vector during the loop. Sweep is held back while
    // a routine runs, so entries do not shift.
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *states[i];
        if (!state.done && !state.stopped && ready(state))
            Resume(state);
    }
    Sweep();
}

void RoutineScheduler::ResumeUpdatePhase() {
    int64_t frame = Time::frameCount();
    double now = Time::timeAsDouble();
    double real = Time::realtimeSinceStartupAsDouble();
    ResumeWhere([&](const RoutineState& s) {
        // The frame test makes even a zero-second wait last until a later frame. A 0.5 second wait
        // begun at time 2.0 ends at the first update at or past 2.5.
        switch (s.wait) {
            case WaitKind::NextFrame:
                return s.suspendedFrame < frame;
            case WaitKind::ScaledSeconds:
                return s.suspendedFrame < frame && now >= s.until;
            case WaitKind::RealtimeSeconds:
                return s.suspendedFrame < frame && real >= s.until;
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A pass visits each routine once, so one that waits for the end of frame again resumes in the
    // next pass.
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::FixedUpdate; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& state : states) {
        // Sets a flag and no more: a routine that stops itself runs on to its next suspension.
        if (state->id == handle.id)
            state->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& state : states) {
        if (state->owner.Get() == owner)
            state->stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(states.begin(), states.end(), [&](const auto& s) {
        return s->id == handle.id && !s->done && !s->stopped;
    });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(
        states.begin(), states.end(), [](const auto& s) { return !s->done && !s->stopped; }));
}

void RoutineScheduler::Sweep() {
    // A routine's frame is only destroyed once nothing is running inside any routine, so a
    // routine that stops itself (or its caller) never has its frame pulled from under it.
    if (resumeDepth > 0)
        return;
    auto finished = [](const std::unique_ptr<RoutineState>& s) { return s->done || s->stopped; };
    // Ended states leave the list before their frames are destroyed, because destructors of a
    // routine's locals may call back into the scheduler.
    std::vector<std::unique_ptr<RoutineState>> ended;
    for (auto& state : states) {
        if (finished(state))
            ended.push_back(std::move(state));
    }
    std::erase_if(states, [](const auto& s) { return !s; });
    for (auto& state : ended)
        state->root.destroy();
}

void RoutineScheduler::Clear() {
    // Flagging every routine makes the sweep below end them all.
    for (auto& state : states)
        state->stopped = true;
    int depth = std::exchange(resumeDepth, 0);
    Sweep();
    resumeDepth = depth;
}

}  // namespace engine
