// The builders that all models are made of. Each solid is closed, centred on the origin and faces +z.
#pragma once

#include "Engine/Scene3D/Curves.h"
#include "Engine/Scene3D/Mesh.h"

namespace corvane {

struct Slab {
    Vector3 size;
    /// The radius of the four corners seen from the front; half the width makes a pill or a disc.
    float corner = 0;
    /// The radius of the edges between the faces and the side; half the depth makes the side fully round.
    float bevel = 0;
    /// The bevels belong to the side.
    int sideSlot = 0;
    int backSlot = 0;
    int frontSlot = 0;
};

/// A picture covers it as seen from the front.
Mesh RoundedSlab(const Slab& slab);
Mesh Cylinder(float radius, float depth, float bevel = 0);
Mesh Sphere(float radius);
/// A washer with bevelled edges.
Mesh Ring(float outerRadius, float innerRadius, float depth, float bevel);

/// Turns a profile of (radius, z) points about the z axis. List it from the back to the front with the solid
/// on its left; it is closed if both ends lie on the axis or meet. A turn of over 50 degrees is a sharp edge.
Mesh Lathe(const std::vector<Vector2>& profile, int segments = 32);

struct SweepOptions {
    /// Where the section's y axis points at the start. It must not lie along the path.
    Vector3 up = AxisZ;
    /// Joins the last point to the first, where otherwise both ends get a cap.
    bool loop = false;
    /// The section's scale from the start (0) to the end (1).
    std::function<float(float)> taper;
};

/// Carries a section along a path without twisting it.
Mesh Sweep(const Outline& section, const Path& path, const SweepOptions& options = {});
Mesh Tube(const Path& path, float radius);
/// A smooth skin over rings of equally many points, each anticlockwise seen from the next.
Mesh Loft(const std::vector<Path>& rings, bool loop = false);

/// A camera lens standing on z = 0: a barrel, and in it glass for `Finish::Lens`.
Mesh Lens(float radius, float height, int barrelSlot, int glassSlot);

/// One flat face for a picture, a print or a screen.
Mesh Plate(const Outline& outline);
Mesh Quad(float width, float height);

} // namespace corvane
