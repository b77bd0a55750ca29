/*
 * Expresses a headphones design as a set of smartphone levels. A table pairs headphones parameters
 * with the smartphone fields that they drive, and ToSmartphone passes it to Project with a
 * function that rescales each level. Map does the rescaling in whole numbers and in two halves, so
 * that the middle level lands on half the target range, rounded down. One parameter may drive
 * several fields with different ranges.
 */
#include "Logic/Dynamic/Products/Projections.h"

#include "Logic/Dynamic/Products/ProjectionRow.h"

namespace corvane::logic::HeadphonesProjection {

namespace {

// A row holds the headphones parameter, its top level, the value reached at that level, and the
// target fields separated by spaces. Where a parameter has six or nine levels above 0 and the
// target value is 1, integer division keeps the field at 0 until the very top level.
constexpr ProjectionRow Rows[] = {
    {"designAmbushur", 9, 25, "layoutScreenWidth"},
    {"designAmbushur", 9, 10, "layoutCaseWidth"},
    {"designAmbushur", 9, 6, "packageContainerWidth"},
    {"designButtons", 9, 8, "layoutCaseCenterButton"},
    {"designCable", 1, 1, "othersSoundsSocket"},
    {"designDerzhatel", 10, 6, "layoutCaseAngles layoutScreenAngles"},
    {"designDerzhatel", 10, 2, "camerasPrimaryPosition camerasFrontPosition"},
    {"designDuzhka", 9, 6, "layoutCaseThickness layoutCaseRoundings packageContainerThickness"},
    {"designHeadphonesCenter", 9, 20, "layoutScreenHeight"},
    {"designHeadphonesCenter", 9, 10, "layoutCaseHeight"},
    {"designHeadphonesCenter", 9, 6, "packageContainerHeight"},
    {"designHeadphonesCenter", 9, 5, "camerasPrimaryStyle"},
    {"designKontsyDuzhek", 9, 5, "layoutCaseSpeaker"},
    {"designKontsyDuzhek", 9, 3, "designDecorationStrokes"},
    {"designMicro", 9, 4, "layoutCaseBlocking"},
    {"designMicro", 9, 1, "camerasFrontStyle"},
    {"designZadnyayaKryshka", 9, 5, "layoutCaseSoundButtons designMaterial"},
    {"designZadnyayaKryshka", 9, 3, "designDecorationLogotype"},
    {"designZadnyayaKryshka", 9, 2, "packageStyle packageMaterial"},
    {"designZadnyayaKryshka", 9, 1, "designDecorationMarking"},
    {"audioDriverType", 6, 6, "othersProcessorType"},
    {"audioDriverSize", 6, 5, "camerasPrimaryCount"},
    {"audioDriverSize", 6, 2, "camerasPrimaryScale"},
    {"audioFrequencyRange", 6, 6, "othersSoundsVolume"},
    {"audioFrequencyRange", 6, 5, "layoutScreenResolution"},
    {"audioImpedance", 6, 6, "othersProcessorBatch"},
    {"audioSensitivity", 6, 6, "othersProcessorKernelCount"},
    {"audioSoundQuality", 6, 6, "othersSoundsQuality camerasPrimaryMpx"},
    {"audioBass", 6, 6, "othersSoundsAmplifier"},
    {"audioStereo", 6, 6, "othersSoundsStereo"},
    {"audioNoiseCancellation", 1, 1,
     "camerasPrimaryNightMode camerasPrimaryFocusing camerasPrimaryFlashlight camerasPrimaryTelephoto "
     "layoutScreenTouchID layoutScreenFaceID layoutScreenIslands"},
    {"microphoneQuality", 6, 6, "camerasFrontMpx"},
    {"microphoneQuality", 6, 3, "camerasFrontCount"},
    {"microphoneQuality", 6, 2, "camerasFrontScale"},
    {"microphoneNoiseCancellation", 1, 1,
     "camerasFrontNightMode othersSoundsVoLte othersSoundsVibrations othersSoundsSurround"},
    {"wirelessBluetoothVersion", 6, 5, "layoutScreenTechnology"},
    {"wirelessBluetoothVersion", 6, 1, "othersOwnDevsESim othersOwnDevs6GInternet othersOwnDevs7GInternet"},
    {"wirelessCodec", 6, 6, "opSystemType"},
    {"wirelessCodec", 6, 1, "othersOwnDevsMicroSD"},
    {"wirelessRange", 6, 6, "othersOwnDevsDurability"},
    {"wirelessRange", 6, 1,
     "othersOwnDevsImpermeability othersOwnDevsCardiogram othersOwnDevsBarometer othersOwnDevsSonogram"},
    {"wirelessLatency", 6, 6, "othersProcessorRate"},
    {"wirelessLatency", 6, 1, "othersOwnDevsAR othersOwnDevs3DTouch"},
    {"batteryCapacity", 6, 6, "othersBatteryVolume packageChargePower"},
    {"batteryCapacity", 6, 2, "packageChargePsu packageChargeWire"},
    {"energyEfficiency", 6, 6, "othersBatteryType"},
    {"batteryFastCharge", 1, 1, "othersBatterySavingEnergy othersBatteryExtreme"},
    {"batteryWirelessCharge", 1, 1, "othersOwnDevsWireless"},
};

} // namespace

data::SmartphoneProperties<int> ToSmartphone(const data::HeadphonesProperties<int>& p) {
    // The rows hold the top level while Map expects the number of levels, hence the + 1. Without
    // it a yes/no row would have a single level and give 0 throughout.
    auto phone = Project(p, Rows, [](int level, int top, int last) { return Map(level, top + 1, last); });
    // No row names a colour, so black is set here for both the design and the package.
    phone.designColorBlack = phone.packageColorBlack = 1;
    return phone;
}

// With 10 levels and a last value of 25, the middle level 4 gives 12, level 5 gives 12 + 1 * 13 /
// 5 = 14, and level 9 gives exactly 25. Levels outside the table count as the nearest end.
int Map(int level, int count, int last) {
    const int top = count - 1;
    level = Clamp(level, 0, top);
    // A yes/no parameter has no middle, so it jumps straight to the last value.
    if (count == 2)
        return level != 0 ? last : 0;
    const int middle = top / 2;
    const int half = last / 2;
    // The test for 0 covers a table with a single level, where the division would otherwise be by
    // zero.
    if (level <= middle)
        return middle == 0 ? 0 : level * half / middle;
    // Multiplying before dividing keeps the rounding small and makes the top level land exactly on
    // the last value.
    return half + (level - middle) * (last - half) / (top - middle);
}

} // namespace corvane::logic::HeadphonesProjection
