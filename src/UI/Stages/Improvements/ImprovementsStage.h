// The hub in which research points open better parts.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class ImprovementsStage : public FramedStage {};

} // namespace corvane::ui
