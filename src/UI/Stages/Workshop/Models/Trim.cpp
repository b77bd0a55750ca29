/*
 * Supplies the shared material table and the small building blocks from which the device meshes
 * are assembled. A mesh names a slot, and Materials gives that slot its look, so the two must
 * agree on the enum. Block is the base for Disc, while Row and Wheel copy finished meshes without
 * changing their slots.
 */
#include "UI/Stages/Workshop/Models/Trim.h"

#include "Engine/Scene3D/Solids.h"

#include <algorithm>
#include <cmath>

namespace corvane::ui::trim {

MeshObject::Materials Materials(Finish paint, std::string display) {
    // Fills the whole table with the paint finish first. The five slots from Painted up to
    // Graphite keep it, and so would a new slot that gets no entry below.
    MeshObject::Materials materials(SlotCount, {paint});
    materials[Graphite] = {Finish::Plastic, Color::Rgb(74, 80, 96)};
    materials[Pearl] = {Finish::Ceramic, Color::Rgb(236, 238, 242)};
    materials[Gloss] = {Finish::Ceramic, Color::Rgb(20, 21, 27)};
    materials[Rubber] = {Finish::Rubber, Color::Rgb(36, 38, 46)};
    materials[Steel] = {Finish::Metal, Color::Rgb(186, 194, 206)};
    materials[Chrome] = {Finish::Chrome, Color::Rgb(222, 228, 238)};
    materials[Copper] = {Finish::Metal, Color::Rgb(232, 172, 116)};
    materials[Carbon] = {Finish::Carbon, Color::Rgb(60, 64, 74)};
    materials[Leather] = {Finish::Leather, Color::Rgb(54, 55, 62)};
    materials[Tan] = {Finish::Leather, Color::Rgb(182, 116, 68)};
    materials[Cream] = {Finish::Leather, Color::Rgb(226, 216, 200)};
    materials[Cloth] = {Finish::Fabric, Color::Rgb(78, 84, 100)};
    materials[PaleCloth] = {Finish::Fabric, Color::Rgb(178, 184, 196)};
    materials[Grille] = {Finish::Grille, Color::Rgb(128, 136, 150)};
    materials[Teal] = {Finish::Glass, Color::Rgb(36, 156, 200)};
    materials[Optics] = {Finish::Lens, Color::Rgb(60, 96, 210)};
    materials[Led] = {Finish::Print, Color::Rgb(96, 226, 255)};
    materials[Display] = {Finish::Screen, {}, std::move(display)};
    materials[Backlight] = {Finish::Screen, {}, "models/spectrum.svg"};
    materials[Lettering] = {Finish::Print, Color::Rgb(214, 222, 238), "models/keys.svg"};
    return materials;
}

Mesh Block(Vector3 size, float corner, int slot, Vector3 place) {
    // The bevel is 0.35 of the thinnest side, so opposite edges can't meet, and it stops at 0.021
    // for sides of 0.06 or more.
    const float bevel = std::min({size.x, size.y, size.z, 0.06f}) * 0.35f;
    return RoundedSlab({size, corner, bevel, slot, slot, slot}).Moved(place);
}

Mesh Disc(float radius, float depth, int slot, Vector3 place) {
    return Block({2 * radius, 2 * radius, depth}, radius, slot, place);
}

Mesh Row(const Mesh& mesh, int count, Vector3 step) {
    Mesh row;
    // Four copies sit at -1.5, -0.5, 0.5 and 1.5 steps. A count of 0 gives an empty mesh.
    for (int copy = 0; copy < count; ++copy)
        row += mesh.Moved(step * (float(copy) - float(count - 1) / 2));
    return row;
}

Mesh Wheel(const Mesh& mesh, int count) {
    Mesh wheel;
    for (int copy = 0; copy < count; ++copy)
        wheel += mesh.Rotated(360 * float(copy) / float(count), AxisZ);
    return wheel;
}

float RoundEnds(float along) {
    // The high power keeps the middle full and drops late: 1 at 0.5, 0.98 at 0.1, and the floor of
    // 0.3 at the very ends, so the section doesn't shrink to a point.
    return std::max(0.3f, std::sqrt(1 - std::pow(std::abs(2 * along - 1), 14.0f)));
}

} // namespace corvane::ui::trim
