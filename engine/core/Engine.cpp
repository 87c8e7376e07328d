/*
 * Runs the frame loop over one flat list of components, and handles their deferred destruction and
 * the waking of built scenes. Each phase walks a cached list of places in that list, rebuilt only
 * when marked stale, so components with nothing to do in a phase cost nothing there. Places must
 * hold still during a pass: unregistering only empties a slot, and Compact closes the gaps at the
 * end of the frame. Destroy likewise only marks and queues, and the queue is worked off after
 * rendering.
 */
#include "engine/core/Engine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The phases of the frame loop, and their bits in the skip flags.
constexpr int PHASE_START = 0;
constexpr int PHASE_UPDATE = 1;
constexpr int PHASE_LATE_UPDATE = 2;
constexpr int PHASE_FIXED_UPDATE = 3;
constexpr int PHASES = 4;
// Has every phase's bit set, so it serves both to skip a component everywhere and to mark all the
// visit lists stale.
constexpr uint8_t SKIP_ALL = 0xff;

constexpr uint8_t Bit(int phase) {
    return static_cast<uint8_t>(1u << phase);
}

}  // namespace

struct Engine::EngineState {
    SceneManager scenes;
    RoutineScheduler routines;
    TweenManager tweens;
    // A component's engineIndex is its place here. Unregistered ones leave a null until Compact,
    // so every walk must check for it.
    std::vector<Component*> components;
    // Beside each component, the phases the frame loop no longer visits it in (SKIP_*): kept
    // apart from the components so that the loop does not touch the idle ones at all.
    std::vector<uint8_t> skips;
    // For each phase, the places of the components it still visits, in order; rebuilt when a
    // phase's bit in `stale` says the components or their skips changed.
    std::array<std::vector<uint32_t>, PHASES> visits;
    uint8_t stale = SKIP_ALL;
    size_t emptySlots = 0;
    // Held as Refs, so an object freed before its turn reads as null instead of dangling.
    std::vector<Ref<Object>> destroyQueue;
    Event<> fixedStepHook;
    Event<> frameStartHook;
    double fixedAccumulator = 0;
    int pace = 1;
    bool inFrame = false;
    bool building = false;
    bool quitRequested = false;
};

Engine::EngineState& Engine::State() {
    // Never destroyed: objects unregister from it while static destructors run.
    static EngineState* state = new EngineState();
    return *state;
}

SceneManager& Engine::Scenes() {
    return State().scenes;
}
RoutineScheduler& Engine::Routines() {
    return State().routines;
}
TweenManager& Engine::Tweens() {
    return State().tweens;
}
Event<>& Engine::FixedStepHook() {
    return State().fixedStepHook;
}
Event<>& Engine::FrameStartHook() {
    return State().frameStartHook;
}
bool Engine::InFrame() {
    return State().inFrame;
}
void Engine::SetPace(int framesPerStep) {
    State().pace = std::max(0, framesPerStep);
}
int Engine::Pace() {
    return State().pace;
}
double Engine::FixedStepRemainder() {
    return State().fixedAccumulator;
}
void Engine::SetFixedStepRemainder(double seconds) {
    // The upper bound is one step, the same ceiling RunFixedSteps leaves behind.
    State().fixedAccumulator = std::clamp(seconds, 0.0, double{Time::FIXED_DELTA_TIME});
}
const std::vector<Component*>& Engine::Components() {
    return State().components;
}

// Only raises a flag; the frame in progress still runs to its end.
void Engine::RequestQuit() {
    State().quitRequested = true;
}
bool Engine::QuitRequested() {
    return State().quitRequested;
}
bool Engine::IsBuildingScene() {
    return State().building;
}

size_t Engine::ComponentCount() {
    return State().components.size() - State().emptySlots;
}

