/*
 * Holds the table from which the phone's design pages are built, and finds a parameter's entry in
 * it by name. `SmartphoneCreation` hands the whole table to each page, which picks the sections
 * that carry its name and makes a row for each entry. `SectionOf` and `Info` search that same
 * table, so a parameter gets the same caption, icon and options wherever it is named. The table is
 * constant once built, and the references handed out point into it, not to copies.
 */
#include "UI/Stages/Workshop/Smartphones/SmartphoneParameters.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::ui::SmartphoneParameters {

namespace {

// Makes the entry of one colour. "palette" is the name of the icon here and has nothing to do with
// the field `palette`, which stays empty. The empty option list keeps `KindOf` from making the row
// a choice, and the colour in `swatch` has `ParameterRow` mark a toggle as "swatch" and paint its
// icon.
ParameterInfo Swatch(std::string_view name, std::string_view caption, int rgb) {
    // Red, green and blue are packed from the high byte down: 0x2F6BDB splits into 0x2F, 0x6B and
    // 0xDB, which is 47, 107 and 219. A shift binds tighter than `&`, so the green byte is moved
    // down first and then masked. Red has no mask, so `rgb` must lie between 0 and 0xFFFFFF, or
    // higher bits would end up in it.
    return {name, caption, "palette", {}, Color::Rgb(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF)};
}

// Gives null for a name that the section does not list, which lets `SectionOf` try one section
// after another. The pointer leads into the section's own vector, so it is good for as long as
// that section lives; pass one from the table, not a temporary copy.
const ParameterInfo* Find(const SectionInfo& section, std::string_view name) {
    // Compares the `name` of each entry by its text, so the spelling must match exactly, capitals
    // included.
    const auto found = std::ranges::find(section.parameters, name, &ParameterInfo::name);
    return found == section.parameters.end() ? nullptr : &*found;
}

} // namespace

