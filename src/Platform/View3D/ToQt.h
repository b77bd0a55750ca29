// The engine's vectors as Qt's.
#pragma once

#include "Engine/Scene3D/Vector3.h"

#include <QVector3D>

namespace corvane::platform {

inline QVector3D ToQt(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

} // namespace corvane::platform
