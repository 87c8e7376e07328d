// The engine's services and the frame loop's order of work.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine {
  public:
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    // Drops every scene, routine and tween and restarts time; the start of a run or a test.
    static void Reset();

    static SceneManager& Scenes();
    static RoutineScheduler& Routines();
    static TweenManager& Tweens();

    // One whole frame of `realDeltaSeconds`, in the documented order. `render` runs between
    // LateUpdate and the end-of-frame routines.
    static void Frame(double realDeltaSeconds, const std::function<void()>& render = {});

    // Called after each fixed step's FixedUpdate (trigger checks).
    static Event<>& FixedStepHook();
    // Called as a frame begins, where the platform's input has just been handled.
    static Event<>& FrameStartHook();
    // True from the start of a frame to its end; false where the platform's input is handled.
    static bool InFrame();
    // How many frames the application runs for each frame it would run: 0 holds the game still
    // (it is drawn, never advanced), more than 1 plays it faster on the same frame times.
    static void SetPace(int framesPerStep);
    static int Pace();
    // Scaled time not yet run in fixed steps; a replay sets it back to where its run stood.
    static double FixedStepRemainder();
    static void SetFixedStepRemainder(double seconds);

    static void Destroy(Object* object);
    static void DontDestroyOnLoad(GameObject* object);

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The same into a list the caller keeps, so a search made every frame allocates nothing.
    template <typename T>
    static void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false);

    static void SendApplicationPause(bool paused);
    static void SendWindowHidden(bool hidden);
    static void SendApplicationQuit();
    static void RequestQuit();
    static bool QuitRequested();

    // True while a scene builder runs: its objects wake together once the build is done.
    static bool IsBuildingScene();
    static size_t ComponentCount();

  private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    struct EngineState;
    static EngineState& State();

    static void Register(Component* component);
    static void Unregister(Component* component);
    static void AdvanceTime(double realDeltaSeconds);
    static void RunFixedSteps();
    static void RunStartAndUpdate();
    static void RunLateUpdate();
    static void RunPhase(int phase, uint8_t idle, void (Component::*callback)());
    // The application's messages to every active, enabled component.
    template <typename Notify>
    static void Broadcast(Notify notify);
    static const std::vector<uint32_t>& Visits(int phase);
    static void Skip(uint32_t index, int phase);
    static void Unskip(uint32_t index, int phase);
    static void ProcessDestroyQueue();
    static void Compact();
    static void BuildScene(Scene& scene, const std::function<void(Scene&)>& build);
    static void WakeHierarchy(GameObject& object);
    static void TearDown(GameObject& object);
    static void TearDownComponent(Component& component);
    static const std::vector<Component*>& Components();
};

// Shorthands for the engine's object functions.
inline void Destroy(Object* object) {
    Engine::Destroy(object);
}
inline void DontDestroyOnLoad(GameObject* object) {
    Engine::DontDestroyOnLoad(object);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::FindObjectOfType<T>(includeInactive);
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) {
    for (Component* c : Components()) {
        if (!c || c->IsPendingDestroy())
            continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy())
            continue;
        if (auto* typed = dynamic_cast<T*>(c))
            return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    FindObjectsOfType(result, includeInactive);
    return result;
}

template <typename T>
void Engine::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) {
    found.clear();
    for (Component* c : Components()) {
        if (!c || c->IsPendingDestroy())
            continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy())
            continue;
        if (auto* typed = dynamic_cast<T*>(c))
            found.push_back(typed);
    }
}

}  // namespace engine