// The table is built on the first call and shared by all later ones. A section's first text must
// be one of the page names used by `SmartphoneCreation`, or no page takes it. Section names need
// to differ only within a page: "colors" is on both the design and the packaging page. "system"
// and "colors" are looked up by name, so renaming them makes the phone's screen throw. Parameter
// names must be unique throughout, as controls are filed under them. The order here is the order
// of the rows, and the colours must keep to that of the models.
const std::vector<SectionInfo>& Sections() {
    // clang-format off
    static const std::vector<SectionInfo> sections{
        {"layout", "case", "part_case", "smartphone", {
            {"layoutCaseWidth", "phone_width", "swap_horiz"},
            {"layoutCaseHeight", "phone_height", "height"},
            {"layoutCaseAngles", "phone_corners", "rounded_corner"},
            {"layoutCaseThickness", "part_thickness", "layers"},
            {"layoutCaseCenterButton", "phone_home_button", "radio_button_checked"},
            {"layoutCaseSpeaker", "phone_speaker", "hearing"},
            {"layoutCaseBlocking", "phone_power_button", "power_settings_new"},
            {"layoutCaseSoundButtons", "phone_volume_buttons", "volume_down"},
            {"layoutCaseRoundings", "phone_edges", "crop_square"}}},
        {"layout", "screen", "part_screen", "stay_current_portrait", {
            {"layoutScreenWidth", "phone_width", "swap_horiz"},
            {"layoutScreenHeight", "phone_height", "height"},
            {"layoutScreenAngles", "phone_corners", "rounded_corner"},
            {"layoutScreenTouchID", "part_fingerprint", "fingerprint"},
            {"layoutScreenFaceID", "part_face_unlock", "face"},
            {"layoutScreenIslands", "phone_borderless", "fullscreen"},
            {"layoutScreenTechnology", "part_panel", "gradient",
             {"OLED", "AMOLED", "AMOLED+", "HiDPI", "IPS", "QLED"}},
            {"layoutScreenResolution", "part_resolution", "hd", {"HD", "FHD", "2k", "4k", "8k", "10k"}}}},

        {"cameras", "primary", "phone_main_camera", "photo_camera", {
            {"camerasPrimaryCount", "phone_lenses", "camera"},
            {"camerasPrimaryMpx", "phone_sensor", "grain"},
            {"camerasPrimaryStyle", "phone_style", "style"},
            {"camerasPrimaryPosition", "phone_position", "open_with"},
            {"camerasPrimaryScale", "phone_size", "photo_size_select_large"},
            {"camerasPrimaryNightMode", "phone_night_mode", "nights_stay"},
            {"camerasPrimaryFocusing", "phone_autofocus", "center_focus_strong"},
            {"camerasPrimaryFlashlight", "phone_flash", "flash_on"},
            {"camerasPrimaryTelephoto", "phone_telephoto", "zoom_in"}}},
        {"cameras", "front", "phone_front_camera", "camera_front", {
            {"camerasFrontCount", "phone_lenses", "camera"},
            {"camerasFrontMpx", "phone_sensor", "grain"},
            {"camerasFrontStyle", "phone_style", "style"},
            {"camerasFrontPosition", "phone_position", "open_with"},
            {"camerasFrontScale", "phone_size", "photo_size_select_large"},
            {"camerasFrontNightMode", "phone_night_mode", "nights_stay"}}},

        {"design", "decoration", "phone_finish", "auto_awesome", {
            {"designDecorationMarking", "phone_marking", "text_fields"},
            {"designDecorationLogotype", "part_logo", "stars"},
            {"designDecorationStrokes", "phone_stripes", "drag_handle"},
            {"designMaterial", "phone_material", "texture",
             {"phone_plastic", "phone_metal", "phone_glass", "phone_ceramic", "phone_carbon", "phone_titanium"}}}},
        {"design", "colors", "part_colour", "palette", {
            Swatch("designColorBlack", "option_case_black_key", 0x17181C),
            Swatch("designColorWhite", "option_case_white_key", 0xF2F3F5),
            Swatch("designColorBlue", "option_case_blue_key", 0x2F6BDB),
            Swatch("designColorRed", "option_case_red_key", 0xD62F35),
            Swatch("designColorYellow", "phone_yellow", 0xF7D030),
            Swatch("designColorPurple", "part_purple", 0x8650D6),
            Swatch("designColorSilver", "option_case_silver_key", 0xB4BAC4),
            Swatch("designColorGold", "part_gold", 0xD2A650),
            Swatch("designColorEmerald", "phone_emerald", 0x14996B)}},

        {"os", "system", "phone_operating_system", "apps", {
            {"opSystemType", "phone_operating_system", "apps",
             {"NeoOS", "Evolution", "Omega", "Sphere", "Infinity", "Aurora", "Titan", "part_own_os"}}}},
        {"os", "apps", "phone_apps", "widgets", {
            {"opSystemDesign", "phone_interface", "dashboard"},
            {"opSystemAppsPlay", "part_app_store", "shop"},
            {"opSystemNotification", "phone_alerts", "notifications"},
            {"opSystemSpotFind", "phone_search", "search"},
            {"opSystemFaceCon", "phone_video_calls", "videocam"},
            {"opSystemVincePlus", "phone_assistant", "mic"},
            {"opSystemSkyVault", "phone_cloud", "cloud"},
            {"opSystemWellness", "part_health", "favorite"}}},
        {"os", "features", "part_features", "extension", {
            {"opSystemFileCox", "phone_files", "folder"},
            {"opSystemFlexiMap", "phone_maps", "map"},
            {"opSystemFlowShare", "phone_sharing", "share"},
            {"opSystemGestures", "phone_gestures", "gesture"},
            {"opSystemNfcPayment", "phone_payments", "contactless"},
            {"opSystemSubtitles", "phone_subtitles", "subtitles"},
            {"opSystemFamilyPlus", "phone_family", "family_restroom"},
            {"opSystemDarkTheme", "phone_dark_theme", "dark_mode"},
            {"opSystemEmAvatar", "phone_avatars", "emoji_emotions"},
            {"opSystemSmartSos", "phone_emergency", "emergency"},
            {"opSystemCarPlay", "phone_car_mode", "directions_car"},
            {"opSystemEncryption", "phone_encryption", "enhanced_encryption"}}},

        {"others", "processor", "part_processor", "memory", {
            {"othersProcessorType", "phone_chip", "memory"},
            {"othersProcessorBatch", "phone_process", "biotech"},
            {"othersProcessorKernelCount", "part_cores", "grid_view"},
            {"othersProcessorRate", "phone_frequency", "speed"}}},
        {"others", "battery", "part_battery", "battery_charging_full", {
            {"othersBatteryVolume", "phone_capacity", "battery_full"},
            {"othersBatteryType", "phone_type", "science"},
            {"othersBatterySavingEnergy", "phone_power_saving", "eco"},
            {"othersBatteryExtreme", "phone_extreme_saving", "battery_saver"}}},
        {"others", "sound", "part_sound", "volume_up", {
            {"othersSoundsVolume", "phone_loudness", "volume_up"},
            {"othersSoundsQuality", "phone_quality", "graphic_eq"},
            {"othersSoundsStereo", "part_channels", "speaker_group"},
            {"othersSoundsAmplifier", "phone_amplifier", "equalizer"},
            {"othersSoundsSocket", "phone_audio_jack", "headset"},
            {"othersSoundsVoLte", "phone_hd_calls", "phone_in_talk"},
            {"othersSoundsVibrations", "phone_vibration", "vibration"},
            {"othersSoundsSurround", "part_spatial_audio", "surround_sound"}}},
        {"others", "extras", "phone_extras", "lightbulb", {
            {"othersOwnDevsDurability", "phone_durability", "shield"},
            {"othersOwnDevsESim", "eSIM", "sim_card"},
            {"othersOwnDevsMicroSD", "phone_memory_card", "sd_card"},
            {"othersOwnDevsCardiogram", "phone_heart_monitor", "monitor_heart"},
            {"othersOwnDevs6GInternet", "6G", "signal_cellular_alt"},
            {"othersOwnDevsImpermeability", "phone_waterproof", "water_drop"},
            {"othersOwnDevsBarometer", "phone_barometer", "compress"},
            {"othersOwnDevsSonogram", "phone_sonar", "radar"},
            {"othersOwnDevsAR", "phone_augmented_reality", "view_in_ar"},
            {"othersOwnDevs3DTouch", "phone_pressure_touch", "touch_app"},
            {"othersOwnDevsWireless", "part_wireless_charging", "charging_station"},
            {"othersOwnDevs7GInternet", "7G", "cell_tower"}}},

        {"packaging", "charger", "phone_charger", "power", {
            {"packageChargePsu", "phone_adapter", "power"},
            {"packageChargeWire", "phone_cable", "cable"},
            {"packageChargePower", "phone_power", "bolt"}}},
        {"packaging", "box", "phone_box", "inventory_2", {
            {"packageContainerWidth", "phone_width", "swap_horiz"},
            {"packageContainerHeight", "phone_height", "height"},
            {"packageContainerThickness", "part_thickness", "layers"},
            {"packageStyle", "phone_style", "style", {"phone_budget", "phone_ordinary", "phone_premium"}},
            {"packageMaterial", "phone_material", "texture", {"phone_plastic", "phone_paper", "option_vr_leather_key"}}}},
        {"packaging", "colors", "part_colour", "palette", {
            Swatch("packageColorBlack", "option_case_black_key", 0x17181C),
            Swatch("packageColorWhite", "option_case_white_key", 0xF2F3F5),
            Swatch("packageColorPurple", "part_purple", 0x8650D6),
            Swatch("packageColorOrange", "part_orange", 0xF2842B),
            Swatch("packageColorEmerald", "phone_emerald", 0x14996B),
            Swatch("packageColorChrome", "phone_chrome", 0xC3CAD6)}}};
    // clang-format on
    return sections;
}

// Finds the section by a parameter's name, since a section's own name may occur on several pages.
// For "packageStyle" it passes over fourteen sections, from the phone's case to the charger, and
// returns the fifteenth, the box. The result is a reference into the table, so a caller can keep
// it without copying.
const SectionInfo& SectionOf(std::string_view name) {
    for (const SectionInfo& section : Sections())
        if (Find(section, name))
            return section;
    // A reference cannot be empty, so an unknown name ends in an exception that carries it:
    // "layoutCase" gives "a smartphone has no layoutCase", as that is only the start of several
    // names.
    throw std::out_of_range("a smartphone has no " + std::string(name));
}

// Throws `std::out_of_range` for an unknown name, by way of `SectionOf`.
const ParameterInfo& Info(std::string_view name) {
    // The pointer needs no test for null: `SectionOf` returns only a section in which `Find` has
    // just succeeded with this name, and throws otherwise. Both calls must therefore get the same
    // name. For "designMaterial", the first call stops at the fifth section, "decoration", and the
    // second returns the fourth entry there.
    return *Find(SectionOf(name), name);
}

} // namespace corvane::ui::SmartphoneParameters
