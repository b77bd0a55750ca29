// The work that other companies offer.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class ContractsStage : public FramedStage {};

} // namespace corvane::ui
