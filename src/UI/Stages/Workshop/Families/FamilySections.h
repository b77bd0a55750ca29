// Which control stands where on the creation screens of the five families.
#pragma once

#include "UI/Stages/Workshop/Pages/ParameterInfo.h"

namespace corvane::data {
enum class Family;
}

namespace corvane::ui {

/// The row of the own operating system, which only a VR headset has as a parameter.
inline constexpr std::string_view OwnOSRow = "ownOS";

/// In page order. All that changes the 3D model is on the first page, which shows it.
std::vector<SectionInfo> SectionsOf(data::Family family);

} // namespace corvane::ui
