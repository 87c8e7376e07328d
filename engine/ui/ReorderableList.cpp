/*
 * Runs one drag at a time through begin, move and end. Beginning saves the element's rectangle and
 * sibling index, leaves a placeholder in its slot and reparents the element to the canvas layer;
 * during the drag only the placeholder changes place in the content. OnEndDrag then puts the
 * element at the placeholder's index, destroys it, or falls back to Refresh, which restores the
 * saved place. The saved fields mean something only while dragged is set, and each way out of
 * OnEndDrag clears dragged and removes the placeholder.
 */
#include "engine/ui/ReorderableList.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

GameObject* ReorderableList::Content() const {
    return content ? content->gameObject() : gameObject();
}

std::vector<GameObject*> ReorderableList::Elements() const {
    std::vector<GameObject*> result;
    for (const auto& child : Content()->children()) {
        if (!child->IsPendingDestroy())
            result.push_back(child.get());
    }
    return result;
}

int ReorderableList::IndexAmongElements(const GameObject* object) const {
    int index = 0;
    for (GameObject* element : Elements()) {
        if (element == object)
            return index;
        // Skipping the placeholder keeps the result in terms of real elements: with A, Fake, B the
        // index of B is 1, not 2.
        if (element->name() != PLACEHOLDER_NAME)
            ++index;
    }
    return -1;
}

GameObject* ReorderableList::ElementAt(GameObject* object) const {
    GameObject* list = Content();
    // Climbs from the object that was hit, perhaps one nested deep in a row, until the parent is
    // the content. A null object, the content itself or anything outside it runs off the top and
    // gives null.
    for (GameObject* o = object; o; o = o->parent()) {
        if (o->parent() == list)
            return o;
    }
    return nullptr;
}

Axis ReorderableList::ListAxis() const {
    auto* group = Content()->GetComponent<LayoutGroup>();
    return group ? group->MainAxis() : Axis::Vertical;
}

bool ReorderableList::IsOverList(Vec2 point) const {
    RectTransform* area = dropArea ? dropArea.Get() : GetComponent<RectTransform>();
    return area && area->Geometry().Contains(point);
}

bool ReorderableList::CanBeginDrag(const PointerEventData& data) const {
    if (!IsDraggable || dragged)
        return false;
    GameObject* element = ElementAt(data.pressRaycast.Get());
    // OnBeginDrag needs both the rectangle and a layer to float on, so a drag that lacks either is
    // refused here.
    return element && element->name() != PLACEHOLDER_NAME &&
           element->GetComponent<RectTransform>() && CanvasWalker::LayerOf(*Content());
}

void ReorderableList::CreatePlaceholder(GameObject& element, Vec2 size) {
    GameObject* fake = GameObject::Create(PLACEHOLDER_NAME, Content());
    auto* rt = fake->AddComponent<RectTransform>();
    rt->SetAnchors(saved.anchorMin, saved.anchorMax);
    rt->pivot = saved.pivot;
    rt->sizeDelta = saved.sizeDelta;
    rt->SetAnchoredPosition(saved.anchoredPosition);
    auto* layout = fake->AddComponent<LayoutElement>();
    // Equal minimum and preferred sizes ask a layout group for a gap as large as the element.
    // Without a group, the rectangle copied from saved holds the place instead.
    layout->minWidth = layout->preferredWidth = size.x;
    layout->minHeight = layout->preferredHeight = size.y;
    fake->SetSiblingIndex(element.GetSiblingIndex());
    placeholder = fake;
}

void ReorderableList::OnBeginDrag(const PointerEventData& data) {
    GameObject* element = ElementAt(data.pressRaycast.Get());
    auto* rt = element ? element->GetComponent<RectTransform>() : nullptr;
    Canvas* layer = CanvasWalker::LayerOf(*Content());
    if (!rt || !layer)
        return;
    Vec2 size = rt->size();
    Vec2 at = rt->UiPosition();
    // Has to come before CreatePlaceholder, which copies saved, and before the reparenting and the
    // new anchors, which overwrite these values.
    saved = {rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta, rt->anchoredPosition()};
    fromSibling = element->GetSiblingIndex();
    fromIndex = IndexAmongElements(element);
    CreatePlaceholder(*element, size);
    // Floats at the end of the list's layer, so it draws over the rest of the list.
    element->SetParent(layer->gameObject());
    // With both anchors at one point the parent's size no longer adds to the element's, so
    // sizeDelta alone carries the size measured above.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->sizeDelta = size;
    rt->SetUiPosition(at);
    // Keeps the grabbed spot under the pointer: an element at (100, 50) grabbed at (110, 60) gives
    // (-10, -10), so a pointer at (200, 60) puts it at (190, 50).
    grabOffset = at - data.position;
    dragged = element;
    OnElementGrabbed.Invoke({element, fromIndex, -1});
}

