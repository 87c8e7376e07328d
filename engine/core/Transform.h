// Position, rotation and scale of a game object relative to its parent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
  public:
    Vec3 localPosition() const { return localPos; }
    void SetLocalPosition(Vec3 value) { localPos = value; }
    Quat localRotation() const { return localRot; }
    void SetLocalRotation(Quat value) { localRot = value; }
    // Derived from the quaternion, so the angles may differ from those last set and still describe
    // the same rotation.
    Vec3 localEulerAngles() const { return localRot.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRot = Quat::Euler(degrees); }
    Vec3 localScale() const { return localScl; }
    void SetLocalScale(Vec3 value) { localScl = value; }

    Transform* parent() const;
    Mat4 LocalMatrix() const { return Mat4::TRS(localPos, localRot, localScl); }
    Mat4 LocalToWorldMatrix() const;
    Vec3 position() const;
    // Changes the local position alone. Children keep their local values and so move along.
    void SetPosition(Vec3 world);
    Quat worldRotation() const;
    void SetWorldRotation(Quat world);
    // Uses rotation without scale, so scaling an object does not alter the length of this vector;
    // TransformPoint applies the whole matrix.
    Vec3 forward() const { return worldRotation() * Vec3::Forward(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // `up` settles the roll around the line of sight.
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

  private:
    Vec3 localPos;
    Quat localRot;
    // Starts at one, because a scale of zero would collapse the object and its children to a
    // point.
    Vec3 localScl = Vec3::One();
};

}  // namespace engine
