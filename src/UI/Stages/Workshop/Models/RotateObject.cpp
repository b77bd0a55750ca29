/*
 * Turns the listed objects by the pointer's sideways move since the last event, so OnPointerDown
 * must come before OnDrag.
 */
#include "UI/Stages/Workshop/Models/RotateObject.h"

#include "Engine/Time.h"

namespace corvane::ui {

void RotateObject::OnDrag(Vector2 pointer) {
    constexpr float Speed = 10;
    const float turn = Time::DeltaTime() * (startMousePosition_.x - pointer.x) * Speed;
    for (Object3D* object : rotateObjects)
        object->SetYaw(object->Yaw() + turn);
    startMousePosition_ = pointer;
}

} // namespace corvane::ui
