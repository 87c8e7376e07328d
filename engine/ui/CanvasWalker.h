// Walks widget trees in drawing order: the layers (root canvases and overriding canvases) by sort
// order, and inside a layer parents before children and siblings in hierarchy order. Drawing,
// hit-testing and the test driver all see the tree through it, so they agree on what is on top.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetState.h"

#include <functional>
#include <vector>

namespace engine {

class Canvas;

class CanvasWalker {
  public:
    using Visitor = std::function<void(GameObject& object, const WidgetState& state)>;

    // The layers of the loaded scenes, bottom first. Inactive objects and disabled canvases
    // hide their whole subtree.
    static std::vector<Canvas*> Layers();
    // Every active object of the layer in drawing order, nested layers left out.
    static void Walk(Canvas& layer, const Visitor& visit);
    // The state the tree above gives an object, whether it is active or not.
    static WidgetState StateOf(const GameObject& object);
    // The layer an object is drawn in; null when no enabled canvas is above it.
    static Canvas* LayerOf(const GameObject& object);
    // Every active object under an enabled root canvas, parents first, nested layers included.
    static void ForEachUiObject(const std::vector<Canvas*>& layers,
                                const std::function<void(GameObject&)>& visit);

  private:
    static WidgetState Enter(const GameObject& object, const WidgetState& parent);
    static WidgetState ForChildren(const GameObject& object, const WidgetState& own);
    static void Visit(GameObject& object, const WidgetState& parent, const Visitor& visit,
                      bool layerRoot);
    static void Collect(GameObject& object, bool underCanvas, std::vector<Canvas*>& out);
};

}  // namespace engine
