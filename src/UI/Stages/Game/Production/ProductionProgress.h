// The bar that names the project in work and shows how far it has come. It is a button, too.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

/// Starts hidden. Whoever called `ShowUp` last names the project.
class ProductionProgress : public Button {
public:
    ProductionProgress();

    void ShowUp(const std::string& name);
    /// `fraction` runs from 0 to 1.
    void SetupProductPercent(float fraction);
    void HideDown();
    /// Calls the project "Contract:" in the selected language, and in any that is chosen later.
    void DoLocalizedText();

    Text& productName = Add<Text>("name");
    Bar& progress = Add<Bar>("bar");
    Text& percent = Add<Text>("percent");

private:
    void ScaleTo(float scale);
    Routine ScaleRoutine(float scale);

    RoutineHandle scaling_;
    bool namesContract_ = false;
};

} // namespace corvane::ui
