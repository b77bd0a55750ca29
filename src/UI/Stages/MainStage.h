// The main menu.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

// Handles none of its buttons itself: they are public, so that other code can attach to their
// clicks.
class MainStage : public Stage {
public:
    void Run() override { SetActive(true); }

    Button& play = Add<Button>("play");
    Button& settings = Add<Button>("settings");
    Button& shop = Add<Button>("shop");
    Button& quit = Add<Button>("quit");
};

} // namespace corvane::ui
