// The hub of campaigns, advertising and market analysis.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class MarketingStage : public FramedStage {};

} // namespace corvane::ui
