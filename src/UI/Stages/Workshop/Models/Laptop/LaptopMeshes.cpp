/*
 * Builds the two halves of a laptop, base and lid, from a table of body styles. Both halves are
 * modelled with their working surface at z = 0 and their thickness below it, so the keyboard, pad,
 * bezel and screen are layers at small positive heights. Base then lays its half flat, while Lid
 * leaves its own upright, rising from y = 0. The style supplies sizes, slots and functions for the
 * extra details.
 */
#include "UI/Stages/Workshop/Models/Laptop/LaptopMeshes.h"

#include "Engine/Scene3D/Solids.h"
#include "UI/Stages/Workshop/Models/Trim.h"

#include <cmath>

namespace corvane::ui::laptop {

using namespace trim;

namespace {

/// The keyboard's grid, which models/keys.svg letters.
constexpr float KeyColumns = 15;
constexpr float KeyRows = 5;
constexpr float KeyboardY = 0.2f;

/// The widths of a row's keys: those on the left, a number of plain ones, and those on the right.
std::vector<float> KeyRow(std::vector<float> widths, int plain, const std::vector<float>& right) {
    // A plain key is one column wide.
    widths.insert(widths.end(), std::size_t(plain), 1);
    widths.insert(widths.end(), right.begin(), right.end());
    return widths;
}

Mesh Keys(float pitch) {
    // Every row has to add up to KeyColumns, or its keys drift away from the printed letters: the
    // last one is 1.25 + 1 + 1 + 1.25 + 5.5 + 5 = 15.
    const std::vector<float> rows[] = {KeyRow({}, 13, {2}), KeyRow({1.5f}, 12, {1.5f}),
                                       KeyRow({1.75f}, 11, {2.25f}), KeyRow({2.25f}, 10, {2.75f}),
                                       KeyRow({1.25f, 1, 1, 1.25f, 5.5f}, 5, {})};
    Mesh keys;
    // Rows are centred on 0 and run from 2 at the back down to -2.
    float y = (KeyRows - 1) / 2;
    for (const auto& row : rows) {
        float x = -KeyColumns / 2;
        for (const float width : row) {
            // A key gives up 0.17 of a column in both directions, which leaves equal gaps whatever
            // its width.
            const Vector3 size{(width - 0.17f) * pitch, 0.83f * pitch, 0.012f};
            keys += Block(size, 0.014f, Rubber, {(x + width / 2) * pitch, y * pitch, 0.008f});
            x += width;
        }
        --y;
    }
    return keys;
}

Mesh Inlay(Vector2 size, float corner, int slot, Vector3 place) {
    // The plate is flat, so overlapping inlays need different heights; in one plane they would
    // flicker.
    return Plate(RoundedRectangle(size.x, size.y, corner)).Moved(place).InSlot(slot);
}

Mesh Keyboard(const Body& body) {
    const float pitch = body.keyboard / KeyColumns;
    const Vector2 size{body.keyboard, KeyRows * pitch};
    // The layers go up from the well at 0.002, over keys whose tops reach 0.014, to the lettering
    // at 0.016. Thicker keys would cover the letters.
    const Mesh keyboard = Inlay(size + Vector2{0.02f, 0.02f}, 0.025f, body.keyWell, {0, 0, 0.002f}) +
                          Keys(pitch) + Inlay(size, 0, Lettering, {0, 0, 0.016f});
    return keyboard.Moved({0, KeyboardY, 0});
}

Mesh TouchPad(const Body& body) {
    // A wider pad is also deeper: 0.53 gives a depth of about 0.37.
    const Vector2 size{body.pad, 0.28f + body.pad * 0.17f};
    return Inlay(size + Vector2{0.014f, 0.014f}, 0.035f, Graphite, {0, -0.385f, 0.0015f}) +
           Inlay(size, 0.03f, Painted, {0, -0.385f, 0.003f});
}

/// Sockets on both sides.
Mesh Ports(int count, Vector2 size, float z) {
    // The quarter turn about y swaps x and z, so size.y becomes the port's height and size.x its
    // length along the edge. It ends up 0.002 proud of the side.
    const Mesh port = Block({size.y, size.x, 0.02f}, size.y / 3, Gloss).Rotated(90, AxisY);
    return Row(port, count, AxisY * (size.x + 0.05f)).Moved({Width / 2 - 0.008f, 0.22f, z}).Paired();
}

Mesh Hinge(float length, float radius, int slot, float x) {
    return Disc(radius, length, slot).Rotated(90, AxisY).Moved({x, Depth / 2 - 0.045f, 0.012f});
}

Mesh ClassicDetails() {
    // Each button is 0.26 wide and centred at 0.135, so the mirrored pair leaves a gap of 0.01.
    const Mesh padButtons =
        Block({0.26f, 0.07f, 0.012f}, 0.015f, Graphite, {0.135f, -0.595f, 0.003f}).Paired();
    return Hinge(0.26f, 0.042f, Steel, 0.66f).Paired() + Ports(3, {0.1f, 0.04f}, -0.05f) + padButtons +
           Inlay({1.2f, 0.04f}, 0.02f, Grille, {0, 0.545f, 0.002f}) +
           Disc(0.026f, 0.012f, Chrome, {0.8f, 0.545f, 0.003f});
}

Mesh UltrabookDetails() {
    return Hinge(1.5f, 0.024f, Gloss, 0) + Ports(2, {0.06f, 0.018f}, -0.022f) +
           Inlay({0.09f, 0.54f}, 0.02f, Grille, {0.9f, KeyboardY, 0.002f}).Paired();
}

Mesh GamingDetails() {
    const Mesh exhaust = Block({1.84f, 0.24f, 0.13f}, 0.05f, Gloss, {0, Depth / 2 + 0.06f, -0.06f});
    // The fins end 0.01 behind the exhaust block, which reaches 0.18 past the rear edge. Otherwise
    // they would be buried in it.
    const Mesh fins = Row(Block({0.018f, 0.05f, 0.09f}, 0, Copper), 9, AxisX * 0.055f)
                          .Moved({0.6f, Depth / 2 + 0.165f, -0.06f});
    const Mesh vents = Row(Block({0.03f, 0.02f, 0.07f}, 0, Gloss), 7, AxisY * 0.045f)
                           .Moved({Width / 2 - 0.012f, -0.25f, -0.065f});
    // The bar is larger than the base by 0.004 on each side, so only a thin glowing edge shows.
    const Mesh lightBar = Block({Width + 0.008f, Depth + 0.008f, 0.014f}, 0.035f, Backlight, {0, 0, -0.108f});
    const Mesh slashes = Row(Block({0.018f, 0.08f, 0.006f}, 0, Gloss).Rotated(-35, AxisZ), 22, AxisX * 0.05f);
    return exhaust + (fins + vents + Hinge(0.3f, 0.05f, Gloss, 0.72f)).Paired() + lightBar +
           slashes.Moved({0, 0.555f, 0.001f}) + Ports(3, {0.09f, 0.035f}, -0.06f);
}

Mesh ClassicLid() {
    return Block({1.8f, 0.02f, 0.01f}, 0.01f, Steel, {0, 1.1f, -0.055f});
}

Mesh GamingLid() {
    const Mesh streak = Block({0.62f, 0.022f, 0.012f}, 0.01f, Backlight).Rotated(38, AxisZ);
    return Row(streak, 2, AxisY * 0.14f).Moved({0.6f, 0.78f, -0.05f}).Paired();
}

// A style without lid decoration gives a function that returns an empty mesh, because Lid calls it
// unconditionally.
constexpr Body AllBodies[] = {
    {Finish::Plastic, "models/desktop-classic.svg", 0.105f, 0.055f, 0.07f, 1.74f, 0.53f, Gloss, Rubber,
     ClassicDetails, ClassicLid},
    {Finish::Metal, "models/desktop-ultrabook.svg", 0.045f, 0.022f, 0.1f, 1.62f, 0.84f, Gloss, Gloss,
     UltrabookDetails, [] { return Mesh(); }},
    {Finish::Glass, "models/desktop-gaming.svg", 0.14f, 0.05f, 0.03f, 1.78f, 0.62f, Backlight, Gloss,
     GamingDetails, GamingLid},
};

Mesh Shell(Vector3 size, float corner) {
    // The shell is lowered by half its thickness to bring its top to z = 0. The edge rounding
    // follows the thickness up to 0.022: a slab of 0.045 gets 0.018.
    return RoundedSlab({size, corner, std::min(size.z * 0.4f, 0.022f)}).Moved({0, 0, -size.z / 2});
}

} // namespace

std::span<const Body> Bodies() {
    return AllBodies;
}

Mesh Base(const Body& body) {
    // Two feet one unit apart, mirrored, make four. They are centred on the underside, so half of
    // each sticks out.
    const Mesh feet = Row(Disc(0.05f, 0.03f, Rubber, {0.8f, 0, -body.baseThickness}), 2, AxisY).Paired();
    const Mesh base = Shell({Width, Depth, body.baseThickness}, body.corner) + Keyboard(body) +
                      TouchPad(body) + feet + body.baseDetails();
    // The turn makes z point up and sends the rear edge, at +y, to -z.
    return base.Rotated(-90, AxisX);
}

Mesh Lid(const Body& body, float frame) {
    // `frame` runs from 0 for the slimmest border to 1 for the widest; values beyond that
    // extrapolate. At 0.5 the side is 0.1025, the chin 0.115 and the brow 0.0975.
    const float side = std::lerp(0.035f, 0.17f, frame);
    const float chin = std::lerp(0.06f, 0.17f, frame);
    const float brow = std::lerp(0.045f, 0.15f, frame);
    // The screen takes what the borders leave. As chin and brow differ, it is placed from the chin
    // upwards and not at the lid's middle.
    const Vector2 screen{Width - 2 * side, LidHeight - chin - brow};
    const Vector3 middle{0, LidHeight / 2, 0};
    return Shell({Width, LidHeight, body.lidThickness}, body.corner).Moved(middle) + body.lidDetails() +
           Inlay({Width - 0.036f, LidHeight - 0.036f}, body.corner - 0.015f, body.bezel,
                 middle + AxisZ * 0.002f) +
           Inlay(screen, body.corner * 0.5f * (1 - frame), Display, {0, chin + screen.y / 2, 0.004f}) +
           Lens(0.009f + 0.011f * frame, 0.006f, Graphite, Optics)
               .Moved({0, LidHeight - 0.009f - brow / 2, 0});
}

} // namespace corvane::ui::laptop
