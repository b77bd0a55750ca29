// The meshes of a phone. A small part stands on z = 0, or on x = 0 for a side button, and reaches a little
// in.
#pragma once

#include "UI/Stages/Workshop/Models/Phone/PhoneShape.h"

namespace corvane::ui::PhoneMeshes {

inline constexpr int CenterButtons = 9;
inline constexpr int Speakers = 6;
inline constexpr int LockButtons = 5;
inline constexpr int VolumeButtons = 6;
inline constexpr int PrimaryStyles = 6;
inline constexpr int PrimaryCounts = 6;
inline constexpr int FrontStyles = 2;
inline constexpr int FrontCounts = 4;
/// The styles from this one on stand on the pedestal.
inline constexpr int FirstRaisedStyle = 4;

/// How far the glass stands out of the body's front, and the pedestal out of its back.
inline constexpr float GlassHeight = 0.005f;
inline constexpr float PedestalHeight = 0.014f;
/// How far a stroke is from its end of the body.
inline constexpr float StrokeInset = 0.05f;

Mesh Body(const ShapedObject::Shapes& body);
Mesh Display(const ShapedObject::Shapes& display);
/// A band round the body near its top.
Mesh Stroke(const ShapedObject::Shapes& body);
/// Hangs from the body's top edge at y = 0, and faces the back.
Mesh Pedestal(const ShapedObject::Shapes& pedestal);

/// The soft shadow that a raised piece casts on the surface at z = 0.
Mesh ContactShadow(Vector2 size, float corner);

Mesh CenterButton(int level);
Mesh Speaker(int level);
Mesh LockButton(int level);
Mesh VolumeButton(int level);

/// What a primary camera holds. Each kit is one variant of each style.
struct PrimaryCameraKit {
    static constexpr int Variants = 4 * PrimaryCounts;

    int lenses = 1;
    bool flashlight = false;
    bool telephoto = false;

    static PrimaryCameraKit Of(int variant) {
        return {variant / 4 + 1, bool(variant & 1), bool(variant & 2)};
    }
    int Variant() const { return 4 * (lenses - 1) + flashlight + 2 * telephoto; }
};

/// Faces the back.
Mesh PrimaryCamera(int style, PrimaryCameraKit kit);
Mesh FrontCamera(int style, int lenses);

} // namespace corvane::ui::PhoneMeshes
