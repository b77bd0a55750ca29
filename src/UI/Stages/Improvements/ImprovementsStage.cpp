#include "UI/Stages/Improvements/ImprovementsStage.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

/// A family's card on the menu, which says how far its research has come and what can be afforded.
class ImprovementsStage::Entry : public Button {
public:
    Entry(ImprovementBranch& target, std::string key) : branch(target) { caption.Localize(std::move(key)); }

    void Refresh() {
        progress_.Set(branch.Progress());
        percent_.Set(std::to_string(FloorToInt(progress_.Value() * 100)) + "%");
        affordable_.Show(branch.AffordableRows());
    }

    ImprovementBranch& branch;
    LocalizedText& caption = Add<LocalizedText>("caption");

private:
    Bar& progress_ = Add<Bar>("progress");
    Text& percent_ = Add<Text>("percent");
    AffordableCount& affordable_ = AddHidden<AffordableCount>("affordable");
};

ImprovementsStage::ImprovementsStage()
    : Headphones(AddHidden<HeadphonesImprovementsStage>("headphones")),
      SmartWatch(AddHidden<SmartWatchImprovementsStage>("smartwatch")),
      Television(AddHidden<TelevisionImprovementsStage>("television")),
      Laptop(AddHidden<LaptopImprovementsStage>("laptop")), VR(AddHidden<VRImprovementsStage>("vr")),
      SmartphoneImprovementsLayout(AddPhonePage("layout", "workshop_tab_layout", "smartphone")),
      SmartphoneImprovementsCameras(AddPhonePage("cameras", "workshop_tab_cameras", "photo_camera")),
      SmartphoneImprovementsDesign(AddPhonePage("design", "common_design", "palette")),
      SmartphoneImprovementsOS(
          Smartphone.AddPage<SmartphoneImprovementsOSPage>("os", "workshop_tab_system", "apps")),
      SmartphoneImprovementsOthers(AddPhonePage("others", "workshop_tab_parts", "memory")),
      SmartphoneImprovementsPackage(AddPhonePage("packaging", "phone_box", "inventory_2")),
      SmartphoneImprovementsOSParameters(AddPhonePage("ownOS", "part_own_os", "widgets")) {
    AddEntry(Smartphone, "workshop_smartphone");
    AddEntry(Headphones, "workshop_headphones");
    AddEntry(SmartWatch, "workshop_smart_watch");
    AddEntry(Television, "workshop_television");
    AddEntry(Laptop, "workshop_laptop");
    AddEntry(VR, "workshop_vr");
}

SmartphoneImprovementsPage& ImprovementsStage::AddPhonePage(std::string_view name, std::string_view caption,
                                                            std::string_view icon) {
    return Smartphone.AddPage<SmartphoneImprovementsPage>(name, caption, icon, name);
}

void ImprovementsStage::AddEntry(ImprovementBranch& branch, std::string caption) {
    Entry& entry = Branch.Add<Entry>(branch.Name(), branch, std::move(caption));
    entry.Clicked += [this, &branch] { Show(&branch); };
    entries_.push_back(&entry);
}

void ImprovementsStage::OnEnable() {
    OnEnabledImproveEvent();
    Show(nullptr);
}

bool ImprovementsStage::StepBack() {
    if (Branch.ActiveSelf())
        return false;
    Show(nullptr);
    return true;
}

void ImprovementsStage::Show(const ImprovementBranch* branch) {
    title_.Localize("game_improvements");
    for (Entry* entry : entries_) {
        entry->branch.Activity(&entry->branch == branch);
        entry->Refresh();
        if (&entry->branch == branch)
            title_.Localize(entry->caption.Key());
    }
    Branch.SetActive(!branch);
}

void ImprovementsStage::CheckCurrentValue(std::int64_t money, float research) {
    balances.Show(money, research);
}

} // namespace corvane::ui
