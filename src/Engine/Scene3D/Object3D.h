// A node with a place in space. By itself it draws nothing and only groups its children.
#pragma once

#include "Engine/Node.h"
#include "Engine/Scene3D/Vector3.h"

namespace corvane {

/// Its children are scaled, then turned by the yaw, then by the rotation, and then moved.
class Object3D : public Node {
public:
    explicit Object3D(Vector3 position = Vector3(0));

    Vector3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vector3 position) { Change(position_, position); }
    /// Degrees about x, y and z, anticlockwise seen from the tip of the axis. z is applied first, x last.
    Vector3 LocalRotation() const { return rotation_; }
    void SetLocalRotation(Vector3 degrees) { Change(rotation_, degrees); }
    /// Degrees about its own up axis, clockwise seen from above.
    float Yaw() const { return yaw_; }
    void SetYaw(float degrees) { Change(yaw_, degrees); }
    /// Above 0 on each axis; to mirror a part, mirror its mesh.
    Vector3 LocalScale() const { return scale_; }
    void SetLocalScale(Vector3 scale) { Change(scale_, scale); }

    /// A passing effect, such as a pulsing glow: still pictures leave it and its children out.
    bool Transient() const { return transient_; }
    void SetTransient(bool transient) { Change(transient_, transient); }

    /// Hides all children but one; all of them if there is none at `index`.
    void ShowOnlyChild(int index);

protected:
    /// This object or one below it has changed. `lasting` is false for a transient one.
    virtual void OnLookChanged(bool lasting);

private:
    Vector3 position_;
    Vector3 rotation_{0};
    Vector3 scale_{1};
    float yaw_ = 0;
    bool transient_ = false;
};

/// Draws another object of the same model a second time, as if it were its child.
class Twin : public Object3D {
public:
    explicit Twin(const Object3D& original) : original(original) {}

    const Object3D& original;
};

} // namespace corvane
