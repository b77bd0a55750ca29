/*
 * Builds the pages of a family's creation screen from its sections, with production as the last,
 * and records the rows' controls by name for `Control` to find. It also runs the info and the
 * discard warning, either of which hides the model.
 */
#include "UI/Stages/Workshop/Families/FamilyPages.h"

#include "UI/Stages/Workshop/Families/FamilySections.h"

#include <stdexcept>

namespace corvane::ui {

void Readout::Show(std::string text, float fill) {
    value.Set(std::move(text));
    bar.SetNormalizedValue(fill);
}

// `AddPages` runs while `production` is being initialised, so the members it fills, such as
// `controls_`, must be declared before that one.
FamilyPages::FamilyPages(data::Family family, data::ParameterList parameters)
    : production(AddPages(family, parameters)) {
    backOnLastPage_ = true;
    infoButton.Clicked += [this] { ShowInfo(); };
    info.Add<Button>("close").Clicked += [this] { HideInfo(); };
    warning.AddCloseButton();
    // `discard_` is read at the click, so it is the action last given to `AskToDiscard`.
    warning.AddCloseButton("confirm").Clicked += [this] { discard_(); };
}

ProductionPage& FamilyPages::AddPages(data::Family family, data::ParameterList parameters) {
    const std::vector<SectionInfo> sections = SectionsOf(family);
    // Sections can share a page. The first one creates it from the whole list, and the later ones
    // find it there.
    for (const SectionInfo& section : sections)
        if (!Find(section.page))
            for (ParameterRow* row :
                 AddPage<ParameterPage>(std::string(section.page), section.page, sections, parameters).Rows())
                controls_[row->Name()] = &row->control;
    return AddPage<ProductionPage>("production");
}

DesignParameter& FamilyPages::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end())
        throw std::logic_error("missing control for " + std::string(name));
    return *found->second;
}

void FamilyPages::SetupButtons() {
    CreationStage::SetupButtons();
    RefreshModelVisibility();
}

void FamilyPages::AskToDiscard(std::function<void()> discard) {
    discard_ = std::move(discard);
    warning.Activity(true);
}

void FamilyPages::RefreshModelVisibility() {
    const bool visible = submenu.Current() == 0 && !info.ActiveSelf() && !warning.ActiveSelf();
    modelAreal.SetActive(visible);
    arrow.SetActive(visible);
}

} // namespace corvane::ui
