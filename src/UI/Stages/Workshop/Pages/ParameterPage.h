// A page of a creation screen: sections of captioned rows, each of which holds one control.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/Stages/Workshop/Pages/ParameterInfo.h"
#include "UI/Widgets/Parameter.h"

namespace corvane::ui {

/// A child named like its parameter.
class ParameterRow : public Node {
public:
    ParameterRow(const ParameterInfo& info, data::ParameterKind parameterKind);

    LocalizedText& caption;
    /// The name of the row's icon. A swatch keeps its colour here.
    Text& icon;
    /// Tells the scene what to draw: "list", "toggle", "swatch", "options", "choice" or "palette".
    Text& kind = Add<Text>("kind");
    /// A `TextParameter`, a `ToggleParameter` or a `SwitchParameters`.
    DesignParameter& control;
    /// Holds the arrow that compares the choice with the last release.
    Node& marks = Add("marks");

private:
    DesignParameter& AddControl(const ParameterInfo& info, data::ParameterKind parameterKind);
    DesignParameter& AddOptions(const ParameterInfo& info);
};

class ParameterSection : public Node {
public:
    /// `parameters` are those of the family's record, which say of what kind each is.
    ParameterSection(const SectionInfo& info, data::ParameterList parameters);

    std::vector<ParameterRow*> Rows() const;
    std::vector<DesignParameter*> Controls() const;

    LocalizedText& caption;
    Text& icon;
    Node& rows = Add("rows");
};

/// Its children are the sections.
class ParameterPage : public Node {
public:
    /// Takes those of `sections` that belong on the page `name`.
    ParameterPage(std::string_view name, const std::vector<SectionInfo>& sections,
                  data::ParameterList parameters);

    std::vector<ParameterSection*> Sections() const;
    /// Throws `std::out_of_range` if the page has no such section.
    ParameterSection& Section(std::string_view name) const;
    std::vector<ParameterRow*> Rows() const;
};

} // namespace corvane::ui
