// The base of the workshop of one device family, or of the own system. Its pages are its child stages.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class WorkshopContainer : public Stage {
public:
    explicit WorkshopContainer(Warning& teamBusy) : warningTeamBusy(teamBusy) {}

    /// Hides the container and initialises its pages in the order in which they were added.
    void Init() override;
    /// Hides the container and its pages. The hub calls it each time it is shown.
    void Close();

    /// The hub's popup, which all workshops share.
    Warning& warningTeamBusy;

protected:
    /// Null hides every page.
    void ShowOnly(const Node* page);
};

} // namespace corvane::ui
