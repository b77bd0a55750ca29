// The two small value types of flat widgets: a point and a colour.
#pragma once

namespace corvane {

struct Vector2 {
    float x = 0;
    float y = 0;

    // Compares the floats exactly, with no tolerance.
    bool operator==(const Vector2&) const = default;
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
};

/// Components run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes components from 0 to 255 and makes an opaque colour: Rgb(255, 51, 0) gives 1, 0.2, 0
    // and an alpha of 1.
    static constexpr Color Rgb(int red, int green, int blue) {
        return {float(red) / 255, float(green) / 255, float(blue) / 255, 1};
    }

    bool operator==(const Color&) const = default;
    // Alpha is added too and nothing is clamped, so two opaque colours sum to an alpha of 2. A
    // blend such as a + (b - a) * t stays in range for t from 0 to 1.
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace corvane
