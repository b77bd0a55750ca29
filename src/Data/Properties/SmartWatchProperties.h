// One value for each design parameter of a smart watch.
#pragma once

#include "Data/Properties/Parameter.h"

// clang-format off
#define SMART_WATCH_PARAMETERS(X) \
    X(processor, List) \
    X(cores, List) \
    X(frequency, List) \
    X(screenTechnology, List) \
    X(screenRefreshRate, List) \
    X(screenBrightness, List) \
    X(screenTouchResponse, List) \
    X(batteryCapacity, List) \
    X(batteryType, List) \
    X(batteryEnergySaving, Toggle) \
    X(healthHeartRate, List) \
    X(healthStepTracking, List) \
    X(healthSleepTracking, List) \
    X(healthWorkoutTracking, List) \
    X(healthSpO2, Toggle) \
    X(healthECG, Toggle) \
    X(healthBodyTemperature, Toggle) \
    X(healthStressTracking, List) \
    X(connectionBluetoothVersion, List) \
    X(connectionWifiVersion, List) \
    X(connectionGpsAccuracy, List) \
    X(connectionBluetoothRange, List) \
    X(connectionNfc, Toggle) \
    X(connectionEsimLte, Toggle) \
    X(connectionUwb, Toggle) \
    X(connectionSatellite, Toggle) \
    X(featureWaterResistance, List) \
    X(featureFastCharge, Toggle) \
    X(featureWirelessCharge, Toggle)
// clang-format on

namespace corvane::data {

/// The parts that can be coloured.
enum class SmartWatchPart { Strap, Case, Buttons, Connectors, SideProtection };

// Part colours are not among these parameters; their prices are a separate list that validation
// checks beside the rows.
template <class T>
struct SmartWatchProperties {
    // The macro builds the names and the member table from the same list, which keeps the indexes
    // aligned: `levels["frequency"]` finds index 2, and `At(2)` returns the `frequency` field.
    // `At` itself does not check its index, so callers should pass one that comes from
    // `Parameters()`.
    PARAMETER_RECORD(SmartWatchProperties, SMART_WATCH_PARAMETERS)
};

} // namespace corvane::data
