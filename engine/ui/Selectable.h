// Base of the widgets a user operates: interactable state, and press and disabled feedback
// shown on a target graphic (a darker tint and a slight shrink while pressed).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    static constexpr Color PRESSED_TINT{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color DISABLED_TINT{0.78f, 0.78f, 0.78f, 0.5f};
    static constexpr float PRESSED_SCALE = 0.96f;

    // The graphic that shows the state; Awake picks the object's own when none is set.
    Ref<Graphic> targetGraphic;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint = PRESSED_TINT;
    Color disabledTint = DISABLED_TINT;
    float pressedScale = PRESSED_SCALE;
    // What a key presses when nothing has the focus: Enter the main control of what is on top
    // (a dialog's answer), Escape the one that declines, closes or goes back. One control can
    // be both (a message's OK).
    enum class KeyRole { Main, Cancel };
    bool pressedByEnter = false;
    bool pressedByEscape = false;
    bool HasKeyRole(KeyRole role) const {
        return role == KeyRole::Main ? pressedByEnter : pressedByEscape;
    }
    // What the control acts on, where a list shows its items on rows it reuses or rebuilds: the
    // keyboard's focus follows the item, not the row. 0 for a control that stands for itself.
    std::uintptr_t focusSubject = 0;

    bool interactable() const { return interactableSelf; }
    void SetInteractable(bool value);
    // Its own switch, the canvas groups above it and whether it is active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    // Shows the state on the target graphic; the UI system calls it as it draws, with what the
    // canvas groups above allow.
    void ShowState(bool groupsInteractable);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

  protected:
    void ApplyState();

  private:
    bool interactableSelf = true;
    bool pressed = false;
};

}  // namespace engine
