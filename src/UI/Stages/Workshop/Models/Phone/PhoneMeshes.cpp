/*
 * Builds the large meshes of the phone, namely the body, the display, the strokes and the
 * pedestal, and the contact shadow that raised parts share. The first four take blend shape
 * weights, turn them into measures through `PhoneShape` and build the mesh from those, so parts
 * given the same weights fit each other. Thin layers are kept 0.0005 or so apart in depth, because
 * surfaces at the same depth would flicker.
 */
#include "UI/Stages/Workshop/Models/Phone/PhoneMeshes.h"

#include "Engine/Numbers.h"
#include "Engine/Scene3D/Solids.h"

#include <cmath>

namespace corvane::ui::PhoneMeshes {

namespace {

using namespace PhoneSlot;

/// The charging socket between two rows of speaker holes, on a bottom edge at y = 0.
Mesh Sockets() {
    Mesh holes;
    for (int hole = 0; hole < 4; ++hole)
        holes += Plate(Circle(0.006f, 10)).Moved({0.11f + 0.027f * float(hole), 0, 0});
    const Mesh sockets = Plate(RoundedRectangle(0.1f, 0.022f, 0.011f)) + holes.Paired();
    return sockets.Moved({0, 0, 0.0005f}).Rotated(90, AxisX).InSlot(Black);
}

// The corner shrinks with the inset so that the edges of nested panes run parallel, but it never
// falls below 0.002.
Mesh Pane(const ScreenArea& area, float inset, float z) {
    const Outline outline = RoundedRectangle(area.size.x - 2 * inset, area.size.y - 2 * inset,
                                             std::max(area.corner - inset, 0.002f), 12);
    return Plate(outline).Moved({0, area.middle, z});
}

/// The body's cross-section at a distance from its top, a hair's breadth outside it.
Path Section(const PhoneShape& body, float fromTop) {
    constexpr float Proud = 0.0015f;
    // How far the section reaches into the corner's arc; 0 below the arc, where the sides are
    // straight.
    const float intoCorner = std::max(body.CornerRadius() - fromTop, 0.0f);
    Path section;
    for (const Vector2 point : RoundedRectangle(2 * (body.HalfWidth() + Proud),
                                                2 * (body.HalfDepth() + Proud), body.Bevel() + Proud)) {
        const float radius = std::abs(point.x) - (body.HalfWidth() - body.CornerRadius());
        // The width that the arc takes away at this height. With a corner of 0.1 and 0.041 from
        // the top, a point at radius 0.1 moves in by 0.1 - sqrt(0.01 - 0.059 * 0.059) = 0.019. The
        // root needs `radius` to be no less than `intoCorner`.
        const float lost = radius - std::sqrt(radius * radius - intoCorner * intoCorner);
        section.emplace_back(point.x - std::copysign(lost, point.x), StrokeInset - fromTop, point.y);
    }
    return section;
}

} // namespace

Mesh Body(const ShapedObject::Shapes& shapes) {
    const PhoneShape body = PhoneShape::OfBody(shapes);
    const Vector3 size(2 * body.HalfWidth(), body.Top() - body.Bottom(), 2 * body.HalfDepth());
    return RoundedSlab({size, body.CornerRadius(), body.Bevel(), Frame}).Moved({0, body.Middle(), 0}) +
           Sockets().Moved({0, body.Bottom(), 0});
}

Mesh Display(const ShapedObject::Shapes& display) {
    const PhoneShape body = PhoneShape::OfDisplay(display);
    const ScreenArea area(display);
    // The glass ends at 0.004, the black pane lies at 0.0045 and the screen at 0.005, each just
    // above the one before. The screen's inset leaves a black border of 0.014.
    const Vector3 size(body.FaceSize().x, body.FaceSize().y, 2 * GlassHeight - 0.002f);
    const float edge = Lerp(0.0015f, 0.003f, display[DisplayShape::Rounded]);
    return RoundedSlab({size, body.FaceCorner(), edge}).Moved({0, body.Middle(), 0}) +
           Pane(area, 0, GlassHeight - 0.0005f).InSlot(Black) +
           Pane(area, 0.014f, GlassHeight).InSlot(Screen);
}

Mesh Stroke(const ShapedObject::Shapes& shapes) {
    constexpr float HalfBreadth = 0.009f;
    const PhoneShape body = PhoneShape::OfBody(shapes);
    // The band reaches from 0.041 to 0.059 below the top, and y = 0 is its middle.
    return Loft({Section(body, StrokeInset - HalfBreadth), Section(body, StrokeInset + HalfBreadth)});
}

Mesh Pedestal(const ShapedObject::Shapes& pedestal) {
    const PhoneShape body{.corner = pedestal[PedestalShape::Corner], .width = pedestal[PedestalShape::Width]};
    const Vector3 size(2 * (body.HalfWidth() - 0.038f), 0.41f, 2 * PedestalHeight);
    const float corner = Lerp(0.03f, 0.11f, body.corner);
    const Mesh slab = RoundedSlab({size, corner, 0.011f, Frame});
    // The shadow is 0.016 narrower than the slab, which its widest layer adds back, so nothing
    // sticks out at the sides.
    return (slab + ContactShadow({size.x - 0.016f, size.y}, corner))
        .Moved({0, -0.27f, 0})
        .Rotated(180, AxisY);
}

Mesh ContactShadow(Vector2 size, float corner) {
    // The edge is soft, so a small one needs few segments to look round.
    const int segments = std::min({corner, size.x / 2, size.y / 2}) > 0.06f ? 8 : 4;
    Mesh layers;
    // The layers overlap, so the shade is strongest near the piece and fades outwards. Each moves
    // down by more than its spread and therefore shows below the piece but not above: the widest
    // ends 0.0176 below the lower edge.
    for (const float spread : {0.002f, 0.005f, 0.008f})
        layers += Plate(RoundedRectangle(size.x + 2 * spread, size.y + 2 * spread, corner + spread, segments))
                      .Moved({0, -1.2f * spread, 0.0005f});
    return layers.InSlot(Shade);
}

} // namespace corvane::ui::PhoneMeshes
