// One value for each design parameter of a television.
#pragma once

#include "Data/Properties/Parameter.h"

// clang-format off
#define TELEVISION_PARAMETERS(X) \
    X(diagonal, List) \
    X(thickness, List) \
    X(standType, List) \
    X(processor, List) \
    X(ram, List) \
    X(storage, List) \
    X(screenTechnology, Choice) \
    X(screenResolution, Choice) \
    X(refreshRate, List) \
    X(brightness, List) \
    X(hdr, Toggle) \
    X(power, List) \
    X(channels, List) \
    X(dolbyAtmos, Toggle) \
    X(wifiVersion, List) \
    X(bluetoothVersion, List) \
    X(hdmiVersion, List) \
    X(hdmiPorts, List) \
    X(usbPorts, List) \
    X(eARC, Toggle) \
    X(gameMode, Toggle) \
    X(voiceControl, Toggle) \
    X(aiUpscaling, Toggle)
// clang-format on

namespace corvane::data {

/// The parts that can be coloured.
enum class TelevisionPart { Frame, BackCover, Stand };

template <class T>
struct TelevisionProperties {
    PARAMETER_RECORD(TelevisionProperties, TELEVISION_PARAMETERS)
};

} // namespace corvane::data
