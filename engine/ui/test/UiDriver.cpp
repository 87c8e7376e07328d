/*
 * Plays the user against the UI: paths and points become pointer events for UiSystem, with frames
 * run in between so that widgets can react. Frames go through a runner; the default one runs the
 * engine and draws to a null renderer. Events are dispatched before the frame that should see
 * them, and press results are read before the release, which clears them. Constructing a driver
 * resets the shared UiSystem, so a press left over from an earlier one does not carry on.
 */
#include "engine/ui/test/UiDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <map>

namespace engine::test {
namespace {

// Depth first over the loaded scenes until the visitor says stop.
bool ForEachObject(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    if (visit(object))
        return true;
    for (size_t i = 0; i < object.childCount(); ++i) {
        if (ForEachObject(*object.GetChild(i), visit))
            return true;
    }
    return false;
}

void ForEachObject(const std::function<bool(GameObject&)>& visit) {
    for (Scene* scene : Engine::Scenes().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (ForEachObject(*root, visit))
                return;
        }
    }
}

// An object counts as under itself, and a null object is under nothing, which covers a press that
// hit nothing.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

// Every canvas on the way up must be enabled and there must be at least one; a widget with no
// canvas above it gives false.
bool CanvasesEnabled(const GameObject& object) {
    bool any = false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* canvas = o->GetComponent<Canvas>()) {
            if (!canvas->enabled())
                return false;
            any = true;
        }
    }
    return any;
}

bool OnScreen(const WidgetState& state) {
    if (state.alpha <= 0 || !state.ShowsAny())
        return false;
    // ShowsAny tests only the masks' clip, so an unmasked widget lying wholly outside the frame is
    // caught here.
    Rect overlap = Rect::Intersect(state.geometry.Bounds(), UiSystem::Instance().Frame());
    return overlap.w > 0 && overlap.h > 0;
}

const std::map<std::string, Vec2>& Directions() {
    // About 0.707, which gives diagonals length 1 like the straight directions: a DownRight swipe
    // of 200 moves about 141 on each axis.
    static const float d = std::sqrt(0.5f);
    static const std::map<std::string, Vec2> directions = {
        {"Up", {0, -1}},      {"Down", {0, 1}},     {"Left", {-1, 0}},     {"Right", {1, 0}},
        {"UpLeft", {-d, -d}}, {"UpRight", {d, -d}}, {"DownLeft", {-d, d}}, {"DownRight", {d, d}},
    };
    return directions;
}

}  // namespace

// The runner captures this, so the driver must stay at the same address for as long as the runner
// is used.
UiDriver::UiDriver()
    : runner([this](double seconds) { Engine::Frame(seconds, [this] { DrawUi(); }); }) {
    UiSystem::Instance().Reset();
}

// Nothing here calls DrawUi for a runner passed in; drawing is left to that runner.
UiDriver::UiDriver(FrameRunner frameRunner) : runner(std::move(frameRunner)) {
    UiSystem::Instance().Reset();
}

UiDriver::~UiDriver() = default;

void UiDriver::DrawUi() {
    UiSystem& ui = UiSystem::Instance();
    // Made on the first frame that has fonts, since they may be loaded after the driver is built.
    if (!textRenderer && ui.HasFonts()) {
        textRenderer = std::make_unique<TextRenderer>(nullRenderer, ui.Atlas());
    }
    // Has to precede Frame(), whose width depends on the result.
    ui.FindSpanning();
    const Rect frame = ui.Frame();
    int w = static_cast<int>(frame.w), h = static_cast<int>(frame.h);
    nullRenderer.SetUiWidth(frame.w);
    nullRenderer.BeginFrame(w, h, {0, 0, w, h}, Color{0, 0, 0, 1});
    ui.Render(nullRenderer, textRenderer.get());
    nullRenderer.EndFrame();
}

void UiDriver::RunFrame() {
    runner(FRAME_SECONDS);
}

void UiDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame();
}

void UiDriver::RunSeconds(double seconds) {
    // Part frames round up, so 2.1 frames' worth runs 3. The small subtraction absorbs division
    // error: 30.0000000001 gives 30 frames, not 31.
    Step(static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-9)));
}

// The condition is tested before each frame and once more after the last, so a timeout of 0 runs
// no frames but still tests once.
bool UiDriver::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    for (double waited = 0; waited < timeoutSeconds; waited += FRAME_SECONDS) {
        if (condition())
            return true;
        RunFrame();
    }
    return condition();
}

GameObject* UiDriver::Find(std::string_view path) const {
    // "A/B/C" looks for an object named "A" at any depth, then for "B/C" below it. Without a slash
    // the whole path is the name.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    GameObject* found = nullptr;
    GameObject* inactive = nullptr;
    ForEachObject([&](GameObject& object) {
        if (object.IsPendingDestroy() || object.name() != first)
            return false;
        GameObject* target = rest.empty() ? &object : object.Find(rest);
        // An object with the right name but without the rest of the path does not end the search;
        // another of the same name may have it.
        if (!target)
            return false;
        if (target->activeInHierarchy()) {
            found = target;
            return true;
        }
        // The first inactive match is kept as a fallback, so callers that need an active widget
        // must check for themselves.
        if (!inactive)
            inactive = target;
        return false;
    });
    return found ? found : inactive;
}

void UiDriver::Press(Vec2 point) {
    UiSystem::Instance().Dispatch(PointerEvent::Down(point));
}

