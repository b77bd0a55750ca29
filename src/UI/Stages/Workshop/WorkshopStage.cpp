/*
 * Holds the workshop containers and switches between them and the chooser. A branch button opens
 * its container, whose ShownChanged then hides the chooser until no container is active. The own
 * system's workshop is opened from the smartphone's creation pages instead. Showing the hub closes
 * every container and raises the two enabled events.
 */
#include "UI/Stages/Workshop/WorkshopStage.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"
#include "UI/Stages/Workshop/Families/DraftWorkshop.h"
#include "UI/Stages/Workshop/Families/PlainWorkshop.h"
#include "UI/Stages/Workshop/OS/WorkshopOS.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"

#include <algorithm>
#include <utility>

namespace corvane::ui {

namespace {

// CheckValueComparison finds an earlier arrow by these names, so the arrow it adds must carry one
// of them.
constexpr const char* IconUp = "IconUpPrefab(Clone)";
constexpr const char* IconDown = "IconDownPrefab(Clone)";

} // namespace

template <class Container, class... Args>
Container& WorkshopStage::Register(std::string key, Args&... args) {
    Container& container = AddHidden<Container>(std::move(key), warningTeamBusy, args...);
    container.ShownChanged.Add(*this, &WorkshopStage::ShowBranchIfAllClosed);
    containers_.push_back(&container);
    return container;
}

// Members are initialised in the order of their declaration, and os needs the creation pages of
// smartphone, so smartphone must stay declared ahead of it.
WorkshopStage::WorkshopStage()
    : smartphone(Register<WorkshopSmartphone>("smartphone")),
      os(Register<WorkshopOS>("os", smartphone.creation.propertiesOpParameters)),
      headphones(Register<WorkshopHeadphones>("headphones")),
      smartWatch(Register<WorkshopSmartWatch>("smartWatch")),
      television(Register<WorkshopTelevision>("television")), laptop(Register<WorkshopLaptop>("laptop")),
      vr(Register<WorkshopVR>("vr")) {
    warningTeamBusy.AddCloseButton();
    branch.smartphone.Clicked.Add(smartphone, &WorkshopSmartphone::OpenButton);
    branch.headphones.Clicked.Add(headphones, &WorkshopHeadphones::OpenButton);
    branch.smartWatch.Clicked.Add(smartWatch, &WorkshopSmartWatch::OpenButton);
    branch.television.Clicked.Add(television, &WorkshopTelevision::OpenButton);
    branch.laptop.Clicked.Add(laptop, &WorkshopLaptop::Open);
    branch.vr.Clicked.Add(vr, &WorkshopVR::Open);
    smartphone.creation.buttonOwnOS.Clicked.Add(os, &WorkshopOS::OpenButton);
}

void WorkshopStage::Init() {
    FramedStage::Init();
    for (WorkshopContainer* container : containers_)
        container->Init();
}

void WorkshopStage::OnEnable() {
    for (WorkshopContainer* container : containers_)
        container->Close();
    // HideBranch can hide the chooser while every container is closed, so it is shown outright.
    branch.Activity(true);
    OnEnabledWorkshopEvent();
    OnEnabledWorkshopOSEvent();
    // CheckValueComparison destroys arrows without taking them out of prefabs_, hence the test of
    // each reference. The exchange empties the list before the first Destroy.
    for (const Ref<Node>& icon : std::exchange(prefabs_, {}))
        if (icon)
            icon->Destroy();
}

void WorkshopStage::ShowBranchIfAllClosed() {
    branch.Activity(std::ranges::none_of(containers_, &Node::ActiveSelf));
}

void WorkshopStage::CheckCurrentValue(std::int64_t moneyCurrent, float enhanceCurrent) {
    textMoneyPoints.Set(Functions::CutIntValue(moneyCurrent));
    textEnhancePoints.Set(Functions::CutIntValue(ToInt(enhanceCurrent)));
}

void WorkshopStage::CheckValueComparison(int number, Node& parent, int countDevice) {
    for (Node* child : parent.Children())
        if (child->Name() == IconUp || child->Name() == IconDown)
            child->Destroy();
    // The old arrow goes even when no new one follows: -1 with a countDevice of 2 adds IconDown,
    // with 0 nothing.
    if (number != 0 && countDevice > 0)
        prefabs_.emplace_back(&parent.Add(number > 0 ? IconUp : IconDown));
}

} // namespace corvane::ui