void Engine::Reset() {
    EngineState& s = State();
    s.destroyQueue.clear();
    // The queue is emptied before the scenes so that nothing is torn down through it later, and
    // Compact follows the clearing to close the slots it emptied.
    s.scenes.Clear();
    s.routines.Clear();
    s.tweens.Clear();
    s.fixedStepHook.Clear();
    s.frameStartHook.Clear();
    Compact();
    s.fixedAccumulator = 0;
    s.pace = 1;
    s.inFrame = false;
    s.building = false;
    s.quitRequested = false;
    Time::Reset();
}

void Engine::Register(Component* component) {
    EngineState& s = State();
    component->engineIndex = s.components.size();
    s.components.push_back(component);
    // No skip bits means every phase looks at the newcomer once its list is rebuilt. It goes at
    // the end, so the places already held by a running pass stay right.
    s.skips.push_back(0);
    s.stale = SKIP_ALL;
}

void Engine::Unregister(Component* component) {
    EngineState& s = State();
    size_t index = component->engineIndex;
    // The check turns away a component that was never registered, whose index is the largest
    // size_t, and one whose slot no longer holds it. The lists are not marked stale, because
    // passes step over nulls.
    if (index < s.components.size() && s.components[index] == component) {
        s.components[index] = nullptr;
        s.skips[index] = SKIP_ALL;
        ++s.emptySlots;
    }
}

void Engine::Compact() {
    EngineState& s = State();
    if (s.emptySlots == 0)
        return;
    // Slides the survivors down in order: A, null, B becomes A, B, and B's engineIndex goes from 2
    // to 1. Every cached place may now be wrong, hence the stale mark on all phases.
    size_t kept = 0;
    for (size_t i = 0; i < s.components.size(); ++i) {
        if (!s.components[i])
            continue;
        s.components[kept] = s.components[i];
        s.skips[kept] = s.skips[i];
        s.components[kept]->engineIndex = kept;
        ++kept;
    }
    s.components.resize(kept);
    s.skips.resize(kept);
    s.stale = SKIP_ALL;
    s.emptySlots = 0;
}

void Engine::Frame(double realDeltaSeconds, const std::function<void()>& render) {
    EngineState& s = State();
    // The hook runs before time advances, so it sees the previous frame's clock and InFrame is
    // still false. Destruction waits until after rendering and the end-of-frame routines, so
    // objects queued during the frame remain in memory for both, and pending scene changes are
    // applied only once they are gone.
    s.frameStartHook.Invoke();
    s.inFrame = true;
    AdvanceTime(realDeltaSeconds);
    RunFixedSteps();
    RunStartAndUpdate();
    s.routines.ResumeUpdatePhase();
    s.tweens.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    RunLateUpdate();
    if (render)
        render();
    s.routines.ResumeEndOfFrame();
    ProcessDestroyQueue();
    s.scenes.ApplyPending(Time::frameCount());
    Compact();
    s.inFrame = false;
}

void Engine::AdvanceTime(double realDeltaSeconds) {
    Time::State& t = Time::state;
    double real = std::max(0.0, realDeltaSeconds);
    // Only the game's delta is capped; realtime takes the full non-negative span. After a long
    // stall the scaled and unscaled clocks therefore fall behind realtime.
    float unscaled = static_cast<float>(std::min(real, double{Time::MAXIMUM_DELTA_TIME}));
    ++t.frameCount;
    t.realtime += real;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    // The first frame has no history and takes its delta as is. After that a fifth of the new
    // value is mixed in: 0.010 followed by 0.020 gives 0.012.
    t.smoothDeltaTime =
        t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;
}

void Engine::RunFixedSteps() {
    EngineState& s = State();
    Time::State& t = Time::state;
    s.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // Scaled time is banked and spent in whole steps: two and a half steps' worth runs two and
    // carries half, if the limit allows. The small tolerance keeps rounding left by the repeated
    // subtraction from delaying a step that is due. A time scale of zero banks nothing.
    while (s.fixedAccumulator + 1e-9 >= Time::FIXED_DELTA_TIME &&
           steps < MAX_FIXED_STEPS_PER_FRAME) {
        s.fixedAccumulator -= Time::FIXED_DELTA_TIME;
        t.fixedTime += Time::FIXED_DELTA_TIME;
        t.inFixedStep = true;
        RunPhase(PHASE_FIXED_UPDATE, Component::IDLE_FIXED_UPDATE, &Component::FixedUpdate);
        s.fixedStepHook.Invoke();
        // The hook still counts as inside the step, while the routines resumed next do not.
        t.inFixedStep = false;
        s.routines.ResumeFixedStep();
        ++steps;
    }
    // A frame too long for the step limit drops the rest rather than spiral.
    s.fixedAccumulator = std::min(s.fixedAccumulator, double{Time::FIXED_DELTA_TIME});
}

