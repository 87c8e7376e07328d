/*
 * Picks the active virtual camera with the newest activation stamp and brings the shown pose to it
 * in LateUpdate. View, Projection and Pose read that pose, so they change only once LateUpdate has
 * run. With no live camera the last pose stays.
 */
#include "engine/camera/CameraRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

CameraRig* CameraRig::Main() {
    return Engine::FindObjectOfType<CameraRig>();
}

VirtualCamera* CameraRig::LiveCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Enabled()) {
        if (camera->isActiveAndEnabled() && !camera->IsPendingDestroy() &&
            (!best || camera->ActivationStamp() > best->ActivationStamp()))
            best = camera;
    }
    return best;
}

Mat4 CameraRig::View() const {
    return Mat4::LookAt(shown.eye, shown.target, Vec3::Up());
}

Mat4 CameraRig::Projection(float aspect) const {
    return Mat4::Perspective(shown.fieldOfView, aspect, nearPlane, farPlane);
}

void CameraRig::LateUpdate() {
    VirtualCamera* camera = LiveCamera();
    if (!camera)
        return;
    if (live != camera) {
        // Starting from the shown pose lets a switch in mid-blend carry on without a jump.
        from = shown;
        blendLength = live ? blendSeconds : 0;
        blendElapsed = 0;
        live = camera;
    }
    CameraPose target = camera->Pose();
    if (blendElapsed >= blendLength) {
        shown = target;
        return;
    }
    blendElapsed += Time::deltaTime();
    float t = Clamp01(blendLength > 0 ? blendElapsed / blendLength : 1);
    // Smoothstep eases both ends: t = 0.25 gives 0.156, t = 0.5 gives 0.5.
    float s = t * t * (3 - 2 * t);
    shown.eye = Vec3::Lerp(from.eye, target.eye, s);
    shown.target = Vec3::Lerp(from.target, target.target, s);
    shown.fieldOfView = Lerp(from.fieldOfView, target.fieldOfView, s);
}

}  // namespace engine
