// The measures of a phone's body and screen for any blend weights. Front +z, top +y, lock button +x.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

/// The body's blend shapes. The strokes have the first four.
namespace BodyShape {
enum : int { Corner, Rounded, Thickness, Width, Height };
}

/// The display's own blend shapes, and those with which it follows the body.
namespace DisplayShape {
enum : int {
    Corner,
    Rounded,
    BasicWidth,
    BasicHeight,
    AddedWidth,
    AddedHeight,
    PhoneCorner,
    PhoneRounded,
    PhoneWidth,
    PhoneHeight
};
}

namespace PedestalShape {
enum : int { Corner, Width };
}

/// The material slots of all parts. The display has its screen in place of the frame.
namespace PhoneSlot {
enum : int { Case, Frame, Black, Optics, Flash, Grille, Chrome, Shade, Screen = Frame };
}

/// How far the body's surfaces, and the parts on them, move for each unit of weight.
inline constexpr float MovementFactorX = 0.0005f;
inline constexpr float MovementFactorYTop = 0.0017f;
inline constexpr float MovementFactorYBottom = 0.0011f;
inline constexpr float MovementFactorZ = 0.0003f;

/// Each field is a shape's weight as a fraction.
struct PhoneShape {
    float corner = 0;
    float rounded = 0;
    float thickness = 0;
    float width = 0;
    float height = 0;

    static PhoneShape OfBody(const ShapedObject::Shapes& body);
    static PhoneShape OfDisplay(const ShapedObject::Shapes& display);

    constexpr float HalfWidth() const { return 0.39f + 100 * MovementFactorX * width; }
    constexpr float Top() const { return 0.8f + 100 * MovementFactorYTop * height; }
    constexpr float Bottom() const { return -0.8f - 100 * MovementFactorYBottom * height; }
    float Middle() const { return (Top() + Bottom()) / 2; }
    constexpr float HalfDepth() const { return 0.035f + 100 * MovementFactorZ * thickness; }
    float CornerRadius() const { return 0.045f + 0.115f * corner; }
    float Bevel() const { return 0.012f + 0.022f * rounded; }

    /// The flat part of the front and of the back, inside the bevel.
    Vector2 FaceSize() const { return {2 * (HalfWidth() - Bevel()), Top() - Bottom() - 2 * Bevel()}; }
    float FaceCorner() const { return CornerRadius() - Bevel(); }
};

/// The glass of the screen with its black border. It is measured from the face's edges, so it always fits.
struct ScreenArea {
    explicit ScreenArea(const ShapedObject::Shapes& display);

    Vector2 size;
    float middle;
    float corner;
};

} // namespace corvane::ui
