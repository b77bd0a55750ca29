// One value for each design parameter of a VR headset.
#pragma once

#include "Data/Properties/Parameter.h"

// clang-format off
#define VR_PARAMETERS(X) \
    X(bodyType, List) \
    X(logotype, Toggle) \
    X(caseColor, List) \
    X(strap, List) \
    X(controllers, List) \
    X(chargingDock, Toggle) \
    X(carryCase, Toggle) \
    X(processor, List) \
    X(gpu, List) \
    X(ram, List) \
    X(cameras, List) \
    X(sensors, List) \
    X(imu, List) \
    X(storage, List) \
    X(storageSpeed, List) \
    X(memoryBandwidth, List) \
    X(batteryCapacity, List) \
    X(energySaving, List) \
    X(coolingSystem, List) \
    X(screenTechnology, Choice) \
    X(screenResolution, Choice) \
    X(refreshRate, List) \
    X(fieldOfView, List) \
    X(lensType, List) \
    X(ipdAdjustment, List) \
    X(brightness, List) \
    X(faceCushion, List) \
    X(wifiVersion, List) \
    X(bluetoothVersion, List) \
    X(usbConnection, List) \
    X(handTracking, Toggle) \
    X(eyeTracking, Toggle) \
    X(faceTracking, Toggle) \
    X(passthrough, Toggle) \
    X(spatialAudio, Toggle) \
    X(wirelessPC, Toggle) \
    X(ownOS, Toggle) \
    X(appStore, Toggle) \
    X(cloudGaming, Toggle)
// clang-format on

namespace corvane::data {

/// The levels of `bodyType`.
enum class VRFormFactor { ARGlasses, StandaloneVR, PCVR, PremiumMR };

// The fields come only from `VR_PARAMETERS`, so a parameter is added or removed there and not in
// this body. Being a template over `T`, the one list of names serves every type of record made
// from it.
template <class T>
struct VRProperties {
    // The list is passed by its bare name. A function-like macro with no parenthesis after it is
    // not expanded yet, so `PARAMETER_RECORD` can apply it to an X of its own. X then receives two
    // tokens per entry, such as `bodyType` and `List`.
    PARAMETER_RECORD(VRProperties, VR_PARAMETERS)
};

} // namespace corvane::data
