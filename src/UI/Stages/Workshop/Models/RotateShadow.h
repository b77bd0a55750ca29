// Keeps a soft shadow under a turning model, and moves it with the model's lower edge.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

class RotateShadow : public Tracked {
public:
    /// The shadow's place at this moment is its rest position.
    RotateShadow(Object3D& model, Object3D& shadow);

    /// From now on the shadow rises by `shadowYOffsetMultiplier` for each unit of that shape's weight.
    void FollowHeight(ShapedObject& body, int heightBlendShapeIndex, float shadowYOffsetMultiplier);

private:
    void Follow();

    Object3D& smartphoneModel_;
    Object3D& shadow_;
    Vector3 initialShadowPosition_;
    const ShapedObject* skinnedMeshRenderer_ = nullptr;
    int heightBlendShapeIndex_ = 0;
    float shadowYOffsetMultiplier_ = 0;
};

} // namespace corvane::ui
