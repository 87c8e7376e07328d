// A list whose elements (the children of its content) the user drags into a new order. While an
// element is dragged it floats above the canvas and a blank placeholder named "Fake" holds its
// slot in the content, moving as the pointer passes the other elements; dropping puts the
// element where the placeholder is.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine {

struct ReorderableListEvent {
    Ref<GameObject> element;
    // Positions among the elements, the placeholder not counted; -1 when it does not apply.
    int fromIndex = -1;
    int toIndex = -1;
};

class ReorderableList : public Component, public IDragHandler {
  public:
    static constexpr const char* PLACEHOLDER_NAME = "Fake";

    // The parent of the elements, usually with a layout group; none: the list's own object.
    Ref<RectTransform> content;
    // Where a drop counts as over the list; none: the list's own rectangle.
    Ref<RectTransform> dropArea;
    // Whether elements can be picked up, and whether a drop over the list is taken.
    bool IsDraggable = true;
    bool IsDropable = true;
    // Whether an element dropped outside the list is destroyed (else it goes back).
    bool IsRemovable = false;

    Event<const ReorderableListEvent&> OnElementGrabbed;
    Event<const ReorderableListEvent&> OnElementDropped;
    Event<const ReorderableListEvent&> OnElementRemoved;

    // The content's children in visual order, the placeholder included while dragging.
    std::vector<GameObject*> Elements() const;
    // Ends a drag in progress by putting the element back where it came from.
    void Refresh();
    bool IsDragging() const { return static_cast<bool>(dragged); }
    GameObject* DraggedElement() const { return dragged.Get(); }

    void OnDisable() override;
    bool CanBeginDrag(const PointerEventData& data) const override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

  private:
    struct SavedRect {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };

    GameObject* Content() const;
    // The content's child that holds the object.
    GameObject* ElementAt(GameObject* object) const;
    bool IsOverList(Vec2 point) const;
    Axis ListAxis() const;
    void CreatePlaceholder(GameObject& element, Vec2 size);
    void MovePlaceholder(Vec2 point);
    // Puts the dragged element back into the content at a sibling index.
    void Return(size_t siblingIndex);
    void RemovePlaceholder();
    int IndexAmongElements(const GameObject* object) const;

    Ref<GameObject> dragged;
    Ref<GameObject> placeholder;
    SavedRect saved;
    Vec2 grabOffset;
    size_t fromSibling = 0;
    int fromIndex = -1;
};

}  // namespace engine
