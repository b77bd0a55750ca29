// The root of a tree of 3D objects: the node that a `ModelView` or a `ModelPicture` is bound to.
#pragma once

#include "Engine/Scene3D/Object3D.h"

namespace corvane {

/// What the camera keeps in sight, whatever the shape of the view.
struct Framing {
    Vector3 centre{0};
    Vector2 size{2, 2};
    /// Degrees that the camera looks down.
    float pitch = 8;

    bool operator==(const Framing&) const = default;
};

class Model3D : public Object3D {
public:
    const Framing& GetFraming() const { return framing_; }
    void SetFraming(Framing framing) { Change(framing_, framing); }

    /// Something in the tree has changed: for good (true), or only a transient object (false).
    Event<bool> LookChanged;
    /// The player's finger on the view, in the pixels of a typical phone's screen.
    Event<Vector2> PointerPressed;
    Event<Vector2> PointerDragged;

protected:
    void OnLookChanged(bool lasting) override { LookChanged(lasting); }

private:
    Framing framing_;
};

} // namespace corvane
