// The emblem that covers the main menu for a moment, once per launch.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class LogoStage : public Stage {
public:
    void Init() override;
    void Run() override;

private:
    Routine ShowRoutine(float showingTime, float hidingTime);
};

} // namespace corvane::ui
