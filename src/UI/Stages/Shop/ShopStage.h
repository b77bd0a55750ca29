// The rewards that cost nothing but a little time.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class ShopStage : public FramedStage {};

} // namespace corvane::ui
