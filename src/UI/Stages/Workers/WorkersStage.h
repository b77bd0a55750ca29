// The team, the candidates and the HR department.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class WorkersStage : public FramedStage {};

} // namespace corvane::ui
