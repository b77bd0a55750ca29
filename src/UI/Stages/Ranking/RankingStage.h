// The leaderboard's screen.
#pragma once

#include "UI/StageBase.h"
#include "UI/Stages/Ranking/LeaderboardView.h"
#include "UI/Stages/Ranking/OpenLink.h"

namespace corvane::ui {

// Joins the boards and the link buttons on one framed screen; neither of the two uses the other.
class RankingStage : public FramedStage {
public:
    LeaderboardView& view = Add<LeaderboardView>("view");
    OpenLink& links = Add<OpenLink>("links");
};

} // namespace corvane::ui
