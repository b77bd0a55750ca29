// The hub that leads to the team, the offices, the finances, the contracts and the leaderboard.
#pragma once

#include "UI/StageBase.h"
#include "UI/Stages/Ranking/InternetChecker.h"

namespace corvane::ui {

class CompanyStage : public FramedStage {
public:
    CompanyStage() {
        for (const char* screen : {"workers", "office", "finances", "contracts"})
            menu.Add<Button>(screen);
        Add<InternetChecker>("connection", menu.Add<Button>("ranking"));
    }

    /// A button for each screen, named by its key.
    Node& menu = Add<Node>("menu");
};

} // namespace corvane::ui
