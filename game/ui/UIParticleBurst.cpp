// Spawning, flying and fading a burst's particles.
#include "game/ui/UIParticleBurst.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IconFactory.h"

#include <algorithm>
#include <cmath>

namespace {

// Throws a set of icon particles from one object and moves them by hand each frame until their
// lifetime is over. Play clears old particles and spawns def.count new ones, Update passes the
// frame time to Step for each, and Step turns age into position, rotation, scale and alpha. When
// all have reached the lifetime, the burst stops and, if asked, destroys its object. The def must
// be filled in before Play, which reads it while spawning.
engine::Image* MakeLook(engine::GameObject* parent, ParticleLook look, float size) {
    engine::RectDef at = engine::RectDef::At({0.5f, 0.5f}, {}, {size, size});
    at.pivot = {0.5f, 0.5f};
    switch (look) {
        case ParticleLook::Coin:
            return IconFactory::Coin(parent, "Particle", at, size);
        case ParticleLook::Banknote:
            return IconFactory::Banknote(parent, "Particle", at, size);
        case ParticleLook::MoneyStack:
            return IconFactory::MoneyStack(parent, "Particle", at, size);
        case ParticleLook::Fans:
            return IconFactory::Fans(parent, "Particle", at, size);
    }
    return nullptr;
}

}  // namespace

void UIParticleBurst::Play() {
    Clear();
    emitting = true;
    for (int i = 0; i < def.count; ++i)
        Spawn();
}

void UIParticleBurst::Stop() {
    Clear();
    emitting = false;
}

void UIParticleBurst::Spawn() {
    float size = engine::Random::Range(def.minSize, def.maxSize);
    engine::Image* look = MakeLook(gameObject(), def.look, size);
    // The spread is the full width of the cone, hence the half: direction -90 and spread 80 give
    // angles from -130 to -50 degrees, all upward because y grows downward.
    float angle = (def.directionDegrees +
                   engine::Random::Range(-def.spreadDegrees, def.spreadDegrees) * 0.5f) *
                  engine::DEG2RAD;
    float speed = engine::Random::Range(def.minSpeed, def.maxSpeed);
    // A random direction and distance place the start within a circle of spawnRadius around the
    // offset.
    float scatter = engine::Random::Range(0.0f, 2 * engine::PI);
    float reach = engine::Random::Range(0.0f, def.spawnRadius);
    auto* group = look->gameObject()->AddComponent<engine::CanvasGroup>();
    // The particles are decoration and must not catch clicks meant for the controls beneath them.
    group->blocksRaycasts = false;
    group->interactable = false;
    Particle p;
    p.rect = look->GetComponent<engine::RectTransform>();
    p.position = def.spawnOffset + engine::Vec2{std::cos(scatter), std::sin(scatter)} * reach;
    p.velocity = engine::Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.size = size;
    p.rotation = engine::Random::Range(-25.0f, 25.0f);
    p.spin = engine::Random::Range(-def.maxSpinDegrees, def.maxSpinDegrees);
    particles.push_back(p);
    // A step of zero time applies the starting position, rotation and scale at once, without
    // ageing the particle, so it does not show up untransformed before the next Update.
    Step(particles.back(), 0);
}

void UIParticleBurst::Update() {
    // A burst that has not been played has no particles, and the test below is true for an empty
    // list; without this return it would finish and could destroy itself before Play.
    if (!emitting)
        return;
    float dt = engine::Time::deltaTime();
    for (Particle& p : particles)
        Step(p, dt);
    bool done = std::all_of(particles.begin(), particles.end(),
                            [this](const Particle& p) { return p.age >= def.lifetime; });
    if (!done)
        return;
    Stop();
    if (destroyWhenFinished)
        engine::Destroy(gameObject());
}

void UIParticleBurst::Step(Particle& p, float dt) const {
    // Age advances even if the particle's object is gone, so a lost particle cannot keep the burst
    // from finishing.
    p.age += dt;
    p.velocity.y += def.gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    engine::RectTransform* rect = p.rect.Get();
    if (!rect)
        return;
    // A lifetime of zero or less counts as already over, which also avoids a division by zero.
    float life = def.lifetime > 0 ? std::min(1.0f, p.age / def.lifetime) : 1.0f;
    // Growth takes the first 15% of life: with a lifetime of 0.9 s, full size comes at 0.135 s.
    float grow = std::min(1.0f, life / 0.15f);
    float scale = engine::Lerp(def.popFrom, 1.0f, grow);
    // With fadeFrom 0.6, a particle at 0.8 of its life has alpha 1 - 0.2 / 0.4 = 0.5. A fadeFrom
    // of 1 takes the first branch throughout, so the divisor is never zero there.
    float fade = life <= def.fadeFrom ? 1.0f : 1.0f - (life - def.fadeFrom) / (1.0f - def.fadeFrom);
    rect->SetAnchoredPosition(p.position);
    rect->transform()->SetLocalEulerAngles({0, 0, p.rotation});
    rect->transform()->SetLocalScale({scale, scale, 1});
    if (auto* group = rect->GetComponent<engine::CanvasGroup>()) {
        group->alpha = std::clamp(fade, 0.0f, 1.0f);
    }
}

void UIParticleBurst::Clear() {
    for (Particle& p : particles) {
        if (engine::RectTransform* rect = p.rect.Get())
            engine::Destroy(rect->gameObject());
    }
    particles.clear();
}