void Engine::RunStartAndUpdate() {
    EngineState& s = State();
    // Every Start of this pass comes before the first Update. A component added by a Start is not
    // in this list; the Update pass finds it unstarted and skips it, and its own Start comes next
    // frame.
    const std::vector<uint32_t>& visits = Visits(PHASE_START);
    for (size_t k = 0, count = visits.size(); k < count; ++k) {
        uint32_t i = visits[k];
        Component* c = i < s.components.size() ? s.components[i] : nullptr;
        if (c && c->started) {
            Skip(i, PHASE_START);
        } else if (c && c->awoken && c->isActiveAndEnabled()) {
            c->started = true;
            // Earlier passes may have skipped this component for not having started, so its bits
            // are cleared here. If its class leaves a callback empty, the first call sets the idle
            // bit and the phase drops it again.
            Unskip(i, PHASE_FIXED_UPDATE);
            Unskip(i, PHASE_UPDATE);
            Unskip(i, PHASE_LATE_UPDATE);
            c->Start();
        }
    }
    RunPhase(PHASE_UPDATE, Component::IDLE_UPDATE, &Component::Update);
}

void Engine::RunLateUpdate() {
    RunPhase(PHASE_LATE_UPDATE, Component::IDLE_LATE_UPDATE, &Component::LateUpdate);
}

// A component whose class left the callback empty has said so at its first call; from then on
// the phase does not look at it. Components added meanwhile wait for the next pass.
void Engine::RunPhase(int phase, uint8_t idle, void (Component::*callback)()) {
    EngineState& s = State();
    const std::vector<uint32_t>& visits = Visits(phase);
    for (size_t k = 0, count = visits.size(); k < count; ++k) {
        uint32_t i = visits[k];
        Component* c = i < s.components.size() ? s.components[i] : nullptr;
        if (!c)
            continue;
        // Not started (most often under an inactive object): left out until its Start.
        if (!c->started || (c->idle & idle)) {
            // Marks the list for rebuilding at the next pass; the one being walked is left as it
            // is.
            Skip(i, phase);
            continue;
        }
        // A disabled component keeps its place in the list and is tested at every pass, so
        // enabling it again needs no change to the skips.
        if (c->isActiveAndEnabled())
            (c->*callback)();
    }
}

const std::vector<uint32_t>& Engine::Visits(int phase) {
    EngineState& s = State();
    std::vector<uint32_t>& visits = s.visits[static_cast<size_t>(phase)];
    // Rebuilding happens here and nowhere else, so Skip, Unskip and Register can run during a pass
    // without changing its list. With skips of 0, 2 and 4, the update phase, whose bit is 2,
    // visits places 0 and 2.
    if (s.stale & Bit(phase)) {
        visits.clear();
        for (size_t i = 0; i < s.skips.size(); ++i) {
            if (!(s.skips[i] & Bit(phase)))
                visits.push_back(static_cast<uint32_t>(i));
        }
        s.stale &= static_cast<uint8_t>(~Bit(phase));
    }
    return visits;
}

void Engine::Unskip(uint32_t index, int phase) {
    EngineState& s = State();
    // Returning early when the bit is already clear avoids a needless rebuild.
    if (!(s.skips[index] & Bit(phase)))
        return;
    s.skips[index] &= static_cast<uint8_t>(~Bit(phase));
    s.stale |= Bit(phase);
}

