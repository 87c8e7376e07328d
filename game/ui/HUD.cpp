// Panel opening and closing: the slides, pops and fades and their timed show and hide.
#include "game/ui/HUD.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Slides, pops and fades panels with tweens, while coroutines on this component switch the panels
// on and off at set times. Open either lays the new panel over this one or, when CloseMe is set,
// sends this panel out and brings the new one in; Close sends out the panel it is given. GoOut
// picks its motion from closeStyle and ComeIn from openStyle. Fading is a separate tween that runs
// beside the motion when a panel is laid over this one or closed.
engine::TweenManager& Tweens() {
    return engine::Engine::Tweens();
}

void SetLocalX(engine::Transform& t, float x) {
    engine::Vec3 p = t.localPosition();
    t.SetLocalPosition({x, p.y, p.z});
}

void SetLocalY(engine::Transform& t, float y) {
    engine::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, y, p.z});
}

}  // namespace

void HUD::Open(engine::GameObject* g) {
    if (!g)
        return;
    if (CloseMe) {
        OpenInPlaceOfThis(*g);
    } else {
        OpenOverThis(*g);
    }
}

void HUD::Close(engine::GameObject* g) {
    if (!g)
        return;
    GoOut(*g, ABOVE, CLOSE_SECONDS);
    if (isActiveAndEnabled())
        StartCoroutine(HideAfter(g, CLOSE_SECONDS));
    if (SetFade != FadeStyle::None)
        Fade(*g, 0);
}

// Both motions last completeInTime. With 0.2 at normal time scale, this panel moves out from 0 to
// 0.2 s, the new one is switched on at 0.1 s, and its slide or pop begins at 0.2 s.
void HUD::OpenInPlaceOfThis(engine::GameObject& g) {
    float t = completeInTime;
    // Leaving in place of another panel, a panel from above drops out below.
    GoOut(*gameObject(), -ABOVE, t);
    StartCoroutine(SwapPanels(&g, t));
    ComeIn(g, t);
}

void HUD::OpenOverThis(engine::GameObject& g) {
    g.SetActive(true);
    ComeIn(g, 0);
    if (SetFade != FadeStyle::None)
        Fade(g, 1);
}

// `fromAboveY` matters only to the fromAbove style; the styles without a case here leave the panel
// where it is.
void HUD::GoOut(engine::GameObject& panel, float fromAboveY, float duration) {
    engine::Transform* t = panel.transform();
    switch (closeStyle) {
        case PopStyle::fromAbove:
            Tweens().MoveLocalY(t, fromAboveY, duration).SetIgnoreTimeScale();
            break;
        case PopStyle::sideway:
            Tweens().MoveLocalX(t, -SLIDE_DISTANCE, duration).SetIgnoreTimeScale();
            break;
        case PopStyle::center:
            Tweens().Scale(t, engine::Vec3::Zero(), duration).SetIgnoreTimeScale();
            break;
        default:
            break;
    }
}

// Opening in place of this panel, a slide or pop starts once this one is gone (`delay`); a
// drop from above starts at once.
void HUD::ComeIn(engine::GameObject& g, float delay) {
    engine::Transform* t = g.transform();
    float duration = completeInTime;
    switch (openStyle) {
        case PopStyle::sideway:
            // Placed at the start point at once, not after the delay: in a swap the panel is
            // switched on before its slide begins and would otherwise show at its resting place.
            SetLocalX(*t, -SLIDE_DISTANCE);
            Tweens().MoveLocalX(t, 0, duration).SetDelay(delay).SetIgnoreTimeScale();
            break;
        case PopStyle::fromAbove:
            SetLocalY(*t, ABOVE);
            Tweens().MoveLocalY(t, 0, duration).SetIgnoreTimeScale();
            break;
        case PopStyle::none:
        case PopStyle::center:
            // No start scale is set, so the pop grows from whatever scale the panel has, such as
            // the zero a center close leaves.
            Tweens().Scale(t, engine::Vec3::One(), duration).SetDelay(delay).SetIgnoreTimeScale();
            break;
        case PopStyle::custom:
            break;
    }
}

void HUD::Fade(engine::GameObject& g, float to) {
    auto* group = g.GetComponent<engine::CanvasGroup>();
    if (!group)
        return;
    engine::Ref<engine::CanvasGroup> ref(group);
    Tweens()
        .Value(
            group, [ref] { return ref->alpha; }, to, FadeLength, [ref](float a) { ref->alpha = a; })
        .SetIgnoreTimeScale();
}

engine::Routine HUD::SwapPanels(engine::Ref<engine::GameObject> g, float t) {
    co_await engine::WaitForSeconds(t * 0.5f);
    // The panel may be destroyed during the wait, so the Ref is tested again before use.
    if (g)
        g->SetActive(true);
    co_await engine::WaitForSeconds(t * 0.5f);
    // Comes last because this coroutine runs on the very object being switched off.
    gameObject()->SetActive(false);
}

engine::Routine HUD::HideAfter(engine::Ref<engine::GameObject> g, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (g)
        g->SetActive(false);
}
