/*
 * Builds a page from a table of sections: the page takes those that carry its name, each section
 * makes a row for each parameter, and each row makes the control that fits its kind. No separate
 * lists are kept. `Sections`, `Rows` and `Controls` read the child nodes back in the order in
 * which they were added.
 */
#include "UI/Stages/Workshop/Pages/ParameterPage.h"

#include "UI/Widgets/SwitchParameters.h"
#include "UI/Widgets/TextParameter.h"
#include "UI/Widgets/ToggleParameter.h"

#include <stdexcept>

namespace corvane::ui {

namespace {

// The cast is unchecked, so every child of `parent` must be a `T`. That is why a section keeps its
// rows in a node of their own, apart from its caption and icon, and why a page may have no
// children but sections.
template <class T>
std::vector<T*> ChildrenAs(const Node& parent) {
    std::vector<T*> children;
    for (Node* child : parent.Children())
        children.push_back(static_cast<T*>(child));
    return children;
}

/// A row without options that is no parameter of the record is a check box.
data::ParameterKind KindOf(const ParameterInfo& info, data::ParameterList parameters) {
    // Options decide first, whatever kind the record gives the parameter.
    if (!info.options.empty())
        return data::ParameterKind::Choice;
    const data::Parameter* parameter = parameters.Find(info.name);
    return parameter ? parameter->kind : data::ParameterKind::Toggle;
}

} // namespace

ParameterRow::ParameterRow(const ParameterInfo& info, data::ParameterKind parameterKind)
    : caption(Add<LocalizedText>("caption", std::string(info.caption))),
      icon(Add<Text>("icon", std::string(info.icon))), control(AddControl(info, parameterKind)) {
    icon.SetColor(info.swatch);
}

// Called from the constructor's initialiser list, and it writes to `kind`. This works because
// `kind` is declared before `control` and so is already bound; the two must stay in that order.
DesignParameter& ParameterRow::AddControl(const ParameterInfo& info, data::ParameterKind parameterKind) {
    if (parameterKind == data::ParameterKind::List) {
        kind.Set("list");
        return Add<TextParameter>("control");
    }
    if (parameterKind == data::ParameterKind::Choice)
        return AddOptions(info);
    kind.Set(info.swatch ? "swatch" : "toggle");
    return Add<ToggleParameter>("control");
}

DesignParameter& ParameterRow::AddOptions(const ParameterInfo& info) {
    // A palette decides the look even when `openedInOrder` is set, but the type of the control
    // below still follows `openedInOrder`.
    kind.Set(!info.palette.empty() ? "palette" : info.openedInOrder ? "choice" : "options");
    SwitchParameters& group = info.openedInOrder ? Add<OpenedChoice>("control", info.options)
                                                 : Add<SwitchParameters>("control", info.options);
    // The first colour paints the first option and so on, so both lists must be in the same order.
    for (int index = 0; const Color& color : info.palette)
        group.Part(index++).caption.SetColor(color);
    return group;
}

ParameterSection::ParameterSection(const SectionInfo& info, data::ParameterList parameters)
    : caption(Add<LocalizedText>("caption", std::string(info.caption))),
      icon(Add<Text>("icon", std::string(info.icon))) {
    // A row's node name is the key by which `SmartphoneCreation` files its control, so it must be
    // spelt as in the record.
    for (const ParameterInfo& parameter : info.parameters)
        rows.Add<ParameterRow>(std::string(parameter.name), parameter, KindOf(parameter, parameters));
}

std::vector<ParameterRow*> ParameterSection::Rows() const {
    return ChildrenAs<ParameterRow>(rows);
}

std::vector<DesignParameter*> ParameterSection::Controls() const {
    std::vector<DesignParameter*> controls;
    for (ParameterRow* row : Rows())
        controls.push_back(&row->control);
    return controls;
}

ParameterPage::ParameterPage(std::string_view name, const std::vector<SectionInfo>& sections,
                             data::ParameterList parameters) {
    for (const SectionInfo& section : sections)
        if (section.page == name)
            Add<ParameterSection>(std::string(section.name), section, parameters);
}

std::vector<ParameterSection*> ParameterPage::Sections() const {
    return ChildrenAs<ParameterSection>(*this);
}

ParameterSection& ParameterPage::Section(std::string_view name) const {
    for (ParameterSection* section : Sections())
        if (section->Name() == name)
            return *section;
    throw std::out_of_range("no section " + std::string(name));
}

std::vector<ParameterRow*> ParameterPage::Rows() const {
    std::vector<ParameterRow*> rows;
    for (const ParameterSection* section : Sections())
        for (ParameterRow* row : section->Rows())
            rows.push_back(row);
    return rows;
}

} // namespace corvane::ui
