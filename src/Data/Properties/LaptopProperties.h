// One value for each design parameter of a laptop.
#pragma once

#include "Data/Properties/Parameter.h"

// clang-format off
#define LAPTOP_PARAMETERS(X) \
    X(bodyType, List) \
    X(diagonal, List) \
    X(logotype, Toggle) \
    X(caseColor, List) \
    X(thickness, List) \
    X(processor, List) \
    X(cores, List) \
    X(frequency, List) \
    X(graphicsCard, List) \
    X(vram, List) \
    X(gpuPower, List) \
    X(ram, List) \
    X(ramSpeed, List) \
    X(storage, List) \
    X(coolingSystem, List) \
    X(coolingFans, List) \
    X(heatPipes, List) \
    X(batteryCapacity, List) \
    X(energySaving, List) \
    X(fastCharge, Toggle) \
    X(screenTechnology, Choice) \
    X(screenResolution, Choice) \
    X(refreshRate, List) \
    X(brightness, List) \
    X(touchscreen, Toggle) \
    X(wifiVersion, List) \
    X(bluetoothVersion, List) \
    X(ethernet, List) \
    X(hdmiVersion, List) \
    X(usbPorts, List) \
    X(thunderbolt, List) \
    X(webcam, List) \
    X(fingerprint, Toggle) \
    X(faceRecognition, Toggle)
// clang-format on

namespace corvane::data {

// Both enums have a `Gaming` with the value 2, but only the one in `LaptopBodyType` is a level of
// `bodyType`. Being scoped, they cannot be mixed without a cast.
enum class LaptopPurpose { Basic, Work, Gaming, Creator };
/// The levels of `bodyType`.
enum class LaptopBodyType { Classic, Ultrabook, Gaming };

// A parameter's name is also its saved key and its text for lookup, so renaming one changes both.
template <class T>
struct LaptopProperties {
    // Reordering the list moves the indexes and the order of keys. Validation expects `thickness`
    // to have exactly five labels.
    PARAMETER_RECORD(LaptopProperties, LAPTOP_PARAMETERS)
};

} // namespace corvane::data
