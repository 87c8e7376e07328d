// The UI's engine service: lays out and draws every canvas in sort order, and turns pointer
// events into presses, clicks, drags and scrolls on the widgets they hit.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class TextRenderer;

struct RaycastHit {
    Ref<Graphic> graphic;
    Ref<GameObject> object;
    Ref<Canvas> layer;
    explicit operator bool() const { return static_cast<bool>(object); }
};

class UiSystem {
public:
    // How far the pointer must move from the press before a drag starts.
    static constexpr float DRAG_THRESHOLD = 8.0f;

    static UiSystem& Instance();

    // Forgets the pointer's state and listeners; the start of a run or a test.
    void Reset();

    // Handles one event at once: call it in the frame's input phase, before Engine::Frame.
    void Dispatch(const PointerEvent& event);
    // Lays out and draws every canvas; the renderer's frame must be open. `text` draws labels
    // (none leaves them out).
    void Render(Renderer& renderer, TextRenderer* text = nullptr);
    // Applies the layout groups and scroll limits; drawing and presses do this themselves.
    void UpdateLayout();

    // The top-most graphic that catches the pointer at a point.
    RaycastHit Raycast(Vec2 point);

    // Every pointer event as it arrives, before the widgets see it (gestures listen here).
    Event<const PointerEvent&> pointerEvents;

    // True during the frame that follows a press (read in Update).
    bool PointerDownThisFrame() const;
    bool IsPointerDown() const { return press.down; }
    Vec2 PointerPosition() const { return pointer; }
    GameObject* PressedObject() const { return press.data.pressRaycast.Get(); }
    GameObject* DraggedObject() const { return press.dragTarget.Get(); }

private:
    struct Press {
        bool down = false;
        bool dragging = false;
        bool clickable = false;
        Ref<GameObject> downTarget;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        PointerEventData data;
    };

    void OnDown(Vec2 at);
    void OnMove(Vec2 at);
    void OnUp(Vec2 at);
    void OnWheel(Vec2 amount);
    void TryBeginDrag();

    Press press;
    Vec2 pointer;
    int64_t pressFrame = -1;
};

}  // namespace engine
