// The looks and flights of the particle manager's five effects.
#pragma once

#include "game/ui/UIParticleBurst.h"

// Builds the burst settings of five effects, each function returning a fresh ParticleBurstDef by
// value, so a caller may change its copy freely. Fields a function leaves out keep the defaults of
// ParticleBurstDef. The functions share no state, but the followers' effect starts from the flying
// money stack's settings.
class ParticleTemplates {
  public:
    static ParticleBurstDef MoneyStackFallingDown() {
        // With y growing downward, the notes start 90 above the origin and the positive gravity
        // pulls them down past it.
        return {.look = ParticleLook::Banknote,
                .count = 7,
                .lifetime = 0.8f,
                .minSpeed = 40,
                .maxSpeed = 120,
                .directionDegrees = 90,
                .spreadDegrees = 50,
                .gravity = 500,
                .minSize = 34,
                .maxSize = 44,
                .maxSpinDegrees = 160,
                .spawnOffset = {0, -90},
                .spawnRadius = 30};
    }
    static ParticleBurstDef NotesBlastAndFall() {
        return {.look = ParticleLook::Banknote,
                .count = 9,
                .lifetime = 1.0f,
                .minSpeed = 260,
                .maxSpeed = 460,
                .spreadDegrees = 110,
                .gravity = 1100,
                .minSize = 32,
                .maxSize = 42,
                .maxSpinDegrees = 420};
    }
    static ParticleBurstDef CoinBlastAndFall() {
        return {.look = ParticleLook::Coin,
                .count = 12,
                .lifetime = 0.9f,
                .minSpeed = 280,
                .maxSpeed = 520,
                .spreadDegrees = 120,
                .gravity = 1300,
                .minSize = 18,
                .maxSize = 28,
                .maxSpinDegrees = 200};
    }
    static ParticleBurstDef MoneyStackFlyingUp() {
        // Negative gravity pulls against the downward y, so the stacks keep rising instead of
        // dropping back.
        return {.look = ParticleLook::MoneyStack,
                .count = 3,
                .lifetime = 0.9f,
                .minSpeed = 260,
                .maxSpeed = 340,
                .spreadDegrees = 24,
                .gravity = -120,
                .minSize = 40,
                .maxSize = 52,
                .maxSpinDegrees = 30,
                .spawnRadius = 14,
                .fadeFrom = 0.45f};
    }
    static ParticleBurstDef FollowersStackFlyingUp() {
        // Count, speed, spread and fade come from the money stack, so tuning that effect changes
        // this one too; the look and the 36 to 46 size are its own.
        ParticleBurstDef def = MoneyStackFlyingUp();
        def.look = ParticleLook::Fans;
        def.minSize = 36;
        def.maxSize = 46;
        return def;
    }
};
