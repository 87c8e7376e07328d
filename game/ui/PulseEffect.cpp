// The looping tweens of a pulse.
#include "game/ui/PulseEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

// Runs a scale tween and a fade tween of equal length and loop count side by side, so the object
// swells as it fades. OnEnable starts both, Rest restores the look after a limited run, and
// OnDisable cancels them.
void PulseEffect::OnEnable() {
    engine::TweenManager& tweens = engine::Engine::Tweens();
    engine::Transform* t = transform();
    // A disable can stop a pulse halfway, so each start returns to full size before growing again.
    t->SetLocalScale(engine::Vec3::One());
    // Three pulses give three loops; zero or less gives -1, which loops without end.
    int loops = pulses > 0 ? pulses : -1;
    engine::Ref<PulseEffect> self(this);
    // Both tweens end on the same frame; whichever ends last leaves the rest look.
    auto rest = [self] {
        if (self)
            self->Rest();
    };
    scaleTween = tweens.Scale(t, {toScale, toScale, 1}, seconds)
                     .SetLoops(loops)
                     .SetEase(engine::Ease::OutQuad)
                     .SetIgnoreTimeScale()
                     .OnComplete(rest)
                     .id();
    auto* group = GetComponent<engine::CanvasGroup>();
    // Without a canvas group the object only scales.
    if (!group)
        return;
    engine::Ref<engine::CanvasGroup> ref(group);
    fadeTween = tweens
                    .Value(group, fromAlpha, 0, seconds,
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           })
                    .SetLoops(loops)
                    .SetIgnoreTimeScale()
                    .OnComplete(rest)
                    .id();
}

void PulseEffect::Rest() {
    transform()->SetLocalScale(engine::Vec3::One());
    if (auto* group = GetComponent<engine::CanvasGroup>())
        group->alpha = fromAlpha;
}

void PulseEffect::OnDisable() {
    engine::Engine::Tweens().Cancel(scaleTween);
    engine::Engine::Tweens().Cancel(fadeTween);
}
