// The press has one yardstick, the smartphone. These tables restate other devices' levels as a smartphone's.
#pragma once

#include "Data/Properties/HeadphonesProperties.h"
#include "Data/Properties/SmartWatchProperties.h"
#include "Data/Properties/SmartphoneProperties.h"
#include "Data/Properties/TelevisionProperties.h"

namespace corvane::logic {

namespace HeadphonesProjection {

data::SmartphoneProperties<int> ToSmartphone(const data::HeadphonesProperties<int>& p);

/// Stretches one of `count` levels onto 0..`last`, so that the middle one meets the middle.
int Map(int level, int count, int last);

} // namespace HeadphonesProjection

namespace SmartWatchProjection {

data::SmartphoneProperties<int> ToSmartphone(const data::SmartWatchProperties<int>& p);

} // namespace SmartWatchProjection

namespace TelevisionProjection {

data::SmartphoneProperties<int> ToSmartphone(const data::TelevisionProperties<int>& p);

} // namespace TelevisionProjection

} // namespace corvane::logic
