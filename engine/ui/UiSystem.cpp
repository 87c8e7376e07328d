/*
 * Presses, releases and wheel turns are raycast through the canvas layers to a hit object, and the
 * call then goes to the nearest object up from there that handles it. One Press record carries the
 * gesture from down through the moves to up, which settles whether it ends as a click, a drag or
 * neither. Layout, drawing and hit-testing each settle first whether the frame spans the window,
 * since that choice decides the space widgets are placed in. Handlers may destroy objects, so
 * targets are kept as Ref and resolved again when they are called.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
namespace {

template <typename Handler>
bool Handles(const GameObject& object) {
    for (const auto& c : object.components()) {
        // Disabled components do not count, so FindHandler climbs past an object whose only
        // handler is switched off.
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            return true;
    }
    return false;
}

// The object or nearest ancestor with an enabled component that implements the interface.
template <typename Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (Handles<Handler>(*o))
            return o;
    }
    return nullptr;
}

// Calls every enabled handler on the object; one that goes away meanwhile is skipped.
template <typename Handler, typename Call>
void Send(const Ref<GameObject>& target, Call call) {
    GameObject* object = target.Get();
    if (!object)
        return;
    // Matches are copied out before the first call, because a handler may add or remove components
    // and upset a loop over components(). The enabled check waits until call time, so a handler
    // switched off by an earlier one is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->components()) {
        if (dynamic_cast<Handler*>(c.get()))
            handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->isActiveAndEnabled())
            call(*dynamic_cast<Handler*>(c));
    }
}

// The first drag handler up from the object that accepts the drag; only it gets the drag.
Component* FindDragHandler(GameObject* from, const PointerEventData& data) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* handler = dynamic_cast<IDragHandler*>(c.get());
            // A handler that refuses does not end the search: the next component, then the
            // parents, are asked, so an inner widget can leave the drag to an outer one.
            if (handler && c->isActiveAndEnabled() && handler->CanBeginDrag(data))
                return c.get();
        }
    }
    return nullptr;
}

// The cast is not checked for null: the target must come from FindDragHandler, which has already
// matched the interface.
void SendDrag(const Ref<Component>& target, const std::function<void(IDragHandler&)>& call) {
    Component* c = target.Get();
    if (c && c->isActiveAndEnabled())
        call(*dynamic_cast<IDragHandler*>(c));
}

}  // namespace

UiSystem& UiSystem::Instance() {
    // Never destroyed: widgets may reach it while static destructors run.
    static UiSystem* instance = new UiSystem();
    return *instance;
}

// KeyboardFocus receives *this while members declared after it, such as windowWidth and
// partsCache, are not yet initialised, so its constructor must not read them.
UiSystem::UiSystem()
    : atlas(std::make_unique<GlyphAtlas>()), keyboard(std::make_unique<KeyboardFocus>(*this)) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
UiSystem::~UiSystem() = default;

bool UiSystem::LoadFonts(const std::string& regularPath, const std::string& boldPath) {
    // The atlas keys glyphs by font, and renderers hold the atlas: fonts stay for the run.
    if (regular) {
        if (regular->Path() != regularPath)
            Log::Warning("UI fonts are already loaded");
        return true;
    }
    // A failed load leaves regular null, so HasFonts() stays false and a later call can try again.
    regular = Font::Load(regularPath);
    if (!regular)
        return false;
    if (!boldPath.empty())
        bold = Font::Load(boldPath);
    // The layouter is built on raw pointers; regular, bold and atlas are declared before layout,
    // so they are destroyed after it.
    layout =
        std::make_unique<TextLayout>(FontSet{regular.get(), bold ? bold.get() : nullptr}, *atlas);
    return true;
}

void UiSystem::Reset() {
    // Dropped silently: unlike CancelPress, no OnPointerUp or OnEndDrag goes out to the widgets.
    press = {};
    pointer = {};
    pressFrame = -1;
    keyboard->Clear();
    keyboard->SetArrowsMoveFocus(true);
    SetWindow(UI_WIDTH, 0);
}

void UiSystem::SetWindow(float width, float left) {
    // Widening the window does not turn spanning on; that waits for FindSpanning, which also needs
    // a shown canvas that asks for it. Shrinking to the portrait's width turns it off at once, so
    // Frame() is right straight away.
    windowWidth = std::max(width, UI_WIDTH);
    portraitLeft = windowWidth > UI_WIDTH ? left : 0;
    if (windowWidth <= UI_WIDTH)
        spanning = false;
}

Rect UiSystem::Frame() const {
    return {0, 0, spanning ? windowWidth : UI_WIDTH, UI_HEIGHT};
}

Vec2 UiSystem::FromPortrait(Vec2 point) const {
    // With portraitLeft at 100, a portrait x of 30 becomes 130 in the spanning frame.
    return spanning ? Vec2{point.x + portraitLeft, point.y} : point;
}

RectGeometry UiSystem::ScreenOf(const GameObject& object) const {
    if (!spanning)
        return RectGeometry::Screen();
    // Only the canvas on the topmost object decides. A tree whose root does not span keeps the
    // portrait's size, shifted right by portraitLeft inside the wider frame.
    const GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    const Canvas* canvas = WidgetParts::Of(*root).canvas;
    if (canvas && canvas->spansWindow)
        return {Frame(), Affine2::Identity()};
    return {{portraitLeft, 0, UI_WIDTH, UI_HEIGHT}, Affine2::Identity()};
}

void UiSystem::FindSpanning() {
    WidgetPartsCache::Walk walk(partsCache);
    FindSpanning(CanvasWalker::Layers());
}

// Whether this frame lays out in the window's width: some root that spans it is shown.
void UiSystem::FindSpanning(const std::vector<Canvas*>& layers) {
    spanning = windowWidth > UI_WIDTH && std::any_of(layers.begin(), layers.end(), [](Canvas* c) {
                   return c->IsRoot() && c->spansWindow;
               });
}

bool UiSystem::PointerDownThisFrame() const {
    // A press dispatched while the count is 41 stores 42, so this holds only while the count reads
    // 42.
    return pressFrame == Time::frameCount();
}

void UiSystem::UpdateLayout() {
    WidgetPartsCache::Walk walk(partsCache);
    Layout(CanvasWalker::Layers());
}

void UiSystem::Layout(const std::vector<Canvas*>& layers) {
    // Must come before the layout pass, because ScreenOf answers differently once spanning
    // changes.
    FindSpanning(layers);
    std::vector<LayoutGroup*> groups;
    std::vector<Ref<ScrollRect>> scrolls;
    CanvasWalker::ForEachUiObject(layers, [&](GameObject& object) {
        const WidgetParts& parts = WidgetParts::Of(object);
        if (parts.layout && parts.layout->enabled())
            groups.push_back(parts.layout);
        if (parts.scroll && parts.scroll->enabled())
            scrolls.emplace_back(parts.scroll);
    });
    groupsLaidOut = layoutPass.Run(groups);
    // Limits after layout, so a list that shrank is pulled back into view.
    for (const Ref<ScrollRect>& scroll : scrolls)
        scroll->EnforceBounds();
}

void UiSystem::Render(Renderer& renderer, TextRenderer* text) {
    // Neither layout nor drawing adds or removes components, so one walk serves both.
    WidgetPartsCache::Walk walk(partsCache);
    std::vector<Canvas*> layers = CanvasWalker::Layers();
    Layout(layers);
    UiDrawContext context{renderer, text};
    for (Canvas* layer : layers) {
        CanvasWalker::Walk(*layer, [&](GameObject& object, const WidgetState& state) {
            const WidgetParts& parts = WidgetParts::Of(object);
            // Runs before the alpha test, so a fully faded control still has its state kept up to
            // date.
            for (Selectable* selectable : parts.selectables)
                selectable->ShowState(state.interactable);
            if (state.alpha <= 0)
                return;
            for (Graphic* graphic : parts.graphics) {
                if (graphic->enabled())
                    graphic->Draw(context, state);
            }
        });
    }
    // Drawn after the last layer, so no canvas covers the ring.
    if (keyboard->Focused())
        keyboard->DrawRing(renderer);
}

RaycastHit UiSystem::Raycast(Vec2 point) {
    WidgetPartsCache::Walk walk(partsCache);
    std::vector<Canvas*> layers = CanvasWalker::Layers();
    FindSpanning(layers);
    // Layers are drawn first to last, so the search runs backwards and stops at the first layer
    // with a hit.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Graphic* top = nullptr;
        CanvasWalker::Walk(**it, [&](GameObject& object, const WidgetState& state) {
            if (!state.blocksRaycasts || !state.InsideClip(point))
                return;
            for (Graphic* graphic : WidgetParts::Of(object).graphics) {
                if (graphic->enabled() && graphic->raycastTarget &&
                    state.geometry.Contains(point)) {
                    // Later matches overwrite earlier ones: the walk visits graphics in the order
                    // Render draws them, so the last one containing the point lies on top.
                    top = graphic;
                }
            }
        });
        if (top)
            return {top, top->gameObject(), *it};
    }
    return {};
}

void UiSystem::Dispatch(const PointerEvent& event) {
    // A wheel event has no position, so the last known one is kept for OnWheel. It is set before
    // listeners run, so PointerPosition() already agrees with the event they receive.
    if (event.type != PointerEventType::Wheel)
        pointer = event.position;
    pointerEvents.Invoke(event);
    switch (event.type) {
        case PointerEventType::Down:
            OnDown(event.position);
            break;
        case PointerEventType::Move:
            OnMove(event.position);
            break;
        case PointerEventType::Up:
            OnUp(event.position);
            break;
        case PointerEventType::Wheel:
            OnWheel(event.wheel);
            break;
    }
}

void UiSystem::OnDown(Vec2 at) {
    // A tap takes over from the keyboard; the focus shows again with the next key.
    keyboard->Clear();
    // A press that never saw its release (a lost event) is cancelled, not clicked.
    if (press.down)
        CancelPress();
    // Widgets may have changed since the last frame; the hit test needs their current rectangles.
    UpdateLayout();
    RaycastHit hit = Raycast(at);
    press = {};
    press.down = true;
    press.clickable = true;
    // Events come before the frame that will read them.
    pressFrame = Time::frameCount() + 1;
    press.data.position = press.data.pressPosition = at;
    press.data.pressRaycast = press.data.currentRaycast = hit.object;
    // The two targets are looked up separately and can differ, for instance when a child handles
    // the press and its parent the click.
    press.downTarget = FindHandler<IPointerDownHandler>(hit.object.Get());
    press.clickTarget = FindHandler<IPointerClickHandler>(hit.object.Get());
    Send<IPointerDownHandler>(press.downTarget,
                              [&](IPointerDownHandler& h) { h.OnPointerDown(press.data); });
}

void UiSystem::OnMove(Vec2 at) {
    if (!press.down)
        return;
    // Measured from the previous event, so it has to be taken before position is overwritten.
    press.data.delta = at - press.data.position;
    press.data.position = at;
    // One-way: coming back does not restore the click. A 20-unit wobble that no drag handler wants
    // is still a click, one of 41 is not.
    if ((at - press.data.pressPosition).Length() > CLICK_SLOP)
        press.clickable = false;
    if (!press.dragging)
        TryBeginDrag();
    // The move that starts a drag also reaches this line, so OnBeginDrag is followed at once by a
    // first OnDrag.
    if (press.dragging)
        SendDrag(press.dragHandler, [&](IDragHandler& h) { h.OnDrag(press.data); });
}

void UiSystem::TryBeginDrag() {
    if ((press.data.position - press.data.pressPosition).Length() < DRAG_THRESHOLD)
        return;
    // The search starts at the object first pressed, not the one now under the pointer. If nobody
    // accepts, the next move asks again.
    Component* handler = FindDragHandler(press.data.pressRaycast.Get(), press.data);
    if (!handler)
        return;
    press.dragging = press.data.dragging = true;
    press.dragHandler = handler;
    press.clickable = false;
    // The pressed widget lets go when something else takes the drag (a button in a list).
    if (press.downTarget.Get() != handler->gameObject()) {
        Send<IPointerUpHandler>(press.downTarget,
                                [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
        // Cleared so that OnUp does not send this widget a second OnPointerUp.
        press.downTarget.Reset();
    }
    SendDrag(press.dragHandler, [&](IDragHandler& h) { h.OnBeginDrag(press.data); });
}

void UiSystem::OnUp(Vec2 at) {
    if (!press.down)
        return;
    // The release may be the first news of a new position. Down at x 0 and up at x 100 with no
    // move between still begins a drag here before it is ended below.
    if (at != press.data.position)
        OnMove(at);
    press.data.delta = {};
    RaycastHit hit = Raycast(at);
    press.data.currentRaycast = hit.object;
    Send<IPointerUpHandler>(press.downTarget,
                            [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
    // Handlers are compared, not hit objects, so pressing a button's label and releasing on its
    // background still clicks. With no handler at either end both sides are null and equal, hence
    // the separate test of clickTarget.
    bool sameTarget =
        FindHandler<IPointerClickHandler>(hit.object.Get()) == press.clickTarget.Get();
    if (press.clickable && press.clickTarget && sameTarget) {
        Send<IPointerClickHandler>(press.clickTarget,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(press.data); });
    }
    if (press.dragging) {
        SendDrag(press.dragHandler, [&](IDragHandler& h) { h.OnEndDrag(press.data); });
    }
    // Cleared last, so handlers called above can still ask for PressedObject() and DragHandler().
    press = {};
}

void UiSystem::CancelPress() {
    // The pressed widget and the drag handler are both told it is over, so neither stays stuck,
    // but no click is sent.
    press.data.delta = {};
    Send<IPointerUpHandler>(press.downTarget,
                            [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
    if (press.dragging) {
        SendDrag(press.dragHandler, [&](IDragHandler& h) { h.OnEndDrag(press.data); });
    }
    press = {};
}

void UiSystem::OnWheel(Vec2 amount) {
    RaycastHit hit = Raycast(pointer);
    // Uses its own event data, so scrolling in the middle of a press leaves that press untouched.
    PointerEventData data;
    data.position = data.pressPosition = pointer;
    data.scrollDelta = amount;
    data.currentRaycast = hit.object;
    Ref<GameObject> target = FindHandler<IScrollHandler>(hit.object.Get());
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace engine
