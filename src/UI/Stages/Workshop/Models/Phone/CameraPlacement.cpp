/*
 * Places and scales camera blocks from values recorded when the helpers are made, and keeps a
 * pedestal in step with the cameras and the case. The first two helpers work from those recorded
 * values, not from the current ones, so repeated calls do not add up. The pedestal helper is
 * driven by change events instead and has no public call besides its constructor.
 */
#include "UI/Stages/Workshop/Models/Phone/CameraPlacement.h"

#include "Engine/Log.h"
#include "UI/Stages/Workshop/Models/Phone/PhoneShape.h"

#include <algorithm>

namespace corvane::ui {

CenterObjectsRelativeToEmpty::CenterObjectsRelativeToEmpty(std::vector<Object3D*> objectsToCenter)
    : objectsToCenter_(std::move(objectsToCenter)) {
    // The loop reads the member because the parameter has already been moved from.
    for (const Object3D* object : objectsToCenter_)
        originalLocalPositions_.push_back(object->LocalPosition());
}

void CenterObjectsRelativeToEmpty::InvertPosition() {
    // An empty list is only reported; Place then has nothing to move.
    if (objectsToCenter_.empty())
        Log::Warning("[CenterObjectsRelativeToEmpty] objectsToCenter is null or empty");
    Place({-1, 1, 1});
}

// A rest position of (0.2, 0.1, 0) with the factors (-1, 1, 1) becomes (-0.2, 0.1, 0).
void CenterObjectsRelativeToEmpty::Place(Vector3 factors) {
    for (std::size_t index = 0; index < objectsToCenter_.size(); ++index)
        objectsToCenter_[index]->SetLocalPosition(originalLocalPositions_[index] * factors);
}

ChangingScaleObjects::ChangingScaleObjects(std::vector<Object3D*> objectsToScale)
    : objectsToScale_(std::move(objectsToScale)) {
    for (const Object3D* object : objectsToScale_)
        originalScale_.push_back(object->LocalScale());
}

// `percent` is a plain factor: 0.8 gives four fifths of the recorded scale, and 1 restores it.
void ChangingScaleObjects::ChangeScale(float percent) {
    for (std::size_t index = 0; index < objectsToScale_.size(); ++index)
        objectsToScale_[index]->SetLocalScale(originalScale_[index] * percent);
}

CameraPedestalScript::CameraPedestalScript(std::vector<Node*> cameras, ShapedObject& cameraPedestal,
                                           ShapedObject& phoneCase)
    : cameras_(std::move(cameras)), cameraPedestal_(cameraPedestal), phoneCase_(phoneCase) {
    for (Node* camera : cameras_)
        camera->Changed.Add(*this, &CameraPedestalScript::Follow);
    phoneCase.Changed.Add(*this, &CameraPedestalScript::Follow);
    // No event has come yet, so the first state has to be fetched by hand.
    Follow();
}

void CameraPedestalScript::Follow() {
    cameraPedestal_.SetActive(std::ranges::any_of(cameras_, &Node::ActiveSelf));
    // Follow is not subscribed to the pedestal itself, so these writes do not call it again.
    cameraPedestal_.SetBlendShapeWeight(PedestalShape::Corner,
                                        phoneCase_.BlendShapeWeight(BodyShape::Corner));
    cameraPedestal_.SetBlendShapeWeight(PedestalShape::Width, phoneCase_.BlendShapeWeight(BodyShape::Width));
}

} // namespace corvane::ui
