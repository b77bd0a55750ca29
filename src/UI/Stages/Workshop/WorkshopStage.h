// The hub from which a new device is designed.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class WorkshopStage : public FramedStage {};

} // namespace corvane::ui
