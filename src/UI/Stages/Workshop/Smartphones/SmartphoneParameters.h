// The page, section, caption and icon of each of the smartphone's 108 design parameters.
#pragma once

#include "UI/Stages/Workshop/Pages/ParameterInfo.h"

namespace corvane::ui::SmartphoneParameters {

/// In the order of the pages: "layout", "cameras", "design", "os", "others" and "packaging".
const std::vector<SectionInfo>& Sections();

/// Both throw `std::out_of_range` for an unknown parameter.
const ParameterInfo& Info(std::string_view name);
const SectionInfo& SectionOf(std::string_view name);

} // namespace corvane::ui::SmartphoneParameters
