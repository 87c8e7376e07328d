// The two-panel curtain drawn across every scene change.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class TransitionPrototype : public engine::Component {
  public:
    static constexpr float SLIDE_SECONDS = 0.2f;
    // Each panel is this fraction of the screen's height over 1, so the two overlap when shut.
    static constexpr float PANEL_HEIGHT_DIVISOR = 1.7f;

    bool ActivateOnStart = false;
    bool openOnStart = false;
    bool closeOnStart = false;
    // Anchored to the top (and bottom) edge with the pivot on that edge, so a vertical
    // position of 0 covers the screen from that side.
    engine::Image* TopImage = nullptr;
    engine::Image* BottomImage = nullptr;
    engine::Vec2 TopImageSizeDelta;
    engine::Vec2 BottomImageSizeDelta;

    void Open();
    void Close();
    void SetClosed();
    void AdjustImages();
    engine::Routine OpenActivityOnStart();

    void Start() override;
    void Update() override;

  private:
    void SlideTo(engine::Image* panel, float y);
    void LogPositions(const char* what) const;
};
