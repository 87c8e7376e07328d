// A trigger volume: a sphere or a world-aligned box on a game object. Moving volumes are tested
// against every other volume after each fixed step, along the path they moved that step, and
// both sides hear when they start and stop touching.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

enum class TriggerShape { Sphere, Box };

class TriggerVolume : public Component {
  public:
    TriggerShape shape = TriggerShape::Sphere;
    // Offset of the shape from the object's position.
    Vec3 center{};
    float radius = 0.5f;
    Vec3 size{1, 1, 1};
    // Only moving volumes are tested; two still ones never meet.
    bool moving = false;

    Event<TriggerVolume&> onTriggerEnter;
    Event<TriggerVolume&> onTriggerExit;

    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const { return Tag() == tag; }
    Vec3 WorldCenter() const;
    // Whether a sphere of `sweepRadius` moving from `from` to `to` touches this volume.
    bool TouchesSweep(Vec3 from, Vec3 to, float sweepRadius) const;
    // The next step tests the volume where it stands, not along a path from where it was
    // (after a jump to a new place).
    void ResetSweep() { hasLastCenter = false; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class TriggerWorld;
    Vec3 lastCenter{};
    bool hasLastCenter = false;
};

}  // namespace engine
