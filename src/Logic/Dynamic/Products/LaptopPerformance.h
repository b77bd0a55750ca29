// How well a laptop's parts work together for its purpose, and what the press makes of that.
#pragma once

#include "Data/Properties/LaptopProperties.h"
#include "Logic/Dynamic/Products/PerformanceResults.h"

#include <string_view>

namespace corvane::logic::LaptopPerformance {

LaptopPerformanceResult Evaluate(const data::LaptopProperties<int>& values, data::LaptopPurpose purpose);

/// From 0 to 10 in steps of 0.1. A high markup lowers it; a low one does not raise it.
float Rating(const LaptopPerformanceResult& performance, float markup, float operatingSystemContribution);

/// The share of its speed that a laptop keeps at this temperature.
float ThermalMultiplier(float temperature);

/// The share of the computing power that the purpose wants in the graphics chip.
float PurposeGpuTarget(data::LaptopPurpose purpose);

/// What a touchscreen and face recognition are worth to this purpose's buyers.
float PremiumBonus(const data::LaptopProperties<int>& p, data::LaptopPurpose purpose);

/// The number in a label such as "144 Hz", or 60 if it holds none.
float ParseNumber(std::string_view text);

} // namespace corvane::logic::LaptopPerformance
