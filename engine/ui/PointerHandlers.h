// What the UI system tells widgets about the pointer, and the interfaces through which it does.
// A component takes part by implementing the interfaces; the system looks for them on the object
// the pointer hit and then up its ancestors.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    // Logical UI space.
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the previous event of this press.
    Vec2 delta;
    // Wheel events only: x to the right, y away from the user.
    Vec2 scrollDelta;
    // The object whose graphic the press hit, and the one under the pointer now.
    Ref<GameObject> pressRaycast;
    Ref<GameObject> currentRaycast;
    bool dragging = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and release over the same handler, with no drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// A drag starts once the pointer has moved far enough from the press. The first handler up the
// hierarchy that accepts it (CanBeginDrag) receives the whole drag, so a list that refuses lets
// its scroll view take over.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual bool CanBeginDrag(const PointerEventData& /*data*/) const { return true; }
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace engine