void ReorderableList::OnDrag(const PointerEventData& data) {
    GameObject* element = dragged.Get();
    if (!element)
        return;
    element->GetComponent<RectTransform>()->SetUiPosition(data.position + grabOffset);
    if (IsOverList(data.position))
        MovePlaceholder(data.position);
}

void ReorderableList::MovePlaceholder(Vec2 point) {
    GameObject* fake = placeholder.Get();
    if (!fake)
        return;
    Axis axis = ListAxis();
    for (GameObject* element : Elements()) {
        if (element == fake || !element->activeSelf())
            continue;
        auto* rt = element->GetComponent<RectTransform>();
        // The first element whose centre lies beyond the point is the one the placeholder goes in
        // front of; a centre exactly at the point counts as passed.
        if (!rt || AxisValue(rt->WorldCenter(), axis) <= AxisValue(point, axis))
            continue;
        // With A, Fake, B, C and the pointer between the centres of B and C, target starts as 3
        // and drops to 2, which gives A, B, Fake, C.
        size_t target = element->GetSiblingIndex();
        // Taking the placeholder out first shifts the later siblings up by one.
        if (fake->GetSiblingIndex() < target)
            --target;
        fake->SetSiblingIndex(target);
        return;
    }
    fake->SetAsLastSibling();
}

// Callers check that dragged is set. The saved rectangle is written after the reparenting, since
// anchors and offsets are relative to the parent.
void ReorderableList::Return(size_t siblingIndex) {
    GameObject* element = dragged.Get();
    element->SetParent(Content());
    element->SetSiblingIndex(siblingIndex);
    auto* rt = element->GetComponent<RectTransform>();
    rt->SetAnchors(saved.anchorMin, saved.anchorMax);
    rt->pivot = saved.pivot;
    rt->sizeDelta = saved.sizeDelta;
    rt->SetAnchoredPosition(saved.anchoredPosition);
}

void ReorderableList::RemovePlaceholder() {
    if (GameObject* fake = placeholder.Get()) {
        // Destruction waits for the end of the frame, so the object is switched off to stop
        // counting as an active child until then.
        fake->SetActive(false);
        Engine::Destroy(fake);
    }
    placeholder.Reset();
}

void ReorderableList::OnEndDrag(const PointerEventData& data) {
    GameObject* element = dragged.Get();
    GameObject* fake = placeholder.Get();
    bool over = IsOverList(data.position);
    if (element && fake && IsDropable && over) {
        // The placeholder's index is read while it still sits in the content; the element takes
        // that index and pushes the placeholder one further.
        Return(fake->GetSiblingIndex());
        RemovePlaceholder();
        // Cleared before the event, so a listener that asks IsDragging gets false. The event also
        // fires when the element lands in its old slot, with equal indexes.
        dragged.Reset();
        OnElementDropped.Invoke({element, fromIndex, IndexAmongElements(element)});
    } else if (element && IsRemovable && !over) {
        RemovePlaceholder();
        dragged.Reset();
        Engine::Destroy(element);
        OnElementRemoved.Invoke({element, fromIndex, -1});
    } else {
        Refresh();
    }
}

void ReorderableList::Refresh() {
    if (dragged) {
        // The placeholder stays a sibling until the frame ends, so it goes back first.
        if (GameObject* fake = placeholder.Get())
            fake->SetSiblingIndex(fromSibling);
        // Suppose B is dragged out of A, B, C and the placeholder has moved to the front.
        // Inserting at 1 right away would give Fake, B, A, C; with the placeholder back at 1
        // first, the result is A, B, Fake, C.
        Return(fromSibling);
    }
    RemovePlaceholder();
    dragged.Reset();
}

// Ends a drag cut short by disabling, so the element is not left floating on the layer.
void ReorderableList::OnDisable() {
    Refresh();
}

}  // namespace engine
