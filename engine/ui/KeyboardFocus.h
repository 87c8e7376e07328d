// Plays the UI without a pointer: Tab and the arrow keys move a visible focus through the
// controls that a tap could reach (so a dialog's blocker keeps the focus inside the dialog),
// Enter and Space press the focused control or the dialog's main one, and Escape presses the
// control marked to cancel. What a key cannot do is left to the game through `unhandledEscape`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputEvent.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class UiSystem;

class KeyboardFocus {
  public:
    enum class Move { Next, Previous, Left, Right, Up, Down };
    static constexpr Color RING_COLOR{1.0f, 0.84f, 0.2f, 1};
    static constexpr float RING_WIDTH = 4;

    explicit KeyboardFocus(UiSystem& ui) : ui(ui) {}

    // Handles a key press; true when the key did something in the UI. `shift` reverses Tab.
    bool OnKey(Key key, bool shift);
    // The keys that move the focus, and go on moving it while held.
    static bool MovesFocus(Key key);
    // The controls a tap could reach now, in reading order (top to bottom, then left to right).
    std::vector<Selectable*> Reachable() const;
    void MoveFocus(Move move);
    // Presses the focused control as a tap on it would; false when nothing has the focus.
    bool PressFocused();
    // Presses the reachable control marked with the role; false when there is none.
    bool PressRole(Selectable::KeyRole role);
    Selectable* Focused() const;
    void Clear() {
        focused = {};
        focusedSubject = 0;
    }
    // Arrow keys move the focus unless a scene keeps them for itself.
    void SetArrowsMoveFocus(bool value) { arrowsMoveFocus = value; }
    bool ArrowsMoveFocus() const { return arrowsMoveFocus; }
    // Draws the ring around the focused control, above everything; the UI draws it last, when
    // Focused() says the control can still be reached.
    void DrawRing(Renderer& renderer) const;

    // Escape with nothing to cancel: the game decides (go back, ask to quit).
    Event<> unhandledEscape;

  private:
    void Take(Selectable* target);
    void FollowSubject();
    bool Press(Selectable& target);
    bool OnArrow(Move move);

    UiSystem& ui;
    Ref<Selectable> focused;
    // What the focused control stood for when it took the focus.
    std::string focusedName;
    std::uintptr_t focusedSubject = 0;
    bool arrowsMoveFocus = true;
};

}  // namespace engine
