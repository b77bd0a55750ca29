// How the press weighs a smartphone's design, and any device that is projected onto smartphone levels.
#pragma once

#include "Data/Properties/SmartphoneProperties.h"

namespace corvane::logic::SmartphoneReview {

/// The review sum of a design, without the team's bonus. The company's own OS is worth `ownOSPoints`.
float TotalSum(const data::SmartphoneProperties<int>& levels, float ownOSPoints);

/// What the press expects: 50 in 2010, 220 in 2025 and 260 from 2035 on.
float ReviewThreshold(int year);

} // namespace corvane::logic::SmartphoneReview
