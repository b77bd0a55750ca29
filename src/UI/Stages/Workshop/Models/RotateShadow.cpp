/*
 * Gives the shadow the model's yaw and shifts it up or down with one blend weight of a body.
 * Changes of the model and of the body both lead to Follow, which works the same for either.
 */
#include "UI/Stages/Workshop/Models/RotateShadow.h"

namespace corvane::ui {

RotateShadow::RotateShadow(Object3D& model, Object3D& shadow)
    : smartphoneModel_(model), shadow_(shadow), initialShadowPosition_(shadow.LocalPosition()) {
    // Its near edge dips, so that a camera almost level with it still sees an oval.
    shadow.SetLocalRotation({5, 0, 0});
    model.Changed.Add(*this, &RotateShadow::Follow);
    // Nothing has changed yet, so the first placement is made by hand.
    Follow();
}

void RotateShadow::FollowHeight(ShapedObject& body, int heightBlendShapeIndex,
                                float shadowYOffsetMultiplier) {
    skinnedMeshRenderer_ = &body;
    heightBlendShapeIndex_ = heightBlendShapeIndex;
    shadowYOffsetMultiplier_ = shadowYOffsetMultiplier;
    body.Changed.Add(*this, &RotateShadow::Follow);
    Follow();
}

void RotateShadow::Follow() {
    const float weight =
        skinnedMeshRenderer_ ? skinnedMeshRenderer_->BlendShapeWeight(heightBlendShapeIndex_) : 0;
    shadow_.SetYaw(smartphoneModel_.Yaw());
    // Counted from the rest position each time, so repeated calls do not add up. A weight of 50 at
    // 0.001 gives 0.05.
    shadow_.SetLocalPosition(initialShadowPosition_ + AxisY * (weight * shadowYOffsetMultiplier_));
}

} // namespace corvane::ui
