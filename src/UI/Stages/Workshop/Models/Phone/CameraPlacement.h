// The three helpers that move and scale a phone's camera blocks, and keep the pedestal under them.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

/// The objects' positions at its creation are their rest positions.
class CenterObjectsRelativeToEmpty {
public:
    explicit CenterObjectsRelativeToEmpty(std::vector<Object3D*> objectsToCenter);

    void CenterAllObjects() { Place(Vector3(0)); }
    void ResetPositions() { Place(Vector3(1)); }
    /// Mirrors the rest positions, so a second call changes nothing.
    void InvertPosition();

private:
    void Place(Vector3 factors);

    std::vector<Object3D*> objectsToCenter_;
    std::vector<Vector3> originalLocalPositions_;
};

/// The objects' scales at its creation are their full scales.
class ChangingScaleObjects {
public:
    explicit ChangingScaleObjects(std::vector<Object3D*> objectsToScale);

    void ChangeScale(float percent);

private:
    std::vector<Object3D*> objectsToScale_;
    std::vector<Vector3> originalScale_;
};

/// Shows the pedestal while one of the cameras that stand on it is active, in the shape of the case.
class CameraPedestalScript : public Tracked {
public:
    CameraPedestalScript(std::vector<Node*> cameras, ShapedObject& cameraPedestal, ShapedObject& phoneCase);

private:
    void Follow();

    std::vector<Node*> cameras_;
    ShapedObject& cameraPedestal_;
    const ShapedObject& phoneCase_;
};

} // namespace corvane::ui
