/*
 * Expresses a television's design as smartphone parameters. A constant table pairs each television
 * parameter with the smartphone parameters it feeds, and the one public function hands that table
 * to the shared projection together with a linear scaling rule. Changing how a television maps
 * therefore means editing rows, not code.
 */
#include "Logic/Dynamic/Products/Projections.h"

#include "Logic/Dynamic/Products/ProjectionRow.h"

namespace corvane::logic::TelevisionProjection {

namespace {

// A row names its source, two numbers and one or more targets parted by spaces. The first number
// is the same in all rows of one source, while the second varies with the targets. For
// "designMaterial" the second is 5, which is the last of its six options counted from 0; for
// "opSystemType" it is 6, which stops one short of the own system's option 7. No target stands in
// two rows, so no row competes with another for a value. The names are plain text, so the compiler
// does not check their spelling.
constexpr ProjectionRow Rows[] = {
    {"diagonal", 6, 25, "layoutScreenWidth"},
    {"diagonal", 6, 20, "layoutScreenHeight"},
    {"diagonal", 6, 10, "layoutCaseWidth layoutCaseHeight"},
    {"diagonal", 6, 6, "packageContainerWidth packageContainerHeight"},
    {"thickness", 2, 6, "layoutCaseThickness packageContainerThickness"},
    {"thickness", 2, 5, "designMaterial"},
    {"thickness", 2, 2, "packageMaterial"},
    {"standType", 3, 6, "layoutCaseAngles layoutCaseRoundings layoutScreenAngles"},
    {"standType", 3, 3, "designDecorationLogotype designDecorationStrokes"},
    {"standType", 3, 2, "packageStyle"},
    {"standType", 3, 1, "designDecorationMarking"},
    {"processor", 5, 6, "othersProcessorType othersProcessorRate"},
    {"ram", 5, 6, "othersProcessorBatch othersProcessorKernelCount"},
    {"storage", 5, 6, "othersBatteryVolume"},
    {"screenTechnology", 2, 5, "layoutScreenTechnology"},
    {"screenResolution", 2, 6, "camerasPrimaryMpx camerasFrontMpx"},
    {"screenResolution", 2, 5, "layoutScreenResolution"},
    {"refreshRate", 4, 6, "othersBatteryType"},
    {"brightness", 5, 6, "packageChargePower"},
    {"brightness", 5, 2, "packageChargePsu packageChargeWire"},
    {"brightness", 5, 1, "othersBatterySavingEnergy othersBatteryExtreme"},
    {"hdr", 1, 1, "camerasPrimaryNightMode camerasFrontNightMode"},
    {"power", 4, 6, "othersSoundsVolume othersSoundsQuality othersSoundsAmplifier"},
    {"channels", 3, 6, "othersSoundsStereo"},
    {"channels", 3, 1, "othersSoundsSocket"},
    {"dolbyAtmos", 1, 1, "othersSoundsVoLte othersSoundsVibrations othersSoundsSurround"},
    {"wifiVersion", 4, 6, "opSystemType"},
    {"wifiVersion", 4, 1, "othersOwnDevsESim othersOwnDevs6GInternet othersOwnDevs7GInternet"},
    {"bluetoothVersion", 5, 6, "othersOwnDevsDurability"},
    {"bluetoothVersion", 5, 1, "othersOwnDevsWireless"},
    {"hdmiVersion", 2, 5, "camerasPrimaryCount camerasPrimaryStyle"},
    {"hdmiVersion", 2, 2, "camerasPrimaryPosition camerasPrimaryScale"},
    {"hdmiPorts", 3, 8, "layoutCaseCenterButton"},
    {"hdmiPorts", 3, 5, "layoutCaseSpeaker layoutCaseSoundButtons"},
    {"hdmiPorts", 3, 4, "layoutCaseBlocking"},
    {"usbPorts", 3, 3, "camerasFrontCount"},
    {"usbPorts", 3, 2, "camerasFrontPosition camerasFrontScale"},
    {"usbPorts", 3, 1, "camerasFrontStyle"},
    {"eARC", 1, 1, "othersOwnDevsMicroSD othersOwnDevsBarometer"},
    {"gameMode", 1, 1, "layoutScreenTouchID othersOwnDevsAR othersOwnDevs3DTouch"},
    {"voiceControl", 1, 1, "layoutScreenFaceID layoutScreenIslands othersOwnDevsCardiogram"},
    {"aiUpscaling", 1, 1,
     "camerasPrimaryFocusing camerasPrimaryFlashlight camerasPrimaryTelephoto "
     "othersOwnDevsImpermeability othersOwnDevsSonogram"},
};

} // namespace

// The television's values are only read, and the phone's come back as a new set.
data::SmartphoneProperties<int> ToSmartphone(const data::TelevisionProperties<int>& p) {
    return Project(p, Rows, ScaleLinearly);
}

} // namespace corvane::logic::TelevisionProjection
