// What the five families' parameters, coloured parts and colours are called, for workshops and improvements.
#pragma once

#include "Engine/Geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace corvane::data {
enum class Family;
}

namespace corvane::ui {

struct FamilyCaption {
    /// The parameter's name; for a category or a part, a name for its node.
    std::string_view name;
    std::string_view key;
    /// A Material icon.
    std::string_view icon;
};

/// Parameters that belong on one page. Headphones have three such categories and the other families four.
struct FamilyCategory : FamilyCaption {
    std::vector<FamilyCaption> parameters;
};

struct FamilyPaint {
    std::string_view key;
    Color color;
};

const std::vector<FamilyCategory>& CategoriesOf(data::Family family);
/// Throws `std::out_of_range` for an unknown name.
const FamilyCaption& CaptionOf(data::Family family, std::string_view parameter);

/// In the order of `SmartWatchPart` or `TelevisionPart`; empty for the other families.
std::span<const FamilyCaption> PaintedPartsOf(data::Family family);
/// The colours that those parts can take, by colour index.
std::span<const FamilyPaint> PaintsOf(data::Family family);

} // namespace corvane::ui
