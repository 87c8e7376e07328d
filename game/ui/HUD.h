// The generic panel opener: slides, pops or fades a panel in when it is opened from the panel
// this sits on, and out again when closed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelInterfaces.h"
#include "game/ui/ShellTypes.h"

class HUD : public engine::Component, public IOpenable, public IClosable {
  public:
    // How far panels slide. The UI's y grows downward, so "above" is the negative side.
    static constexpr float SLIDE_DISTANCE = 69;
    static constexpr float ABOVE = -SLIDE_DISTANCE;
    static constexpr float CLOSE_SECONDS = 0.2f;

    PopStyle openStyle = PopStyle::none;
    bool CloseMe = false;
    bool AutoClose = false;
    float AutoCloseVal = 0.2f;
    PopStyle closeStyle = PopStyle::none;
    FadeStyle SetFade = FadeStyle::None;
    float FadeLength = 0.5f;
    engine::Vec2 BeginPos{69, 69};
    engine::Vec2 EndPos{69, 69};
    float completeInTime = 0.2f;

    // Tweens run on unscaled time; the timed show and hide steps wait on scaled time.
    void Open(engine::GameObject* g) override;
    void Close(engine::GameObject* g) override;

  private:
    void OpenInPlaceOfThis(engine::GameObject& g);
    void OpenOverThis(engine::GameObject& g);
    void GoOut(engine::GameObject& panel, float fromAboveY, float duration);
    void ComeIn(engine::GameObject& g, float delay);
    void Fade(engine::GameObject& g, float to);
    engine::Routine SwapPanels(engine::Ref<engine::GameObject> g, float t);
    engine::Routine HideAfter(engine::Ref<engine::GameObject> g, float seconds);
};
