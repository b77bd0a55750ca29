/*
 * Carries an object's changes up through its Object3D parents; on leaving a transient object, a
 * change stops counting as lasting.
 */
#include "Engine/Scene3D/Object3D.h"

namespace corvane {

Object3D::Object3D(Vector3 position) : position_(position) {
    Changed += [this] { OnLookChanged(true); };
}

void Object3D::ShowOnlyChild(int index) {
    for (Node* child : Children())
        child->SetActive(index-- == 0);
}

void Object3D::OnLookChanged(bool lasting) {
    if (auto* parent = dynamic_cast<Object3D*>(Parent()))
        parent->OnLookChanged(lasting && !transient_);
}

} // namespace corvane
