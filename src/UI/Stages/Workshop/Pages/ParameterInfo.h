// How a design parameter is presented, in the workshop and wherever else it is named.
#pragma once

#include "Data/Properties/Parameter.h"
#include "Engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::ui {

/// Captions are text keys and icons are names of Material Icons.
struct ParameterInfo {
    std::string_view name;
    std::string_view caption;
    std::string_view icon;
    /// The captions of a choice's options: text keys, or texts that are the same in every language.
    std::vector<std::string> options = {};
    /// Makes a toggle a swatch of this colour.
    std::optional<Color> swatch = {};
    /// The options are an `OpenedChoice`, which locks those that are not opened by itself.
    bool openedInOrder = false;
    /// Draws the options as discs of these colours.
    std::vector<Color> palette = {};
};

/// The parameters under one heading of a page.
struct SectionInfo {
    std::string_view page;
    std::string_view name;
    std::string_view caption;
    std::string_view icon;
    std::vector<ParameterInfo> parameters;
};

} // namespace corvane::ui
