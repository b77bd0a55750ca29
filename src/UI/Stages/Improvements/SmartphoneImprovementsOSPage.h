// The page of the operating systems, which also says how many people use each.
#pragma once

#include "UI/Stages/Improvements/SmartphoneImprovementsPage.h"

namespace corvane::logic {
class CorvaneLogic;
}

namespace corvane::ui {

/// Draws a users figure for each system, once, when it is first shown.
class OSImprovementsUsersView : public Node {
public:
    void UpdateUsersTexts();

    /// In the order of `opSystemType`.
    std::vector<Text*> usersTexts;
    /// How far a figure may be from its system's technology points.
    float randomRange = 3;

protected:
    void Awake() override { UpdateUsersTexts(); }
};

class SmartphoneImprovementsOSPage : public SmartphoneImprovementsPage {
public:
    SmartphoneImprovementsOSPage();

    /// Opens the own system for free if the company has finished one, and otherwise closes it, even if
    /// bought.
    void CheckOwnOSUnlock(const logic::CorvaneLogic& logic, logic::Profile& profile);

    OSImprovementsUsersView& usersView;
};

} // namespace corvane::ui
