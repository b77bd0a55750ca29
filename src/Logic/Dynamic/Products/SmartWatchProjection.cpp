/*
 * Restates a smart watch's levels as a smartphone's, so that the watch can be measured on the
 * phone's scale. The work is in the table: each row takes one watch parameter, scales its level in
 * a straight line and writes the result to every phone parameter it names. No phone parameter is
 * named twice, so the order of the rows does not affect the result. To change how a watch feature
 * counts, edit its rows; the code below stays the same.
 */
#include "Logic/Dynamic/Products/Projections.h"

#include "Logic/Dynamic/Products/ProjectionRow.h"

namespace corvane::logic::SmartWatchProjection {

namespace {

// The columns are watch parameter, its top level, the phone level given at that top, and the
// targets. One parameter may have several rows because its targets have different ranges:
// processor level 3 gives 3 * 6 / 5 = 3.6, so 4, in the first row, but 1.8, so 2, in the second. A
// target that ends at 1 acts as a switch, and with a top of 5 it comes on at level 3 (0.6) and
// stays off at level 2 (0.4). Where a list spans several literals, each but the last must end in a
// space, or two names run together.
constexpr ProjectionRow Rows[] = {
    {"processor", 5, 6,
     "designMaterial othersProcessorType packageChargePower packageContainerWidth packageContainerHeight "
     "packageContainerThickness"},
    {"processor", 5, 3, "designDecorationLogotype designDecorationStrokes packageStyle packageMaterial"},
    {"processor", 5, 2, "packageChargePsu packageChargeWire"},
    {"processor", 5, 1,
     "designDecorationMarking designColorBlack designColorWhite designColorBlue designColorRed "
     "designColorYellow designColorPurple designColorSilver designColorGold designColorEmerald "
     "packageColorBlack packageColorWhite packageColorPurple packageColorOrange packageColorEmerald "
     "packageColorChrome"},
    {"cores", 5, 6, "othersProcessorKernelCount"},
    {"frequency", 5, 6, "othersProcessorRate"},
    {"screenTechnology", 2, 6, "layoutScreenTechnology"},
    {"screenRefreshRate", 5, 6, "layoutScreenResolution"},
    {"screenBrightness", 5, 25, "layoutScreenWidth"},
    {"screenBrightness", 5, 20, "layoutScreenHeight"},
    {"screenBrightness", 5, 10, "layoutCaseWidth layoutCaseHeight"},
    {"screenBrightness", 5, 8, "layoutCaseCenterButton"},
    {"screenBrightness", 5, 6, "layoutCaseAngles layoutCaseThickness layoutCaseRoundings layoutScreenAngles"},
    {"screenBrightness", 5, 5, "layoutCaseSpeaker layoutCaseSoundButtons"},
    {"screenBrightness", 5, 4, "layoutCaseBlocking"},
    {"screenBrightness", 5, 1, "layoutScreenFaceID layoutScreenIslands"},
    {"screenTouchResponse", 5, 1, "layoutScreenTouchID"},
    {"batteryCapacity", 5, 6, "othersBatteryVolume"},
    {"batteryType", 2, 6, "othersBatteryType"},
    {"batteryEnergySaving", 1, 1, "othersBatterySavingEnergy"},
    {"healthHeartRate", 5, 6, "camerasPrimaryMpx"},
    {"healthStepTracking", 5, 6, "camerasFrontMpx"},
    {"healthSleepTracking", 5, 1, "camerasPrimaryNightMode"},
    {"healthWorkoutTracking", 5, 5, "camerasPrimaryCount camerasPrimaryStyle"},
    {"healthWorkoutTracking", 5, 3, "camerasFrontCount"},
    {"healthWorkoutTracking", 5, 2,
     "camerasPrimaryPosition camerasPrimaryScale camerasFrontPosition camerasFrontScale"},
    {"healthWorkoutTracking", 5, 1, "camerasPrimaryFlashlight camerasPrimaryTelephoto camerasFrontStyle"},
    {"healthSpO2", 1, 1, "camerasPrimaryFocusing"},
    {"healthECG", 1, 1, "othersOwnDevsCardiogram"},
    {"healthBodyTemperature", 1, 1, "othersOwnDevsBarometer"},
    {"healthStressTracking", 5, 1, "camerasFrontNightMode"},
    {"connectionBluetoothVersion", 5, 6, "othersProcessorBatch othersSoundsQuality othersSoundsAmplifier"},
    {"connectionBluetoothVersion", 5, 1,
     "othersSoundsSocket othersSoundsVoLte othersSoundsVibrations othersSoundsSurround "
     "othersOwnDevs6GInternet othersOwnDevsSonogram othersOwnDevsAR"},
    {"connectionWifiVersion", 5, 6,
     "opSystemType othersSoundsStereo opSystemDesign opSystemAppsPlay opSystemNotification "
     "opSystemSpotFind opSystemFaceCon opSystemVincePlus opSystemSkyVault opSystemWellness"},
    {"connectionWifiVersion", 5, 1,
     "opSystemFileCox opSystemFlexiMap opSystemFlowShare opSystemGestures opSystemNfcPayment "
     "opSystemSubtitles opSystemFamilyPlus opSystemDarkTheme opSystemEmAvatar opSystemSmartSos "
     "opSystemCarPlay opSystemEncryption"},
    {"connectionGpsAccuracy", 5, 6, "othersOwnDevsDurability"},
    {"connectionBluetoothRange", 5, 6, "othersSoundsVolume"},
    {"connectionNfc", 1, 1, "othersOwnDevsMicroSD"},
    {"connectionEsimLte", 1, 1, "othersOwnDevsESim"},
    {"connectionUwb", 1, 1, "othersOwnDevs3DTouch"},
    {"connectionSatellite", 1, 1, "othersOwnDevs7GInternet"},
    {"featureWaterResistance", 5, 1, "othersOwnDevsImpermeability"},
    {"featureFastCharge", 1, 1, "othersBatteryExtreme"},
    {"featureWirelessCharge", 1, 1, "othersOwnDevsWireless"},
};

} // namespace

data::SmartphoneProperties<int> ToSmartphone(const data::SmartWatchProperties<int>& p) {
    // For example, screenBrightness 2 gives layoutScreenWidth 10, layoutScreenHeight 8 and
    // layoutScreenFaceID 0. The tops of 1, 2 and 5 never produce an exact half with these rows, so
    // the rounding of halves does not come into play.
    return Project(p, Rows, ScaleLinearly);
}

} // namespace corvane::logic::SmartWatchProjection
