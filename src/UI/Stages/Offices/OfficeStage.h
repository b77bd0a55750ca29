// The offices that the company can move to.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class OfficeStage : public FramedStage {};

} // namespace corvane::ui
