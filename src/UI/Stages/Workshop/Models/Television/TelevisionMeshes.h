// The body and the stands of a television, in the slots of Trim.h. Both shapes run from 0 to 1.
#pragma once

#include "Engine/Scene3D/Mesh.h"

namespace corvane::ui::television {

inline constexpr int StandCount = 3;
inline constexpr float StandHeight = 0.2f;

float Width(float diagonal);
float Height(float diagonal);
float Depth(float thickness);

/// Centred on the origin.
Mesh Body(float diagonal, float thickness);
/// It carries a body whose lower front edge lies on the x axis.
Mesh Stand(int index);

} // namespace corvane::ui::television
