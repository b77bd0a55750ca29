// The meshes of a phone's retail box and of the charger beside it. All stand upright on y = 0.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

namespace BoxShape {
enum : int { Width, Height, Thickness };
}

namespace BoxMeshes {

inline constexpr int Styles = 3;
/// Of the adapter and of the cable alike.
inline constexpr int ChargerVariants = 2;
inline constexpr float SmallestHalfWidth = 0.43f;
/// How far each side of the box moves for a unit of width.
inline constexpr float MovementFactorX = 0.0013f;

/// Budget, ordinary or premium. Slot 0 is the box's own material.
Mesh Box(int style, const ShapedObject::Shapes& shapes);
MeshObject::Materials BoxMaterials(int style);

Mesh Adapter(int variant);
Mesh Cable(int variant);
MeshObject::Materials ChargerMaterials();

} // namespace BoxMeshes

} // namespace corvane::ui
