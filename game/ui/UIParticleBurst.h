// A burst of money-themed particles (coins, banknotes, stacks, fans) thrown from the object's
// origin, flying under gravity, spinning and fading; the effects of the particle manager.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}

enum class ParticleLook { Coin, Banknote, MoneyStack, Fans };

// An effect template: what the particles look like and how they fly (UI units, y down).
struct ParticleBurstDef {
    ParticleLook look = ParticleLook::Coin;
    int count = 10;
    float lifetime = 0.9f;
    float minSpeed = 220;
    float maxSpeed = 420;
    // -90 is straight up.
    float directionDegrees = -90;
    float spreadDegrees = 80;
    float gravity = 900;
    float minSize = 22;
    float maxSize = 30;
    float maxSpinDegrees = 360;
    // Where the particles start relative to the origin, and how far they scatter from there.
    engine::Vec2 spawnOffset{};
    float spawnRadius = 6;
    // The share of its life after which a particle fades out.
    float fadeFrom = 0.6f;
    // Particles grow from this share of their size as they appear.
    float popFrom = 0.5f;
};

class UIParticleBurst : public engine::Component {
  public:
    ParticleBurstDef def;
    // An effect made on demand destroys itself when it is done; pooled ones stay.
    bool destroyWhenFinished = true;

    void Play();
    // Ends the burst at once and clears its particles.
    void Stop();
    bool isEmitting() const { return emitting; }
    size_t ParticleCount() const { return particles.size(); }

    void Update() override;

  private:
    struct Particle {
        engine::Ref<engine::RectTransform> rect;
        engine::Vec2 position;
        engine::Vec2 velocity;
        float size = 0;
        float age = 0;
        float rotation = 0;
        float spin = 0;
    };

    void Spawn();
    void Step(Particle& particle, float dt) const;
    void Clear();

    std::vector<Particle> particles;
    bool emitting = false;
};
