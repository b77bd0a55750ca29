// The flat outlines and the paths in space that solids are built along.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Scene3D/Vector3.h"

#include <vector>

namespace corvane {

/// A closed convex shape around the origin, listed anticlockwise.
using Outline = std::vector<Vector2>;
using Path = std::vector<Vector3>;

/// The point at an angle on the unit circle: 0 is +x and 90 is +y.
Vector2 OnCircle(float degrees);

Outline Circle(float radius, int segments = 16);
/// It has `4 * (segments + 1)` points whatever the radius, which is cut to what fits.
Outline RoundedRectangle(float width, float height, float radius, int segments = 6);

/// Part of an ellipse in the plane z = 0.
Path Arc(Vector2 radii, float fromDegrees, float toDegrees, int segments = 24);
/// A smooth curve through all the points.
Path Spline(const Path& points, int segmentsPerSpan = 8);
/// An outline as a path in the plane z = 0.
Path ToPath(const Outline& outline);

} // namespace corvane
