/*
 * Turns a fixed table for each family into the sections of its creation screen. `SectionsOf` finds
 * the family at run time, takes its placements from the matching `LayoutOf` overload and has
 * `SectionOf` build one section from each. The rows come from `RowOf` by parameter name or, under
 * the `Colors` heading, from `PaintRowOf` by painted part. Captions, icons and option texts are
 * looked up by these names, so a name must be spelled the same here as in those tables. Nothing is
 * kept between calls; the list is built anew each time.
 */
#include "UI/Stages/Workshop/Families/FamilySections.h"

#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/FamilyCaptions.h"
#include "UI/Stages/Workshop/Models/Paintwork.h"

namespace corvane::ui {

namespace {

// The views point at string literals, so a heading can be copied into a `Placement` without owning
// any text.
struct Heading {
    std::string_view name;
    std::string_view caption;
    std::string_view icon;
};

constexpr Heading Activity{"activity", "creation_activity", "directions_run"};
constexpr Heading Battery{"battery", "part_battery", "battery_charging_full"};
constexpr Heading Case{"case", "part_case", "category"};
// `SectionOf` knows this heading by its name and adds the painted parts to it, so no other heading
// may be called "colors".
constexpr Heading Colors{"colors", "part_colours", "palette"};
constexpr Heading Connection{"connection", "family_connectivity", "wifi"};
constexpr Heading Cups{"cups", "creation_cups", "hearing"};
constexpr Heading Features{"features", "part_features", "auto_awesome"};
constexpr Heading Graphics{"graphics", "creation_graphics", "videogame_asset"};
constexpr Heading Hardware{"hardware", "family_hardware", "memory"};
constexpr Heading Headband{"headband", "family_headband", "headphones"};
constexpr Heading Kit{"kit", "creation_kit", "inventory_2"};
constexpr Heading Optics{"optics", "family_optics", "visibility"};
constexpr Heading Power{"power", "family_power", "battery_charging_full"};
constexpr Heading Screen{"screen", "part_screen", "tv"};
constexpr Heading Sensors{"sensors", "family_sensors", "sensors"};
constexpr Heading Sound{"sound", "part_sound", "volume_up"};
constexpr Heading Speakers{"speakers", "family_speakers", "speaker"};

// A section still to be built. Several placements may name the same page, as "sound" does twice
// for headphones, and `SectionsOf` keeps their order.
struct Placement {
    std::string_view page;
    Heading heading;
    /// None for `Colors`, which has a row for each painted part.
    std::vector<std::string_view> rows;
};
using Layout = std::vector<Placement>;

// clang-format off
Layout LayoutOf(logic::HeadphonesFamily) {
    // Headphones have no `Colors` section: their `design...` names are ordinary rows that go
    // through `RowOf`. As the names are plain strings, a misspelt one still compiles and only
    // matters when the row is looked up.
    return {
        {"design", Cups, {"designAmbushur", "designZadnyayaKryshka", "designHeadphonesCenter", "designButtons",
                          "designMicro", "designCable"}},
        {"design", Headband, {"designDuzhka", "designKontsyDuzhek", "designDerzhatel"}},
        {"sound", Speakers, {"audioDriverType", "audioDriverSize", "audioFrequencyRange", "audioImpedance",
                             "audioSensitivity", "audioBass"}},
        {"sound", Sound, {"audioSoundQuality", "audioStereo", "microphoneQuality",
                          "microphoneNoiseCancellation", "audioNoiseCancellation"}},
        {"technologies", Connection, {"wirelessBluetoothVersion", "wirelessCodec", "wirelessRange",
                                      "wirelessLatency"}},
        {"technologies", Battery, {"batteryCapacity", "energyEfficiency", "batteryFastCharge",
                                   "batteryWirelessCharge"}},
    };
}

// The design page names no rows, because `SectionOf` fills `Colors` from the painted parts.
// `OwnOSRow` keeps its place among the features, as `RowOf` handles it in the same loop as the
// parameters.
Layout LayoutOf(logic::SmartWatchFamily) {
    return {
        {"design", Colors, {}},
        {"hardware", Hardware, {"processor", "cores", "frequency", "batteryCapacity", "batteryType",
                                "batteryEnergySaving"}},
        {"hardware", Screen, {"screenTechnology", "screenRefreshRate", "screenBrightness", "screenTouchResponse"}},
        {"health", Activity, {"healthStepTracking", "healthWorkoutTracking", "healthSleepTracking",
                              "healthStressTracking"}},
        {"health", Sensors, {"healthHeartRate", "healthSpO2", "healthECG", "healthBodyTemperature"}},
        {"features", Connection, {"connectionBluetoothVersion", "connectionBluetoothRange", "connectionWifiVersion",
                                  "connectionGpsAccuracy", "connectionEsimLte", "connectionSatellite",
                                  "connectionNfc", "connectionUwb"}},
        {"features", Features, {"featureWaterResistance", OwnOSRow, "featureFastCharge", "featureWirelessCharge"}},
    };
}

// Two sections share the first page: `Case` with named rows, then `Colors` with a row for each
// painted part.
Layout LayoutOf(logic::TelevisionFamily) {
    return {
        {"design", Case, {"diagonal", "thickness", "standType"}},
        {"design", Colors, {}},
        {"screen", Screen, {"screenTechnology", "screenResolution", "refreshRate", "brightness", "hdr",
                            "aiUpscaling"}},
        {"hardware", Hardware, {"processor", "ram", "storage"}},
        {"hardware", Sound, {"power", "channels", "dolbyAtmos", "eARC"}},
        {"features", Connection, {"wifiVersion", "bluetoothVersion", "hdmiVersion", "hdmiPorts", "usbPorts"}},
        {"features", Features, {"gameMode", "voiceControl", OwnOSRow}},
    };
}

// Here the colour is the single row `caseColor`, which gets its palette in `RowOf`, so there is no
// `Colors` section.
Layout LayoutOf(logic::LaptopFamily) {
    return {
        {"design", Case, {"bodyType", "caseColor", "diagonal", "thickness", "logotype"}},
        {"hardware", Hardware, {"processor", "ram", "cores", "ramSpeed", "frequency", "storage"}},
        {"hardware", Graphics, {"graphicsCard", "coolingSystem", "vram", "coolingFans", "gpuPower", "heatPipes"}},
        {"screen", Screen, {"screenTechnology", "screenResolution", "refreshRate", "brightness", "touchscreen"}},
        {"screen", Battery, {"batteryCapacity", "energySaving", "fastCharge"}},
        {"features", Connection, {"wifiVersion", "bluetoothVersion", "ethernet", "hdmiVersion", "usbPorts",
                                  "thunderbolt"}},
        {"features", Features, {"webcam", OwnOSRow, "fingerprint", "faceRecognition"}},
    };
}

// `OwnOSRow` gets the same fixed caption here as in the other families, since `RowOf` tests for
// that name before it looks anything up.
Layout LayoutOf(logic::VRFamily) {
    return {
        {"design", Case, {"bodyType", "caseColor", "strap", "faceCushion", "logotype"}},
        {"design", Kit, {"controllers", "chargingDock", "carryCase"}},
        {"hardware", Hardware, {"processor", "gpu", "ram", "memoryBandwidth", "storage", "storageSpeed"}},
        {"hardware", Power, {"batteryCapacity", "energySaving", "coolingSystem"}},
        {"screen", Screen, {"screenTechnology", "screenResolution", "refreshRate", "brightness"}},
        {"screen", Optics, {"fieldOfView", "lensType", "ipdAdjustment", "passthrough"}},
        {"features", Sensors, {"cameras", "handTracking", "sensors", "eyeTracking", "imu", "faceTracking"}},
        {"features", Connection, {"wifiVersion", "bluetoothVersion", "usbConnection", "wirelessPC"}},
        {"features", Features, {"spatialAudio", "appStore", "cloudGaming", OwnOSRow}},
    };
}
// clang-format on

bool IsRowOfOptions(const data::Parameter& parameter) {
    // The three names count as options even if the parameter does not call itself a choice.
    // `RowOf` fills `options` only when this is true and counts the palette of `caseColor` by
    // them, so that name must stay in the test for the colours to be sure of appearing.
    return parameter.IsChoice() || parameter.name == "screenTechnology" || parameter.name == "bodyType" ||
           parameter.name == "caseColor";
}

// The family is a template argument because its id, names and tables are static members of a type.
template <class Family>
ParameterInfo RowOf(std::string_view name) {
    // The own OS leaves before the lookups, as a family need not have a parameter of that name.
    if (name == OwnOSRow)
        return {name, "part_own_os", "apps"};
    const FamilyCaption& caption = CaptionOf(Family::Id, name);
    // `openedInOrder` is set for looked-up parameters only; the own OS and the painted parts keep
    // the default.
    ParameterInfo row{.name = name, .caption = caption.key, .icon = caption.icon, .openedInOrder = true};
    if (IsRowOfOptions(Family::Parameters::Names()[name]))
        row.options = Family::Parameters::Tables().textValues[name];
    // Gives each option the colour of the same index, so the options must be filled first: four of
    // them lead to `CaseColor(0)` up to `CaseColor(3)`.
    if (name == "caseColor")
        for (int level = 0; level < std::ssize(row.options); ++level)
            row.palette.push_back(CaseColor(level));
    return row;
}

// Each paint adds to `options` and `palette` in the same step, which keeps text and colour at one
// index. The paints depend on the family and not on the part, so all its parts offer the same
// list; `PaintedCreation` blocks the colours that are not open.
ParameterInfo PaintRowOf(data::Family family, const FamilyCaption& part) {
    ParameterInfo row{part.name, part.key, part.icon};
    for (const FamilyPaint& paint : PaintsOf(family)) {
        row.options.emplace_back(paint.key);
        row.palette.push_back(paint.color);
    }
    return row;
}

template <class Family>
SectionInfo SectionOf(const Placement& placement) {
    const Heading& heading = placement.heading;
    SectionInfo section{placement.page, heading.name, heading.caption, heading.icon, {}};
    for (std::string_view name : placement.rows)
        section.parameters.push_back(RowOf<Family>(name));
    // The parts follow any named rows, in the order of `PaintedPartsOf`.
    // `PaintedCreation::ColorGroup` later finds the controls by the same part names.
    if (heading.name == Colors.name)
        for (const FamilyCaption& part : PaintedPartsOf(Family::Id))
            section.parameters.push_back(PaintRowOf(Family::Id, part));
    return section;
}

} // namespace

// `family` is a run-time value, while the tables hang on types. `ForEachFamily` passes the family
// types to the lambda, and the one whose `Id` matches adds its sections. `traits` serves to choose
// the `LayoutOf` overload. A value that matches no family gives an empty list.
std::vector<SectionInfo> SectionsOf(data::Family family) {
    std::vector<SectionInfo> sections;
    logic::ForEachFamily([&]<class Family>(Family traits) {
        if (Family::Id == family)
            for (const Placement& placement : LayoutOf(traits))
                sections.push_back(SectionOf<Family>(placement));
    });
    return sections;
}

} // namespace corvane::ui
