/*
 * Works out world position and rotation from local values by walking up the parents on each call.
 * Nothing is cached, so a parent's change shows at once, and the world setters convert into the
 * parent's space and store only local values.
 */
#include "engine/core/Transform.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Mat4 Transform::LocalToWorldMatrix() const {
    Transform* p = parent();
    // The parent's matrix stands on the left, so a point passes through the local matrix first and
    // then up the chain.
    return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    return LocalToWorldMatrix().MultiplyPoint({});
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    // Under an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as (2, 0, 0).
    localPos = p ? p->LocalToWorldMatrix().Inverse().MultiplyPoint(world) : world;
}

Quat Transform::worldRotation() const {
    Transform* p = parent();
    return p ? p->worldRotation() * localRot : localRot;
}

void Transform::SetWorldRotation(Quat world) {
    Transform* p = parent();
    if (!p) {
        localRot = world;
        return;
    }
    Quat pr = p->worldRotation();
    // Negating x, y and z inverts a unit quaternion, so multiplying the parent's rotation by this
    // result gives `world` again.
    localRot = Quat{-pr.x, -pr.y, -pr.z, pr.w} * world;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return LocalToWorldMatrix().Inverse().MultiplyPoint(world);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    SetWorldRotation(Quat::LookRotation(worldTarget - position(), up));
}

}  // namespace engine
