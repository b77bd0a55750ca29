// The workshop's hub: the family chooser, and a container for each family and for the own system.
#pragma once

#include "UI/Stages/Workshop/CheckValueComparisonForArrows.h"
#include "UI/Stages/Workshop/WorkshopBranch.h"
#include "UI/Stages/Workshop/WorkshopContainer.h"

#include <cstdint>

namespace corvane::ui {

class WorkshopHeadphones;
class WorkshopLaptop;
class WorkshopOS;
class WorkshopSmartphone;
class WorkshopSmartWatch;
class WorkshopTelevision;
class WorkshopVR;

class WorkshopStage : public FramedStage {
    /// Declared first, because the members below register themselves in it.
    std::vector<WorkshopContainer*> containers_;

public:
    WorkshopStage();

    void Init() override;
    void HideBranch() { branch.Activity(false); }
    void CheckCurrentValue(std::int64_t moneyCurrent, float enhanceCurrent);
    /// Replaces the arrow under `parent`: up for a `number` of 1, down for -1, none for 0 or with no release.
    void CheckValueComparison(int number, Node& parent, int countDevice);

    Text& textMoneyPoints = Add<Text>("money");
    Text& textEnhancePoints = Add<Text>("research");
    Warning& warningTeamBusy = Add<Warning>("teamBusy");
    WorkshopBranch& branch = Add<WorkshopBranch>("branch");
    WorkshopSmartphone& smartphone;
    WorkshopOS& os;
    WorkshopHeadphones& headphones;
    WorkshopSmartWatch& smartWatch;
    WorkshopTelevision& television;
    WorkshopLaptop& laptop;
    WorkshopVR& vr;
    CheckValueComparisonForArrows comparisonArrows{*this};

    /// Raised in this order each time the hub is shown.
    Event<> OnEnabledWorkshopEvent;
    Event<> OnEnabledWorkshopOSEvent;

protected:
    void OnEnable() override;

private:
    template <class Container, class... Args>
    Container& Register(std::string key, Args&... args);
    void ShowBranchIfAllClosed();

    std::vector<Ref<Node>> prefabs_;
};

} // namespace corvane::ui
