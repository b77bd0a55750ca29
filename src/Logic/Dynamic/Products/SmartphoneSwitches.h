// Which options of the smartphone's six choice groups a company has opened.
#pragma once

#include "Engine/JsonFwd.h"

#include <string_view>

// The group's parameter and the option's flag, in the order of the levels.
// clang-format off
#define SMARTPHONE_SWITCHES(X) \
    X(layoutScreenTechnology, switchLayoutScreenTechnologyOLEDOpened) \
    X(layoutScreenTechnology, switchLayoutScreenTechnologyAMOLEDOpened) \
    X(layoutScreenTechnology, switchLayoutScreenTechnologySuperAMOLEDOpened) \
    X(layoutScreenTechnology, switchLayoutScreenTechnologyRetinaOpened) \
    X(layoutScreenTechnology, switchLayoutScreenTechnologyIPSOpened) \
    X(layoutScreenTechnology, switchLayoutScreenTechnologyQLEDOpened) \
    X(layoutScreenResolution, switchLayoutScreenResolutionHDOpened) \
    X(layoutScreenResolution, switchLayoutScreenResolutionFHDOpened) \
    X(layoutScreenResolution, switchLayoutScreenResolution2kOpened) \
    X(layoutScreenResolution, switchLayoutScreenResolution4kOpened) \
    X(layoutScreenResolution, switchLayoutScreenResolution8kOpened) \
    X(layoutScreenResolution, switchLayoutScreenResolution10kOpened) \
    X(designMaterial, switchDesignMaterialPlasticOpened) \
    X(designMaterial, switchDesignMaterialMetalOpened) \
    X(designMaterial, switchDesignMaterialGlassOpened) \
    X(designMaterial, switchDesignMaterialCeramicsOpened) \
    X(designMaterial, switchDesignMaterialCarbonOpened) \
    X(designMaterial, switchDesignMaterialTitaniumOpened) \
    X(opSystemType, switchOpSystemTypeNeoOSOpened) \
    X(opSystemType, switchOpSystemTypeEvolutionOpened) \
    X(opSystemType, switchOpSystemTypeOmegaOpened) \
    X(opSystemType, switchOpSystemTypeSphereOpened) \
    X(opSystemType, switchOpSystemTypeInfinityOpened) \
    X(opSystemType, switchOpSystemTypeAuroraOpened) \
    X(opSystemType, switchOpSystemTypeTitanOpened) \
    X(opSystemType, switchOpSystemTypeOwnOSOpened) \
    X(packageStyle, switchPackageStyleBudgetOpened) \
    X(packageStyle, switchPackageStyleOrdinaryOpened) \
    X(packageStyle, switchPackageStylePremiumOpened) \
    X(packageMaterial, switchPackageMaterialPlasticOpened) \
    X(packageMaterial, switchPackageMaterialPaperOpened) \
    X(packageMaterial, switchPackageMaterialLeatherOpened)
// clang-format on

namespace corvane::logic {

/// A group is named by its parameter, such as "designMaterial".
struct SmartphoneSwitches {
    /// Throws `std::out_of_range` if there is no such group or option.
    bool& SwitchOpened(std::string_view group, int option);
    // Gives the flag by value, so a const object can be asked but not changed. It looks up the
    // same table as the other overload and throws in the same cases.
    bool SwitchOpened(std::string_view group, int option) const;
    // Counts the flags of the group that are true. A name that matches no group gives 0 here
    // instead of an exception.
    int OpenedOptions(std::string_view group) const;

    // This is a number of flags and not the highest level: with only OLED and Retina opened it is
    // 2, although Retina is option 3. The text must match the group's name in the list above.
    int switchLayoutScreenTechnologyOpened() const { return OpenedOptions("layoutScreenTechnology"); }
    int switchLayoutScreenResolutionOpened() const { return OpenedOptions("layoutScreenResolution"); }
    int switchDesignMaterialOpened() const { return OpenedOptions("designMaterial"); }
    // Ranges from 0 to 8, as the company's own system has a flag in this group like the others.
    int switchOpSystemTypeOpened() const { return OpenedOptions("opSystemType"); }
    // Both package groups have three options, so these two counts end at 3.
    int switchPackageStyleOpened() const { return OpenedOptions("packageStyle"); }
    int switchPackageMaterialOpened() const { return OpenedOptions("packageMaterial"); }

    // Hands over each flag under its field name, in the order of the list.
    void Describe(json::Fields& fields);

// The group is not needed for a field, but the list passes it to each macro. Every option starts
// closed.
#define SWITCH_FIELD(group, flag) bool flag = false;
    // Expands to one bool per row. The table in the source file takes pointers to these members,
    // so the two cannot drift apart.
    SMARTPHONE_SWITCHES(SWITCH_FIELD)
#undef SWITCH_FIELD
};

} // namespace corvane::logic