void UiDriver::Move(Vec2 point) {
    UiSystem::Instance().Dispatch(PointerEvent::Move(point));
}

void UiDriver::Release(Vec2 point) {
    UiSystem::Instance().Dispatch(PointerEvent::Up(point));
}

bool UiDriver::Click(std::string_view path) {
    GameObject* object = Find(path);
    auto* rt = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rt || !object->activeInHierarchy()) {
        Log::Error("UiDriver: no active widget at \"" + std::string(path) + "\" to click");
        return false;
    }
    // The centre is read next, so pending layout changes must be applied first or the press would
    // aim at the old place.
    UiSystem::Instance().UpdateLayout();
    Vec2 centre = rt->WorldCenter();
    Press(centre);
    // Read before the release, which clears the press. The result therefore tells where the press
    // landed, not whether a click handler ran.
    GameObject* hit = UiSystem::Instance().PressedObject();
    bool landed = IsUnder(hit, object);
    // Named now: the frames below may destroy what was hit.
    std::string hitName = hit ? "\"" + hit->name() + "\"" : "nothing";
    Step(1);
    Release(centre);
    Step(1);
    if (!landed)
        Log::Warning("UiDriver: the click on \"" + std::string(path) + "\" landed on " + hitName);
    return landed;
}

bool UiDriver::ClickAt(Vec2 point) {
    Press(point);
    bool hit = UiSystem::Instance().PressedObject() != nullptr;
    Step(1);
    Release(point);
    Step(1);
    return hit;
}

bool UiDriver::Drag(Vec2 from, Vec2 to, int frames) {
    // At least one move is needed, both to avoid dividing by zero and to reach the end point. From
    // x 0 to 100 in 4 frames the moves go to 25, 50, 75 and 100.
    frames = std::max(frames, 1);
    Press(from);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step(1);
    }
    // Has to be asked before Release, after which no drag handler is recorded.
    bool taken = UiSystem::Instance().DragHandler() != nullptr;
    Release(to);
    Step(1);
    return taken;
}

bool UiDriver::DragWidget(std::string_view path, Vec2 to, int frames) {
    GameObject* object = Find(path);
    auto* rt = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rt || !object->activeInHierarchy()) {
        Log::Error("UiDriver: no active widget at \"" + std::string(path) + "\" to drag");
        return false;
    }
    UiSystem::Instance().UpdateLayout();
    return Drag(rt->WorldCenter(), to, frames);
}

bool UiDriver::Swipe(const std::string& direction, float distance, int frames) {
    return Swipe(direction, UiSystem::Instance().Frame().Center(), distance, frames);
}

bool UiDriver::Swipe(const std::string& direction, Vec2 from, float distance, int frames) {
    auto it = Directions().find(direction);
    if (it == Directions().end()) {
        Log::Error("UiDriver: no swipe direction \"" + direction + "\"");
        return false;
    }
    // What Drag returns is dropped: true means only that the direction was known, even if no
    // widget took the drag.
    Drag(from, from + it->second * distance, frames);
    return true;
}

void UiDriver::Scroll(Vec2 at, Vec2 wheel) {
    // The wheel event carries no position, so this move puts the pointer where the scroll should
    // land.
    Move(at);
    UiSystem::Instance().Dispatch(PointerEvent::Wheel(wheel));
    Step(1);
}

std::string UiDriver::ReadText(std::string_view path) const {
    GameObject* object = Find(path);
    Text* text = object ? object->GetComponentInChildren<Text>(true) : nullptr;
    // An empty string can also come from a label with no text; only a missing label logs an error.
    if (!text) {
        Log::Error("UiDriver: no label at \"" + std::string(path) + "\"");
        return {};
    }
    return text->PlainText();
}

bool UiDriver::IsVisible(std::string_view path) const {
    GameObject* object = Find(path);
    return object && IsVisible(*object);
}

bool UiDriver::IsVisible(const GameObject& object) const {
    if (!object.activeInHierarchy() || object.IsPendingDestroy())
        return false;
    if (!CanvasesEnabled(object))
        return false;
    // Headless, nothing draws, so nothing else lays out what changed since the last frame.
    UiSystem::Instance().UpdateLayout();
    return OnScreen(CanvasWalker::StateOf(object));
}

bool UiDriver::IsReachable(GameObject& object) const {
    auto* rect = object.GetComponent<RectTransform>();
    UiSystem::Instance().UpdateLayout();
    if (!rect || !IsVisible(object))
        return false;
    // Only the centre is probed, so a widget covered there counts as unreachable even when its
    // edges are free. A hit on one of its descendants counts as reaching it.
    RaycastHit hit = UiSystem::Instance().Raycast(rect->WorldCenter());
    for (GameObject* o = hit.object.Get(); o; o = o->parent()) {
        if (o == &object)
            return true;
    }
    return false;
}

std::vector<std::string> UiDriver::VisibleTexts() const {
    std::vector<std::string> texts;
    // Texts come out layer by layer in walk order, and labels that are empty, disabled or off
    // screen are left out.
    for (Canvas* layer : CanvasWalker::Layers()) {
        CanvasWalker::Walk(*layer, [&](GameObject& object, const WidgetState& state) {
            auto* text = object.GetComponent<Text>();
            if (!text || !text->enabled() || !OnScreen(state))
                return;
            std::string shown = text->PlainText();
            if (!shown.empty())
                texts.push_back(shown);
        });
    }
    return texts;
}

}  // namespace engine::test
