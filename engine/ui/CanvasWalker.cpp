/*
 * Carries a WidgetState down the object tree, so that what an object looks like follows from its
 * ancestors. Enter turns the parent's state into the object's own, and ForChildren turns that into
 * what its children start from. The recursive walk and the single-object lookup both chain these
 * two steps, which keeps their results equal. Layers must be gathered before they are walked, and
 * nothing is kept between calls.
 */
#include "engine/ui/CanvasWalker.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetParts.h"

#include <algorithm>

namespace engine {
namespace {

bool Present(const GameObject& object) {
    return object.activeSelf() && !object.IsPendingDestroy();
}

void ForEachRoot(const std::function<void(GameObject&)>& visit) {
    for (Scene* scene : Engine::Scenes().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects())
            visit(*root);
    }
}

}  // namespace

// An object without a rect keeps the parent's geometry, so plain grouping objects are transparent
// to layout.
WidgetState CanvasWalker::Enter(const GameObject& object, const WidgetState& parent) {
    WidgetState state = parent;
    const WidgetParts& parts = WidgetParts::Of(object);
    if (parts.rect)
        state.geometry = parts.rect->GeometryIn(parent.geometry);
    for (CanvasGroup* group : parts.groups) {
        if (!group->enabled())
            continue;
        // Nested groups multiply: a group of 0.5 inside another of 0.5 leaves 0.25. The two flags
        // can only be turned off on the way down, never back on.
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

WidgetState CanvasWalker::ForChildren(const GameObject& object, const WidgetState& own) {
    RectMask* mask = WidgetParts::Of(object).mask;
    if (!mask || !mask->enabled())
        return own;
    WidgetState state = own;
    Rect bounds = own.geometry.Bounds();
    // A mask can only narrow the clip: one spanning x 0 to 100 under a clip of 50 to 200 leaves 50
    // to 100. The masked object itself keeps its own unnarrowed state.
    state.clip = own.clip ? Rect::Intersect(*own.clip, bounds) : bounds;
    return state;
}

WidgetState CanvasWalker::StateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = object.parent(); o; o = o->parent())
        chain.push_back(o);
    WidgetState state;
    state.geometry = UiSystem::Instance().ScreenOf(object);
    // The chain was gathered from the nearest parent up, so it is read backwards to apply the root
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        state = ForChildren(**it, Enter(**it, state));
    }
    return Enter(object, state);
}

Canvas* CanvasWalker::LayerOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        Canvas* canvas = WidgetParts::Of(*o).canvas;
        if (canvas && canvas->enabled() && canvas->IsLayer())
            return canvas;
    }
    return nullptr;
}

void CanvasWalker::Collect(GameObject& object, bool underCanvas, std::vector<Canvas*>& out) {
    if (!Present(object))
        return;
    if (Canvas* canvas = WidgetParts::Of(object).canvas) {
        if (!canvas->enabled())
            return;
        // A nested canvas that does not override sorting is drawn with the layer around it, so it
        // gets no entry of its own.
        if (!underCanvas || canvas->overrideSorting)
            out.push_back(canvas);
        underCanvas = true;
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        Collect(*object.GetChild(i), underCanvas, out);
    }
}

std::vector<Canvas*> CanvasWalker::Layers() {
    std::vector<Canvas*> layers;
    ForEachRoot([&](GameObject& root) { Collect(root, false, layers); });
    // Stable, so layers of equal order stay in the order the scenes and hierarchy gave them.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* p, const Canvas* q) { return p->sortOrder < q->sortOrder; });
    return layers;
}

void CanvasWalker::Visit(GameObject& object, const WidgetState& parent, const Visitor& visit,
                         bool layerRoot) {
    if (!Present(object))
        return;
    // An overriding canvas is walked as its own layer; going into it here would visit its objects
    // twice. The layer's own root skips this test, or an overriding layer would end at once.
    if (Canvas* canvas = WidgetParts::Of(object).canvas; canvas && !layerRoot) {
        if (!canvas->enabled() || canvas->overrideSorting)
            return;
    }
    WidgetState own = Enter(object, parent);
    visit(object, own);
    WidgetState children = ForChildren(object, own);
    for (size_t i = 0; i < object.childCount(); ++i) {
        Visit(*object.GetChild(i), children, visit, false);
    }
}

void CanvasWalker::Walk(Canvas& layer, const Visitor& visit) {
    GameObject& object = *layer.gameObject();
    WidgetState above;
    above.geometry = UiSystem::Instance().ScreenOf(object);
    // A nested layer is sorted apart but still inherits the alpha, flags and clip of the tree
    // above it.
    if (GameObject* parent = object.parent())
        above = ForChildren(*parent, StateOf(*parent));
    Visit(object, above, visit, true);
}

void CanvasWalker::ForEachUiObject(const std::vector<Canvas*>& layers,
                                   const std::function<void(GameObject&)>& visit) {
    std::function<void(GameObject&)> recurse = [&](GameObject& object) {
        if (!Present(object))
            return;
        Canvas* canvas = WidgetParts::Of(object).canvas;
        if (canvas && !canvas->enabled())
            return;
        visit(object);
        for (size_t i = 0; i < object.childCount(); ++i)
            recurse(*object.GetChild(i));
    };
    for (Canvas* layer : layers) {
        // Nested layers are reached through their root canvas, so starting from them too would
        // repeat their objects.
        if (layer->IsRoot())
            recurse(*layer->gameObject());
    }
}

}  // namespace engine
