// The hub in which money and research points open better parts: a menu of the families, and a branch for
// each.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/Stages/Improvements/FamilyImprovementsStage.h"
#include "UI/Stages/Improvements/SmartphoneImprovementsOSPage.h"
#include "UI/Widgets/BalanceTexts.h"

#include <array>

namespace corvane::ui {

/// It buys nothing itself, and always opens on the menu. Its header serves the menu and all the branches.
class ImprovementsStage : public FramedStage {
public:
    ImprovementsStage();

    bool StepBack() override;
    /// Shows the balances.
    void CheckCurrentValue(std::int64_t money, float research);

    BalanceTexts balances{*this};
    /// The menu: a button for each branch, named like it.
    Node& Branch = Add("menu");

    ImprovementBranch& Smartphone = AddHidden<ImprovementBranch>("smartphone");
    HeadphonesImprovementsStage& Headphones;
    SmartWatchImprovementsStage& SmartWatch;
    TelevisionImprovementsStage& Television;
    LaptopImprovementsStage& Laptop;
    VRImprovementsStage& VR;

    SmartphoneImprovementsPage& SmartphoneImprovementsLayout;
    SmartphoneImprovementsPage& SmartphoneImprovementsCameras;
    SmartphoneImprovementsPage& SmartphoneImprovementsDesign;
    SmartphoneImprovementsOSPage& SmartphoneImprovementsOS;
    SmartphoneImprovementsPage& SmartphoneImprovementsOthers;
    SmartphoneImprovementsPage& SmartphoneImprovementsPackage;
    SmartphoneImprovementsPage& SmartphoneImprovementsOSParameters;
    const std::array<SmartphoneImprovementsPage*, 7> stages{
        &SmartphoneImprovementsLayout,      &SmartphoneImprovementsCameras, &SmartphoneImprovementsDesign,
        &SmartphoneImprovementsOS,          &SmartphoneImprovementsOthers,  &SmartphoneImprovementsPackage,
        &SmartphoneImprovementsOSParameters};

    /// Raised each time the hub is shown, before its menu is filled in.
    Event<> OnEnabledImproveEvent;

protected:
    void OnEnable() override;

private:
    class Entry;

    SmartphoneImprovementsPage& AddPhonePage(std::string_view name, std::string_view caption,
                                             std::string_view icon);
    void AddEntry(ImprovementBranch& branch, std::string caption);
    /// Null shows the menu.
    void Show(const ImprovementBranch* branch);

    LocalizedText& title_ = Add<LocalizedText>("title");
    std::vector<Entry*> entries_;
};

} // namespace corvane::ui
