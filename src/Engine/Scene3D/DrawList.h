// A model's tree laid flat: one entry for each material slot that is to be drawn.
#pragma once

#include "Engine/Scene3D/MeshObject.h"
#include "Engine/Scene3D/Model3D.h"

#include <glm/mat4x4.hpp>

namespace corvane {

struct Drawn {
    /// Valid until the end of the frame.
    const MeshObject* object;
    int slot;
    std::shared_ptr<const Mesh> mesh;
    /// From the mesh's space to the model's.
    glm::mat4 transform;
};

enum class Drawing { Live, Still };

/// Follows each object's own active flag, so it works on a model that is hidden as a whole.
std::vector<Drawn> DrawList(const Model3D& model, Drawing drawing);

/// Equal for models whose still pictures are equal.
std::size_t StillKey(const Model3D& model);

} // namespace corvane
