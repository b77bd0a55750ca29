// The devices that the company has released.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class DevicesStage : public FramedStage {};

} // namespace corvane::ui
