// The popups about debt, game over and taking a break. It is always shown and lets taps through.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class InfoStage : public Stage {
public:
    void Init() override { SetActive(true); }
};

} // namespace corvane::ui
