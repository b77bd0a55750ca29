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
    /// The hub calls it each time it is shown.
    virtual void Close() { Activity(false); }

    /// The hub's popup, which all workshops share.
    Warning& warningTeamBusy;
};

} // namespace corvane::ui
