// The creation screen of headphones, whose markup and batch start afresh on every change of page.
#pragma once

#include "UI/Stages/Workshop/Families/FamilyCreation.h"

namespace corvane::ui {

class HeadphonesCreation : public FamilyCreation<logic::HeadphonesFamily> {
public:
    HeadphonesCreation() { backOnLastPage_ = false; }

    void SetupButtons() override {
        FamilyCreation::SetupButtons();
        production.ResetSliders();
    }
};

} // namespace corvane::ui
