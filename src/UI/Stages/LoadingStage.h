// A curtain for a wait that is too long to leave the last screen standing.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class LoadingStage : public Stage {};

} // namespace corvane::ui
