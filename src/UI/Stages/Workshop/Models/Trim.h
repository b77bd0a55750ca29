// The material slots that the meshes of headphones, watches, televisions, laptops and headsets share.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui::trim {

/// One small range of materials, so that any mix of parts looks designed together.
enum Slot {
    /// The player's colours. A model with several painted parts counts on from here.
    Painted,
    Graphite = Painted + 5,
    Pearl,
    Gloss,
    Rubber,
    Steel,
    Chrome,
    Copper,
    Carbon,
    Leather,
    Tan,
    Cream,
    Cloth,
    PaleCloth,
    Grille,
    Teal,
    Optics,
    /// A lit strip or dot.
    Led,
    Display,
    Backlight,
    Lettering,
    SlotCount
};

/// A material for every slot. `display` is the picture on the screen, if there is one.
MeshObject::Materials Materials(Finish paint = Finish::Plastic, std::string display = {});

/// A box with round corners and soft edges, facing +z.
Mesh Block(Vector3 size, float corner, int slot, Vector3 place = Vector3(0));
Mesh Disc(float radius, float depth, int slot, Vector3 place = Vector3(0));
/// `count` copies, centred on the original and `step` apart.
Mesh Row(const Mesh& mesh, int count, Vector3 step);
/// `count` copies around the z axis.
Mesh Wheel(const Mesh& mesh, int count);
/// A sweep's taper that rounds off both ends.
float RoundEnds(float along);

} // namespace corvane::ui::trim
