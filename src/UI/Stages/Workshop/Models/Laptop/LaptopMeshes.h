// The bases and lids of the three laptop bodies, in the slots of Trim.h.
#pragma once

#include "Engine/Scene3D/Material.h"
#include "Engine/Scene3D/Mesh.h"

#include <span>

namespace corvane::ui::laptop {

inline constexpr float Width = 2;
inline constexpr float Depth = 1.34f;
inline constexpr float LidHeight = 1.3f;

struct Body {
    Finish finish;
    const char* wallpaper;
    float baseThickness;
    float lidThickness;
    float corner;
    /// The width of the keyboard and of the touch pad.
    float keyboard;
    float pad;
    int keyWell;
    int bezel;
    /// What only this body has: on the base as seen from above, and on the lid as seen from the front.
    Mesh (*baseDetails)();
    Mesh (*lidDetails)();
};

/// In the order of `LaptopBodyType`.
std::span<const Body> Bodies();

/// Its deck lies in y = 0.
Mesh Base(const Body& body);
/// It stands on its hinge with its front in z = 0. `frame` runs from 0, hardly any bezel, to 1.
Mesh Lid(const Body& body, float frame);

} // namespace corvane::ui::laptop
