// The camera brain: shows the live virtual camera (the most recently activated of the enabled
// ones), cutting to a new one or blending over `blendSeconds` of scaled time.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"

namespace engine {

class CameraRig : public Component {
  public:
    // Zero cuts.
    float blendSeconds = 0;
    float nearPlane = 0.3f;
    float farPlane = 600;

    // The first enabled rig of the scenes, or none.
    static CameraRig* Main();
    VirtualCamera* LiveCamera() const;
    // The pose shown this frame.
    const CameraPose& Pose() const { return shown; }
    Mat4 View() const;
    Mat4 Projection(float aspect) const;

    void LateUpdate() override;

  private:
    Ref<VirtualCamera> live;
    CameraPose from;
    CameraPose shown;
    float blendElapsed = 0;
    float blendLength = 0;
};

}  // namespace engine
