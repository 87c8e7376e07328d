// Timed routines as C++20 coroutines. A routine belongs to a component: it is resumed by the
// frame loop at the point its wait asks for and ends when stopped or when its object is disabled
// or destroyed.
#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealtimeSeconds, EndOfFrame, FixedUpdate };

// Shared by a routine and every routine nested inside it.
struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> resumePoint;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t suspendedFrame = 0;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a routine runs it at once as a nested step of the awaiting routine.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer);
        void await_resume() {}
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    NestedAwaiter operator co_await() & { return {handle}; }
    NestedAwaiter operator co_await() && { return {handle}; }
    bool Valid() const { return static_cast<bool>(handle); }

  private:
    friend class RoutineScheduler;
    Handle Release() { return std::exchange(handle, {}); }
    Handle handle;
};

// Identifies a started routine; a default handle is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Common base of the waits; each records what its routine waits for and where it resumes.
struct WaitBase {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Owns every running routine and resumes each at the frame phase its wait names.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void ResumeUpdatePhase();
    void ResumeEndOfFrame();
    void ResumeFixedStep();
    void Clear();

  private:
    template <typename Ready>
    void ResumeWhere(Ready ready);
    void Resume(RoutineState& state);
    void Sweep();

    std::vector<std::unique_ptr<RoutineState>> states;
    uint64_t nextId = 1;
    int resumeDepth = 0;
};

}  // namespace engine
