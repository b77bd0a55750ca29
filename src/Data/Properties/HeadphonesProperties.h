// One value for each design parameter of headphones.
#pragma once

#include "Data/Properties/Parameter.h"

// clang-format off
#define HEADPHONES_PARAMETERS(X) \
    X(designAmbushur, List) \
    X(designButtons, List) \
    X(designCable, Toggle) \
    X(designDerzhatel, List) \
    X(designDuzhka, List) \
    X(designHeadphonesCenter, List) \
    X(designKontsyDuzhek, List) \
    X(designMicro, List) \
    X(designZadnyayaKryshka, List) \
    X(audioDriverType, List) \
    X(audioDriverSize, List) \
    X(audioFrequencyRange, List) \
    X(audioImpedance, List) \
    X(audioSensitivity, List) \
    X(audioSoundQuality, List) \
    X(audioBass, List) \
    X(audioStereo, List) \
    X(audioNoiseCancellation, Toggle) \
    X(microphoneQuality, List) \
    X(microphoneNoiseCancellation, Toggle) \
    X(wirelessBluetoothVersion, List) \
    X(wirelessCodec, List) \
    X(wirelessRange, List) \
    X(wirelessLatency, List) \
    X(batteryCapacity, List) \
    X(energyEfficiency, List) \
    X(batteryFastCharge, Toggle) \
    X(batteryWirelessCharge, Toggle)
// clang-format on

namespace corvane::data {

// The parameter list produces the fields, the names and the index order together, so a new entry
// there reaches them all. Fields are value-initialized: numbers start at 0, pointers at null.
template <class T>
struct HeadphonesProperties {
    // This takes the fields and access without the ready-made `Describe` of `PARAMETER_RECORD`,
    // because the record needs its own with an extra key.
    PARAMETER_FIELDS(HeadphonesProperties, HEADPHONES_PARAMETERS)

    template <class Fields>
    void Describe(Fields& fields) {
        // Each field goes under its own name first. Then `energyEfficiency` is offered again under
        // the former key `batteryType`, so that name should not be reused for a new parameter.
        HEADPHONES_PARAMETERS(PARAMETER_KEY)
        fields.FormerKey("batteryType", energyEfficiency);
    }
};

} // namespace corvane::data
