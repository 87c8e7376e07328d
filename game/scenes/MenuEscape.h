// Escape in the menu when nothing on screen answers it (a dialog's own button does): a screen
// goes back to the hub, and the hub, or a first-run screen, asks whether to leave the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MenuEscape : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hub;
    engine::Ref<engine::GameObject> navigationBar;

    void Awake() override;
    void OnDestroy() override;
    void OnEscape();
};
