#include "engine/camera/VirtualCamera.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

uint64_t& ActivationCounter() {
    static uint64_t counter = 0;
    return counter;
}

}  // namespace

void VirtualCamera::OnEnable() {
    stamp = ++ActivationCounter();
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose;
    pose.fieldOfView = fieldOfView;
    pose.eye = transform()->position();
    Transform* followed = follow.Get();
    pose.target = followed ? followed->position() : lookAt;
    if (followed && followEye)
        pose.eye = followed->position() + followOffset;
    return pose;
}

}  // namespace engine
