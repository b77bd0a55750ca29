/*
 * Sets up what surrounds a device: the shadow on the stand, the framing, the starting yaw and the
 * handlers through which a pointer drag turns the turntable. The class declares the stand,
 * turntable and shadow before rotateShadow_, so they exist by the time the constructor hands the
 * last two to it.
 */
#include "UI/Stages/Workshop/Models/DeviceModel.h"

#include "Engine/Scene3D/Solids.h"

namespace corvane::ui {

namespace {

MeshObject& AddShadow(Object3D& stand, const Staging& staging) {
    const auto build = [size = staging.shadowSize] { return Quad(size.x, size.y).Rotated(-90, AxisX); };
    const Material shade{Finish::Print, {0, 0, 0.02f, 0.75f}, "models/shadow.svg"};
    auto& shadow = stand.Add<MeshObject>("shadow", build, MeshObject::Materials{shade});
    shadow.SetLocalPosition({0, staging.floor, 0});
    return shadow;
}

} // namespace

DeviceModel::DeviceModel(const Staging& staging)
    : shadow(AddShadow(stand, staging)), rotateShadow_(turntable, shadow) {
    SetFraming(staging.framing);
    turntable.SetYaw(staging.yaw);
    rotateObject_.rotateObjects = {&turntable};
    PointerPressed.Add(rotateObject_, &RotateObject::OnPointerDown);
    PointerDragged.Add(rotateObject_, &RotateObject::OnDrag);
}

} // namespace corvane::ui
