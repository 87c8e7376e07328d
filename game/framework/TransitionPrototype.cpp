/*
 * Shuts and opens a curtain by moving two screen-wide panels. Open, Close and SetClosed first size
 * the panels through AdjustImages, then tween them through SlideTo or place them at once, and log
 * the result. A vertical position of 0 is shut for both panels, and a panel's own height away from
 * it is open.
 */
#include "game/framework/TransitionPrototype.h"

#include "engine/app/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>

namespace {

engine::RectTransform* RectOf(engine::Image* image) {
    return image ? image->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void TransitionPrototype::AdjustImages() {
    // Dividing by 1.7 gives each panel about 0.59 of the height, so together they span about 1.18
    // screens.
    engine::Vec2 size{engine::UI_WIDTH, engine::UI_HEIGHT / PANEL_HEIGHT_DIVISOR};
    for (engine::Image* panel : {TopImage, BottomImage}) {
        if (auto* rect = RectOf(panel))
            rect->sizeDelta = size;
    }
    TopImageSizeDelta = size;
    BottomImageSizeDelta = size;
}

void TransitionPrototype::SlideTo(engine::Image* panel, float y) {
    engine::RectTransform* rect = RectOf(panel);
    if (!rect)
        return;
    // An earlier slide is cancelled first, or two tweens would drive the same panel towards
    // different targets. The new one ignores the time scale, so the curtain still moves while the
    // game is paused.
    engine::Engine::Tweens().Cancel(rect->transform());
    engine::Engine::Tweens().MoveLocalY(rect->transform(), y, SLIDE_SECONDS).SetIgnoreTimeScale();
}

void TransitionPrototype::Close() {
    AdjustImages();
    engine::Vec2 centre{engine::UI_WIDTH / 2, engine::UI_HEIGHT / 2};
    // UI space runs downwards: above the centre is a smaller y.
    if (auto* top = RectOf(TopImage))
        top->SetUiPosition(centre - engine::Vec2{0, engine::UI_HEIGHT});
    // The panels start one full screen height either side of the centre, whatever position they
    // held before, so Close shows the whole slide.
    if (auto* bottom = RectOf(BottomImage)) {
        bottom->SetUiPosition(centre + engine::Vec2{0, engine::UI_HEIGHT});
    }
    SlideTo(TopImage, 0);
    SlideTo(BottomImage, 0);
    LogPositions("Close");
}

void TransitionPrototype::Open() {
    AdjustImages();
    // Uses the size AdjustImages has just stored: on a screen 1000 units high the panels go to
    // about -588 and 588.
    SlideTo(TopImage, -TopImageSizeDelta.y);
    SlideTo(BottomImage, BottomImageSizeDelta.y);
    LogPositions("Open");
}

void TransitionPrototype::SetClosed() {
    AdjustImages();
    int halfWidth = static_cast<int>(engine::UI_WIDTH) / 2;
    if (auto* top = RectOf(TopImage)) {
        // A slide still running would carry the panel away from the shut position again.
        engine::Engine::Tweens().Cancel(top->transform());
        top->SetUiPosition({static_cast<float>(halfWidth), 0});
    }
    if (auto* bottom = RectOf(BottomImage)) {
        engine::Engine::Tweens().Cancel(bottom->transform());
        // Only y changes; the panel keeps its own x.
        engine::Vec2 p = bottom->anchoredPosition();
        bottom->SetAnchoredPosition({p.x, 0});
    }
    LogPositions("SetClosed");
}

engine::Routine TransitionPrototype::OpenActivityOnStart() {
    SetClosed();
    co_await engine::WaitForSeconds(1.0f);
    // SetClosed has already stored the panel sizes, so these targets are valid without another
    // AdjustImages.
    SlideTo(TopImage, -TopImageSizeDelta.y);
    SlideTo(BottomImage, BottomImageSizeDelta.y);
    LogPositions("Open");
}

void TransitionPrototype::Start() {
    if (ActivateOnStart)
        StartCoroutine(OpenActivityOnStart());
}

void TransitionPrototype::Update() {
    if (engine::Input::GetKeyDown(engine::Key::R))
        Open();
    if (engine::Input::GetKeyDown(engine::Key::T))
        Close();
}

void TransitionPrototype::LogPositions(const char* what) const {
    auto* top = RectOf(TopImage);
    auto* bottom = RectOf(BottomImage);
    if (!top || !bottom)
        return;
    char line[160];
    std::snprintf(line, sizeof line, "Curtain %s: top at %.0f, bottom at %.0f", what,
                  top->anchoredPosition().y, bottom->anchoredPosition().y);
    engine::Log::Debug(line);
}
