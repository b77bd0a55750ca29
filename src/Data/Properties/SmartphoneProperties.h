// One value for each design parameter of a smartphone, with the own system's features nested in the middle.
#pragma once

#include "Data/Properties/OpSystemProperties.h"

// clang-format off
#define SMARTPHONE_OUTER_PARAMETERS(X) \
    X(layoutCaseWidth, List) \
    X(layoutCaseHeight, List) \
    X(layoutCaseAngles, List) \
    X(layoutCaseThickness, List) \
    X(layoutCaseCenterButton, List) \
    X(layoutCaseSpeaker, List) \
    X(layoutCaseBlocking, List) \
    X(layoutCaseSoundButtons, List) \
    X(layoutCaseRoundings, List) \
    X(layoutScreenWidth, List) \
    X(layoutScreenHeight, List) \
    X(layoutScreenAngles, List) \
    X(layoutScreenTouchID, Toggle) \
    X(layoutScreenFaceID, Toggle) \
    X(layoutScreenIslands, Toggle) \
    X(layoutScreenTechnology, Choice) \
    X(layoutScreenResolution, Choice) \
    X(camerasPrimaryCount, List) \
    X(camerasPrimaryMpx, List) \
    X(camerasPrimaryStyle, List) \
    X(camerasPrimaryPosition, List) \
    X(camerasPrimaryScale, List) \
    X(camerasPrimaryNightMode, Toggle) \
    X(camerasPrimaryFocusing, Toggle) \
    X(camerasPrimaryFlashlight, Toggle) \
    X(camerasPrimaryTelephoto, Toggle) \
    X(camerasFrontCount, List) \
    X(camerasFrontMpx, List) \
    X(camerasFrontStyle, List) \
    X(camerasFrontPosition, List) \
    X(camerasFrontScale, List) \
    X(camerasFrontNightMode, Toggle) \
    X(designDecorationMarking, List) \
    X(designDecorationLogotype, List) \
    X(designDecorationStrokes, List) \
    X(designMaterial, Choice) \
    X(designColorBlack, Toggle) \
    X(designColorWhite, Toggle) \
    X(designColorBlue, Toggle) \
    X(designColorRed, Toggle) \
    X(designColorYellow, Toggle) \
    X(designColorPurple, Toggle) \
    X(designColorSilver, Toggle) \
    X(designColorGold, Toggle) \
    X(designColorEmerald, Toggle) \
    X(opSystemType, Choice)

// These follow the own system's features in the flat order, so the first one has index 66, after
// 46 outer parameters and 20 features.
#define SMARTPHONE_INNER_PARAMETERS(X) \
    X(othersProcessorType, List) \
    X(othersProcessorBatch, List) \
    X(othersProcessorKernelCount, List) \
    X(othersProcessorRate, List) \
    X(othersBatteryVolume, List) \
    X(othersBatteryType, List) \
    X(othersBatterySavingEnergy, Toggle) \
    X(othersBatteryExtreme, Toggle) \
    X(othersSoundsVolume, List) \
    X(othersSoundsQuality, List) \
    X(othersSoundsStereo, List) \
    X(othersSoundsAmplifier, List) \
    X(othersSoundsSocket, Toggle) \
    X(othersSoundsVoLte, Toggle) \
    X(othersSoundsVibrations, Toggle) \
    X(othersSoundsSurround, Toggle) \
    X(othersOwnDevsDurability, List) \
    X(othersOwnDevsESim, Toggle) \
    X(othersOwnDevsMicroSD, Toggle) \
    X(othersOwnDevsCardiogram, Toggle) \
    X(othersOwnDevs6GInternet, Toggle) \
    X(othersOwnDevsImpermeability, Toggle) \
    X(othersOwnDevsBarometer, Toggle) \
    X(othersOwnDevsSonogram, Toggle) \
    X(othersOwnDevsAR, Toggle) \
    X(othersOwnDevs3DTouch, Toggle) \
    X(othersOwnDevsWireless, Toggle) \
    X(othersOwnDevs7GInternet, Toggle) \
    X(packageChargePsu, List) \
    X(packageChargeWire, List) \
    X(packageChargePower, List) \
    X(packageContainerWidth, List) \
    X(packageContainerHeight, List) \
    X(packageContainerThickness, List) \
    X(packageStyle, Choice) \
    X(packageMaterial, Choice) \
    X(packageColorBlack, Toggle) \
    X(packageColorWhite, Toggle) \
    X(packageColorPurple, Toggle) \
    X(packageColorOrange, Toggle) \
    X(packageColorEmerald, Toggle) \
    X(packageColorChrome, Toggle)

// The order here must match the sections that `At` steps through: outer, own system, inner.
// Swapping two of them would make names and indexes lead to the wrong fields.
#define SMARTPHONE_PARAMETERS(X) \
    SMARTPHONE_OUTER_PARAMETERS(X) OP_SYSTEM_PARAMETERS(X) SMARTPHONE_INNER_PARAMETERS(X)
// clang-format on

namespace corvane::data {

/// The level of `opSystemType` that stands for the company's own system.
inline constexpr int OwnOpSystemType = 7;

/// `Parameters()` and access by name see all 108 as one flat list; `IsOpSystemFeature` tells the 20 apart.
template <class T>
struct SmartphoneProperties {
    // The fields are declared in three steps because the own system's features live in a nested
    // record, which can then also be handled by itself.
    SMARTPHONE_OUTER_PARAMETERS(PARAMETER_FIELD)
    OpSystemProperties<T> opSystemProperties;
    // `PARAMETER_ACCESS` is used without `PARAMETER_FIELDS`, since the latter would declare the
    // features as direct fields and supply an `At` that knows nothing of the nested record.
    SMARTPHONE_INNER_PARAMETERS(PARAMETER_FIELD)
    PARAMETER_ACCESS(SmartphoneProperties, SMARTPHONE_PARAMETERS)

    T& At(int index) {
        // A pointer to member of this type can only name a direct field, not one inside
        // `opSystemProperties`. That is why there are two tables with the nested record's own `At`
        // between them.
        static constexpr T Self::*outer[] = {SMARTPHONE_OUTER_PARAMETERS(PARAMETER_MEMBER)};
        static constexpr T Self::*inner[] = {SMARTPHONE_INNER_PARAMETERS(PARAMETER_MEMBER)};
        // Negative for an outer parameter. Index 50 gives 4, which is `opSystemFaceCon` in the
        // nested record.
        const int feature = index - int(std::size(outer));
        // Negative for a feature, else the position among the inner parameters. Index 66 gives
        // feature 20 and rest 0, which is `othersProcessorType`.
        const int rest = feature - opSystemProperties.Parameters().size();
        return feature < 0 ? this->*outer[index]
               : rest < 0  ? opSystemProperties.At(feature)
                           : this->*inner[rest];
    }

    // Unlike `Parameters()`, the described form is not flat: the features sit together under the
    // single key `opSystemProperties`, between the outer and the inner keys.
    template <class Fields>
    void Describe(Fields& fields) {
        SMARTPHONE_OUTER_PARAMETERS(PARAMETER_KEY)
        fields("opSystemProperties", opSystemProperties);
        SMARTPHONE_INNER_PARAMETERS(PARAMETER_KEY)
    }
};

// The test goes by name because the same feature has a different index in each list.
// `opSystemType` is not a feature despite its prefix, as it belongs to the outer parameters.
inline bool IsOpSystemFeature(const Parameter& parameter) {
    return OpSystemProperties<int>::Parameters().Find(parameter.name) != nullptr;
}

} // namespace corvane::data
