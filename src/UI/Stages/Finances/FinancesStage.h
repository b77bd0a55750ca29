// Bank loans and the company's shares.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class FinancesStage : public FramedStage {};

} // namespace corvane::ui
