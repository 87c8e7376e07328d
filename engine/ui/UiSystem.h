// The UI's engine service: lays out and draws every canvas in sort order, and turns pointer
// events into presses, clicks, drags and scrolls on the widgets they hit.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/WidgetParts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Font;
class GlyphAtlas;
class KeyboardFocus;
class Graphic;
class Renderer;
class TextLayout;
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
    // A press that wanders further than this from where it began is no click (it was a swipe).
    static constexpr float CLICK_SLOP = 40.0f;

    static UiSystem& Instance();
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Forgets the pointer's state (a press or drag in progress); the start of a run or a test.
    // Listeners stay: they hold handles and go quiet once their objects are gone.
    void Reset();

    // Handles one event at once: call it in the frame's input phase, before Engine::Frame.
    void Dispatch(const PointerEvent& event);
    // Lays out and draws every canvas; the renderer's frame must be open. `text` draws labels
    // (none leaves them out).
    void Render(Renderer& renderer, TextRenderer* text = nullptr);
    // Applies the layout groups and scroll limits; drawing and presses do this themselves.
    void UpdateLayout();
    // How many layout groups the last layout laid out; settled ones are left alone.
    int GroupsLaidOut() const { return groupsLaidOut; }

    // The top-most graphic that catches the pointer at a point.
    RaycastHit Raycast(Vec2 point);

    // The faces every label uses, kept for the whole run (a second call with other files keeps
    // the first ones). False, with a log line, when the regular face does not load; an empty or
    // missing bold face falls back to the regular one.
    bool LoadFonts(const std::string& regularPath, const std::string& boldPath);
    bool HasFonts() const { return static_cast<bool>(regular); }
    // Where label glyphs are packed; a TextRenderer for the frame's renderer draws from it.
    GlyphAtlas& Atlas() { return *atlas; }
    // Lays out labels; null until fonts are loaded.
    TextLayout* TextLayouter() { return layout.get(); }
    // Drawable pixels per logical unit, so labels rasterise sharp on large windows.
    float pixelsPerUnit() const { return pixelScale; }
    void SetPixelsPerUnit(float value) { pixelScale = value > 0 ? value : 1; }

    // The window's logical width at the portrait's scale and where the portrait's left edge lies
    // in it (the letterbox's figures); a narrower width counts as the portrait's.
    void SetWindow(float width, float portraitLeft);
    // The logical space the UI is laid out in: the window's while a canvas that spans it is
    // shown, the portrait's otherwise. Pointer events and draws are in this space.
    Rect Frame() const;
    bool SpansWindow() const { return spanning; }
    // Looks again whether a shown canvas spans the window (before a frame's viewport is
    // chosen); layout, drawing and presses look themselves.
    void FindSpanning();
    // A point of the portrait space (where the platform reports the pointer) in the frame.
    Vec2 FromPortrait(Vec2 point) const;
    // The space an object with no rectangle above it lays out in.
    RectGeometry ScreenOf(const GameObject& object) const;

    // The UI components of objects, for the walks over the widget trees.
    WidgetPartsCache& Parts() { return partsCache; }

    // The keyboard's (and a controller's) way through the controls.
    KeyboardFocus& Focus() { return *keyboard; }

    // Every pointer event as it arrives, before the widgets see it (gestures listen here).
    Event<const PointerEvent&> pointerEvents;

    // True during the frame that follows a press (read in Update).
    bool PointerDownThisFrame() const;
    bool IsPointerDown() const { return press.down; }
    Vec2 PointerPosition() const { return pointer; }
    GameObject* PressedObject() const { return press.data.pressRaycast.Get(); }
    // The component that took the current drag, if any.
    Component* DragHandler() const { return press.dragHandler.Get(); }

  private:
    struct Press {
        bool down = false;
        bool dragging = false;
        bool clickable = false;
        Ref<GameObject> downTarget;
        Ref<GameObject> clickTarget;
        Ref<Component> dragHandler;
        PointerEventData data;
    };

    void Layout(const std::vector<Canvas*>& layers);
    void FindSpanning(const std::vector<Canvas*>& layers);

    void OnDown(Vec2 at);
    void OnMove(Vec2 at);
    void OnUp(Vec2 at);
    void OnWheel(Vec2 amount);
    void TryBeginDrag();
    void CancelPress();

    Press press;
    Vec2 pointer;
    int64_t pressFrame = -1;
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<KeyboardFocus> keyboard;
    std::unique_ptr<TextLayout> layout;
    float pixelScale = 1;
    float windowWidth = UI_WIDTH;
    float portraitLeft = 0;
    bool spanning = false;
    WidgetPartsCache partsCache;
    LayoutPass layoutPass;
    int groupsLaidOut = 0;
};

}  // namespace engine
