/*
 * Builds a camera's pose from its settings and keeps the shared list of enabled cameras, each
 * stamped from one rising counter so that the latest activation has the highest stamp.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/Transform.h"

#include <vector>

namespace engine {

namespace {

uint64_t& ActivationCounter() {
    static uint64_t counter = 0;
    return counter;
}

}  // namespace

std::vector<VirtualCamera*>& VirtualCamera::EnabledList() {
    static std::vector<VirtualCamera*> enabled;
    return enabled;
}

void VirtualCamera::OnEnable() {
    stamp = ++ActivationCounter();
    // Removing any earlier entry first keeps a camera from being listed twice.
    Unlist();
    EnabledList().push_back(this);
}

void VirtualCamera::OnDisable() {
    Unlist();
}

VirtualCamera::~VirtualCamera() {
    Unlist();
}

void VirtualCamera::Unlist() {
    std::erase(EnabledList(), this);
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose;
    pose.fieldOfView = fieldOfView;
    pose.eye = transform()->position();
    Transform* followed = follow.Get();
    pose.target = followed ? followed->position() : lookAt;
    if (followed && followEye)
        pose.eye = followed->position() + followOffset;
    // Framing needs a followed object; a fixed point is simply looked at.
    if (followed && framing.enabled)
        return CameraFraming::Frame(pose, pose.target, pose.eye - lookAt, framing);
    return pose;
}

}  // namespace engine