void Engine::Skip(uint32_t index, int phase) {
    EngineState& s = State();
    s.skips[index] |= Bit(phase);
    s.stale |= Bit(phase);
}

void Engine::Destroy(Object* object) {
    if (!object || object->pendingDestroy)
        return;
    // The mark makes a second call do nothing and stops a component's frame callbacks at once,
    // though it is freed only when the queue is processed.
    object->pendingDestroy = true;
    State().destroyQueue.emplace_back(object);
}

void Engine::TearDownComponent(Component& c) {
    c.pendingDestroy = true;
    // Each flag is cleared before its callback, so tearing down the same component again cannot
    // repeat it. Routines are stopped after OnDisable, which catches any it starts, and OnDestroy
    // goes only to components that were awoken.
    if (c.enableCalled) {
        c.enableCalled = false;
        c.OnDisable();
    }
    State().routines.StopAll(&c);
    if (c.awoken) {
        c.awoken = false;
        c.OnDestroy();
    }
}

void Engine::TearDown(GameObject& object) {
    object.pendingDestroy = true;
    // The size is read again at each turn and items are reached by index, because a callback may
    // add to the list. An object's own components go before its children's.
    for (size_t i = 0; i < object.componentList.size(); ++i) {
        TearDownComponent(*object.componentList[i]);
    }
    for (size_t i = 0; i < object.childObjects.size(); ++i)
        TearDown(*object.childObjects[i]);
}

void Engine::ProcessDestroyQueue() {
    EngineState& s = State();
    while (!s.destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        // Callbacks may queue more objects; they land in the emptied queue and the outer loop
        // takes them in this same call. If a parent and its child are both in the batch, freeing
        // the parent first leaves the child's Ref null.
        batch.swap(s.destroyQueue);
        for (Ref<Object>& ref : batch) {
            Object* object = ref.Get();
            if (!object)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                TearDown(*go);
                // Detach hands back ownership, and dropping the result frees the object with what
                // it owns.
                go->Detach();
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                // A Transform queued by itself is passed over and stays on its object.
                if (dynamic_cast<Transform*>(c))
                    continue;
                TearDownComponent(*c);
                auto& list = c->owner->componentList;
                // The list owns its components, so erasing the entry is what frees this one.
                std::erase_if(list, [c](const auto& p) { return p.get() == c; });
            }
        }
    }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    GameObject* root = object;
    // The whole tree moves, since a child cannot outlive the scene while its root belongs to it.
    while (root->parentObject)
        root = root->parentObject;
    Scene* persistent = State().scenes.PersistentScene();
    if (root->owningScene == persistent)
        return;
    std::unique_ptr<GameObject> owned = root->Detach();
    if (owned)
        persistent->AddRoot(std::move(owned));
}

void Engine::BuildScene(Scene& scene, const std::function<void(Scene&)>& build) {
    EngineState& s = State();
    bool wasBuilding = s.building;
    s.building = true;
    if (build)
        build(scene);
    s.building = wasBuilding;
    // A nested call returns before any waking, with the flag still set for the build around it.
    // Waking after the builder has finished lets the first callbacks find the whole scene in
    // place.
    if (wasBuilding)
        return;
    for (GameObject* root : scene.GetRootGameObjects())
        WakeHierarchy(*root);
    // Builders may mark objects persistent; those moved out of the scene wake here too.
    for (GameObject* root : s.scenes.PersistentScene()->GetRootGameObjects())
        WakeHierarchy(*root);
}

void Engine::WakeHierarchy(GameObject& object) {
    if (object.activeInHierarchy())
        object.PropagateActivation(true);
}

// Components added while the message goes round hear it next time; the count is taken first.
template <typename Notify>
void Engine::Broadcast(Notify notify) {
    auto& list = State().components;
    size_t count = list.size();
    // Walks by index, since a callback that registers a component may reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->isActiveAndEnabled())
            notify(*c);
    }
}

void Engine::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendWindowHidden(bool hidden) {
    Broadcast([hidden](Component& c) { c.OnWindowHidden(hidden); });
}

void Engine::SendApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
