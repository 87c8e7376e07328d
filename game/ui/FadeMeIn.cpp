// The fade-in of a panel each time it is shown.
#include "game/ui/FadeMeIn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void FadeMeIn::OnEnable() {
    // The panel's own group is required even when Self is false.
    CG = GetComponent<engine::CanvasGroup>();
    if (!CG) {
        engine::Log::Error("GRAVE ERROR IMAGE COMPONENET MISSING");
        return;
    }
    engine::Ref<engine::CanvasGroup> target = Self ? CG : ObjectToFadeIn;
    if (!target)
        return;
    // Hidden at once, so the panel does not show at its old alpha before the tween's first update.
    target->alpha = 0;
    engine::Engine::Tweens()
        .Value(target.Get(), 0, 1, FADE_SECONDS,
               [target](float a) {
                   // The target may be destroyed while the fade runs.
                   if (target)
                       target->alpha = a;
               })
        .SetIgnoreTimeScale();
}
