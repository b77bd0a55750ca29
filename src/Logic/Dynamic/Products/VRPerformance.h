// How smooth, responsive and comfortable a VR headset is, and what the press makes of that.
#pragma once

#include "Data/Properties/VRProperties.h"
#include "Logic/Dynamic/Products/PerformanceResults.h"

namespace corvane::logic::VRPerformance {

/// How full each bar of the design screen is, from 0 to 1, against the best that the form factor allows.
struct Indicators {
    float fps;
    /// Lower latency fills the bar.
    float latency;
    float comfort;
};

VRPerformanceResult Evaluate(const data::VRProperties<int>& values);

/// From 0 to 10, not rounded. The own OS adds at most the part of a point that the quality leaves open.
float Rating(const VRPerformanceResult& result, float markup, float osBonus);

int MaximumFps(data::VRFormFactor form);
float MinimumLatency(data::VRFormFactor form);
float BaseComfort(data::VRFormFactor form);
/// The comfort with every comfort part at its top level.
float MaximumComfort(data::VRFormFactor form);

Indicators IndicatorValues(const data::VRProperties<int>& p, const VRPerformanceResult& result);

} // namespace corvane::logic::VRPerformance
