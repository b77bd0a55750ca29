// What the models of all families share: a turntable that the player drags, over a soft shadow.
#pragma once

#include "Engine/Scene3D/Model3D.h"
#include "UI/Stages/Workshop/Models/RotateObject.h"
#include "UI/Stages/Workshop/Models/RotateShadow.h"

namespace corvane::ui {

/// How a device is presented.
struct Staging {
    Framing framing;
    /// The turntable's yaw before the player turns it.
    float yaw = 0;
    /// The height of the shadow, and its width and depth.
    float floor = -1;
    Vector2 shadowSize{2, 1};
};

/// A family adds its parts to `turntable`.
class DeviceModel : public Model3D {
public:
    explicit DeviceModel(const Staging& staging);

    /// Holds the turntable and the shadow.
    Object3D& stand = Add<Object3D>("stand");
    Object3D& turntable = stand.Add<Object3D>("turntable");
    MeshObject& shadow;

protected:
    RotateShadow rotateShadow_;

private:
    RotateObject rotateObject_;
};

} // namespace corvane::ui
