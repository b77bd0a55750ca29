// The news and contract results of the past year.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class NotificationsStage : public FramedStage {};

} // namespace corvane::ui
