// A virtual camera: where it stands (its object's position), what it looks at and its lens.
// The rig shows the most recently activated one.
#pragma once

#include "engine/camera/CameraFraming.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class VirtualCamera : public Component {
  public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    // What it looks at: a followed object when set, else the fixed point.
    Ref<Transform> follow;
    Vec3 lookAt{};
    // Offset of the eye from the followed object, when `followEye` is set.
    bool followEye = false;
    Vec3 followOffset{0, 3, -6};
    // How a followed object is framed; off, it is simply looked at.
    FramingRules framing;

    CameraPose Pose() const;
    uint64_t ActivationStamp() const { return stamp; }
    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;

    // The cameras enabled now, in no particular order: the rig looks through them every frame
    // instead of through every component.
    static const std::vector<VirtualCamera*>& Enabled() { return EnabledList(); }

  private:
    static std::vector<VirtualCamera*>& EnabledList();
    void Unlist();

    uint64_t stamp = 0;
};

}  // namespace engine
