/*
 * Builds the buttons and the speaker of the phone, one mesh for each design level. The functions
 * at the end choose sizes, corners and material slots by level, and the helpers before them turn
 * these into slabs: pads for the front, keys for the sides. Slabs are centred on the surface they
 * belong to, so half of each is buried and the doubled heights give the visible rise.
 */
#include "UI/Stages/Workshop/Models/Phone/PhoneMeshes.h"

#include "Engine/Scene3D/Solids.h"

namespace corvane::ui::PhoneMeshes {

namespace {

using namespace PhoneSlot;

// More than half the size of any piece here, so it asks for fully rounded ends. It stays so after
// `Rimmed` takes off the rim.
constexpr float Round = 1;

/// A piece on the front that stands `rise` above the glass.
Mesh Pad(float width, float height, float corner, float rise, int slot) {
    return RoundedSlab({{width, height, 2 * (GlassHeight + rise)}, corner, 0.003f}).InSlot(slot);
}

/// A pad in a bright rim.
Mesh Rimmed(float width, float height, float corner, int slot) {
    constexpr float Rim = 0.006f;
    // The inner pad rises 0.0015 above the rim, or the rim's slab would hide it. Reducing the
    // corner by `Rim` keeps the bright band even around the bends.
    return Pad(width, height, corner, 0.003f, Chrome) +
           Pad(width - 2 * Rim, height - 2 * Rim, corner - Rim, 0.0045f, slot);
}

/// `count` copies, centred, `step` apart.
Mesh Row(const Mesh& piece, int count, Vector3 step) {
    // Three copies 0.135 apart stand at -0.135, 0 and 0.135; two stand half a step to each side. A
    // count of 0 gives an empty mesh.
    Mesh row;
    for (int index = 0; index < count; ++index)
        row += piece.Moved(step * (float(index) - float(count - 1) / 2));
    return row;
}

/// A key on the side at +x.
Mesh Key(float length, float corner, int slot, float rise = 0.013f) {
    // The turn brings the slab's height onto x, so the key stands out by `rise` and is 0.028 wide
    // across the phone's thickness.
    return RoundedSlab({{0.028f, length, 2 * rise}, corner, 0.005f}).Rotated(90, AxisY).InSlot(slot);
}

Mesh Keys(float length, float corner, int slot, int count) {
    // The step includes the key's length, which leaves a gap of 0.03 whatever the length.
    return Row(Key(length, corner, slot), count, {0, length + 0.03f, 0});
}

// The ribs rise 0.005 above the key, and their number follows its length: 0.17 / 0.024 cuts down
// to 7, less 1 gives 6 ribs, which keeps them off the rounded ends.
Mesh RidgedKey(float length, int slot) {
    return Key(length, Round, slot) +
           Row(Key(0.01f, 0, slot, 0.018f), int(length / 0.024f) - 1, {0, 0.024f, 0});
}

} // namespace

Mesh CenterButton(int level) {
    switch (level) {
    case 0:
        return Rimmed(0.15f, 0.068f, 0.012f, Black);
    case 1:
        return Row(Rimmed(0.11f, 0.056f, 0.014f, Black), 3, {0.135f, 0, 0});
    case 2:
        return Rimmed(0.076f, 0.076f, 0.02f, Black);
    case 3:
        return Rimmed(0.19f, 0.06f, Round, Case);
    case 4:
        // The mark needs a rise above the button's 0.0045 to be seen.
        return Rimmed(0.08f, 0.08f, Round, Black) + Pad(0.026f, 0.026f, 0.007f, 0.006f, Chrome);
    case 5:
        return Rimmed(0.15f, 0.052f, Round, Black) +
               Row(Pad(0.04f, 0.012f, Round, 0.002f, Chrome), 2, {0.36f, 0, 0});
    case 6:
        return Rimmed(0.08f, 0.08f, Round, Case);
    case 7:
        return Row(Pad(0.024f, 0.024f, Round, 0.002f, Flash), 3, {0.13f, 0, 0});
    // Level 8, the last of `CenterButtons`, and any level without a case. A new level needs its
    // own case and a higher count.
    default:
        return Pad(0.25f, 0.013f, Round, 0.002f, Flash).Moved({0, -0.012f, 0});
    }
}

Mesh Speaker(int level) {
    switch (level) {
    case 0:
        return Rimmed(0.1f, 0.03f, 0.008f, Grille);
    case 1:
        return Row(Rimmed(0.024f, 0.024f, Round, Black), 5, {0.032f, 0, 0});
    case 2:
        return Rimmed(0.18f, 0.028f, Round, Grille);
    case 3:
        return Row(Rimmed(0.1f, 0.024f, Round, Grille), 2, {0.13f, 0, 0});
    case 4:
        return Rimmed(0.3f, 0.022f, Round, Grille);
    default:
        return Pad(0.16f, 0.009f, Round, 0.002f, Grille).Moved({0, 0.008f, 0});
    }
}

Mesh LockButton(int level) {
    switch (level) {
    case 0:
        return Key(0.08f, 0, Black, 0.016f);
    case 1:
        return Key(0.13f, Round, Frame);
    case 2:
        return RidgedKey(0.17f, Frame);
    case 3:
        return Key(0.24f, Round, Chrome);
    default:
        // The second key sits far down the same side, its centre 0.55 below the first.
        return Key(0.2f, Round, Frame) + Key(0.12f, Round, Chrome).Moved({0, -0.55f, 0});
    }
}

Mesh VolumeButton(int level) {
    // Keys are built for the +x side. Mirroring x leaves their heights alone, so the extra key of
    // the last level stays above the pair.
    const auto onLeftSide = [](const Mesh& keys) { return keys.Scaled({-1, 1, 1}); };
    switch (level) {
    case 0:
        return onLeftSide(Keys(0.06f, 0, Black, 2));
    case 1:
        return onLeftSide(Key(0.26f, 0, Frame));
    case 2:
        return onLeftSide(Keys(0.032f, Round, Chrome, 2));
    case 3:
        return onLeftSide(Keys(0.13f, Round, Frame, 2));
    case 4:
        return onLeftSide(RidgedKey(0.3f, Chrome));
    default:
        return onLeftSide(Keys(0.13f, Round, Chrome, 2) + Key(0.06f, Round, Chrome).Moved({0, 0.24f, 0}));
    }
}

} // namespace corvane::ui::PhoneMeshes
