// Turns objects about their up axes while the player drags a finger across their view.
#pragma once

#include "Engine/Scene3D/Object3D.h"

namespace corvane::ui {

class RotateObject : public Tracked {
public:
    void OnPointerDown(Vector2 pointer) { startMousePosition_ = pointer; }
    void OnDrag(Vector2 pointer);

    std::vector<Object3D*> rotateObjects;

private:
    Vector2 startMousePosition_;
};

} // namespace corvane::ui
