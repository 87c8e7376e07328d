// The looping tweens of a pulse.
#include "game/ui/PulseEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

void PulseEffect::OnEnable() {
    engine::TweenManager& tweens = engine::Engine::Tweens();
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vec3::One());
    scaleTween = tweens.Scale(t, {toScale, toScale, 1}, seconds)
                     .SetLoops(-1)
                     .SetEase(engine::Ease::OutQuad)
                     .SetIgnoreTimeScale()
                     .id();
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group)
        return;
    engine::Ref<engine::CanvasGroup> ref(group);
    fadeTween = tweens
                    .Value(group, fromAlpha, 0, seconds,
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           })
                    .SetLoops(-1)
                    .SetIgnoreTimeScale()
                    .id();
}

void PulseEffect::OnDisable() {
    engine::Engine::Tweens().Cancel(scaleTween);
    engine::Engine::Tweens().Cancel(fadeTween);
}
