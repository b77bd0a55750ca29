// One value for each feature of the company's own operating system.
#pragma once

#include "Data/Properties/Parameter.h"

// clang-format off
#define OP_SYSTEM_PARAMETERS(X) \
    X(opSystemDesign, List) \
    X(opSystemAppsPlay, List) \
    X(opSystemNotification, List) \
    X(opSystemSpotFind, List) \
    X(opSystemFaceCon, List) \
    X(opSystemVincePlus, List) \
    X(opSystemSkyVault, List) \
    X(opSystemWellness, List) \
    X(opSystemFileCox, Toggle) \
    X(opSystemFlexiMap, Toggle) \
    X(opSystemFlowShare, Toggle) \
    X(opSystemGestures, Toggle) \
    X(opSystemNfcPayment, Toggle) \
    X(opSystemSubtitles, Toggle) \
    X(opSystemFamilyPlus, Toggle) \
    X(opSystemDarkTheme, Toggle) \
    X(opSystemEmAvatar, Toggle) \
    X(opSystemSmartSos, Toggle) \
    X(opSystemCarPlay, Toggle) \
    X(opSystemEncryption, Toggle)
// clang-format on

namespace corvane::data {

template <class T>
struct OpSystemProperties {
    PARAMETER_RECORD(OpSystemProperties, OP_SYSTEM_PARAMETERS)

    /// The features in declaration order.
    auto ComposeLevels() const { return std::array{OP_SYSTEM_PARAMETERS(PARAMETER_VALUE)}; }
};

} // namespace corvane::data
