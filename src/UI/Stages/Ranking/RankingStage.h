// The leaderboard.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class RankingStage : public FramedStage {};

} // namespace corvane::ui
