/*
 * Samples curves into lists of points. Outlines are closed and do not repeat their first point,
 * while arcs and splines include both ends, so 16 segments give 16 points on a circle but 17 on an
 * arc. Segment counts are used as divisors and must be at least 1.
 */
#include "Engine/Scene3D/Curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// A cubic that gives `from` at t = 0 and `to` at t = 1. Its slope at `from` is half of `to -
// before`, so neighbouring spans join without a kink.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

} // namespace

Vector2 OnCircle(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Outline Circle(float radius, int segments) {
    Outline outline;
    for (int step = 0; step < segments; ++step)
        outline.push_back(OnCircle(360.0f * float(step) / float(segments)) * radius);
    return outline;
}

Outline RoundedRectangle(float width, float height, float radius, int segments) {
    // For a 4 by 2 rectangle, a radius of 3 is cut to 1. At radius 0 the points of a corner
    // coincide, but their number stays the same.
    radius = std::max(0.0f, std::min({radius, width / 2, height / 2}));
    const float x = width / 2 - radius;
    const float y = height / 2 - radius;
    const Vector2 centres[] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    Outline outline(4 * std::size_t(segments + 1));
    for (int step = 0; step <= segments; ++step) {
        Vector2 spoke = OnCircle(90 * float(step) / float(segments)) * radius;
        // One point of the first quarter serves all four corners, turned by 90 degrees each time.
        // The centres are listed anticlockwise to match.
        for (int corner = 0; corner < 4; ++corner, spoke = {-spoke.y, spoke.x})
            outline[corner * (segments + 1) + step] = centres[corner] + spoke;
    }
    return outline;
}

Path Arc(Vector2 radii, float fromDegrees, float toDegrees, int segments) {
    Path path;
    for (int step = 0; step <= segments; ++step) {
        const Vector2 point = OnCircle(std::lerp(fromDegrees, toDegrees, float(step) / float(segments)));
        path.emplace_back(point.x * radii.x, point.y * radii.y, 0);
    }
    return path;
}

Path Spline(const Path& points, int segmentsPerSpan) {
    const int last = int(points.size()) - 1;
    // Clamping repeats the end points as the missing neighbours of the first and last span.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    Path path;
    // The final step lands on the last point with t = 0. Three points at 8 segments per span give
    // 17 points, and an empty path gives none.
    for (int step = 0; step <= last * segmentsPerSpan; ++step) {
        const int span = step / segmentsPerSpan;
        const float t = float(step % segmentsPerSpan) / float(segmentsPerSpan);
        path.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
    }
    return path;
}

Path ToPath(const Outline& outline) {
    Path path;
    for (const Vector2 point : outline)
        path.emplace_back(point.x, point.y, 0);
    return path;
}

} // namespace corvane
