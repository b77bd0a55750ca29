// Points and directions in space: x to the right, y up, z toward the viewer.
#pragma once

#include <glm/vec3.hpp>

namespace corvane {

using Vector3 = glm::vec3;

inline const Vector3 AxisX{1, 0, 0};
inline const Vector3 AxisY{0, 1, 0};
inline const Vector3 AxisZ{0, 0, 1};

} // namespace corvane
