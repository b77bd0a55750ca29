/*
 * Holds fixed tables that give each product parameter a text key and an icon, grouped into the
 * pages on which it appears, and answers lookups in them. CategoriesOf picks a family's table, and
 * CaptionOf searches that table for one parameter. Coloured parts and their paints are kept in
 * separate arrays, so CaptionOf does not find a part. The tables never change after start-up, and
 * the references and spans handed out point straight into them, so callers need not copy. The
 * smartphone has no table here.
 */
#include "UI/Stages/FamilyCaptions.h"

#include "Data/Balance/Balance.h"

#include <stdexcept>

namespace corvane::ui {

namespace {

using Categories = std::vector<FamilyCategory>;

// These four captions head categories in more than one family, and each table copies them into the
// base part of its FamilyCategory. Being constexpr, they are ready before the vectors below are
// built during start-up. The vectors themselves are not, so static initialisers in other source
// files must not rely on them. A change of key or icon here shows in every family that uses the
// caption; Design serves all but the watch.
constexpr FamilyCaption Design{"design", "common_design", "brush"};
// Used by every family but headphones, which put their battery and wireless parameters under
// "technologies" instead.
constexpr FamilyCaption Hardware{"hardware", "family_hardware", "memory"};
// Only the watch and the television have a page for the screen. The laptop lists its panel under
// Design, and the VR headset under "optics".
constexpr FamilyCaption Screen{"screen", "part_screen", "monitor"};
// Shared by the television, the laptop and the VR headset; the watch groups its wireless
// parameters under "connectivity".
constexpr FamilyCaption Features{"features", "part_features", "wifi"};

// clang-format off
const Categories Headphones{
    {Design, {
        {"designAmbushur", "family_cushions", "trip_origin"},
        {"designButtons", "family_buttons", "radio_button_checked"},
        {"designDerzhatel", "family_cup_holders", "anchor"},
        {"designDuzhka", "family_headband", "headphones"},
        {"designHeadphonesCenter", "family_centre_piece", "adjust"},
        {"designKontsyDuzhek", "family_headband_ends", "height"},
        {"designMicro", "family_microphone", "headset_mic"},
        {"designZadnyayaKryshka", "family_back_cover", "album"},
        {"designCable", "family_wireless", "bluetooth_audio"}}},
    {{"sound", "part_sound", "graphic_eq"}, {
        {"audioDriverType", "family_driver_magnet", "speaker"},
        {"audioDriverSize", "family_driver_size", "straighten"},
        {"audioFrequencyRange", "family_frequency_range", "graphic_eq"},
        {"audioImpedance", "family_impedance", "electrical_services"},
        {"audioSensitivity", "family_sensitivity", "hearing"},
        {"audioSoundQuality", "family_sound_quality", "high_quality"},
        {"audioBass", "family_bass", "equalizer"},
        {"microphoneQuality", "family_microphone_quality", "mic"},
        {"audioStereo", "part_channels", "surround_sound"},
        {"audioNoiseCancellation", "family_noise_cancelling", "hearing_disabled"},
        {"microphoneNoiseCancellation", "family_clear_voice", "record_voice_over"}}},
    {{"technologies", "family_technologies", "memory"}, {
        {"wirelessBluetoothVersion", "family_bluetooth", "bluetooth"},
        {"wirelessCodec", "family_codec", "audiotrack"},
        {"wirelessRange", "family_range", "settings_input_antenna"},
        {"wirelessLatency", "family_latency", "timer"},
        {"batteryCapacity", "part_battery", "battery_full"},
        {"energyEfficiency", "family_efficiency", "eco"},
        {"batteryFastCharge", "family_fast_charge", "bolt"},
        {"batteryWirelessCharge", "part_wireless_charging", "battery_charging_full"}}},
};

// Parameter names are particular to a family even where the text is shared. The refresh rate is
// "screenRefreshRate" here but "refreshRate" for the television, the laptop and the VR headset,
// and all four use family_refresh_rate. Fast charging likewise has three names:
// "featureFastCharge" here, "batteryFastCharge" for headphones and "fastCharge" for the laptop. A
// name must therefore be looked up with its own family.
const Categories SmartWatch{
    {Screen, {
        {"screenTechnology", "part_panel", "watch"},
        {"screenRefreshRate", "family_refresh_rate", "autorenew"},
        {"screenBrightness", "family_brightness", "brightness_high"},
        {"screenTouchResponse", "family_touch_response", "touch_app"},
        {"featureWaterResistance", "family_water_resistance", "water_drop"}}},
    {Hardware, {
        {"processor", "part_processor", "memory"},
        {"cores", "part_cores", "grid_view"},
        {"frequency", "family_frequency", "speed"},
        {"batteryCapacity", "part_battery", "battery_full"},
        {"batteryType", "family_battery_type", "science"},
        {"batteryEnergySaving", "family_energy_saving", "eco"},
        {"featureFastCharge", "family_fast_charge", "bolt"},
        {"featureWirelessCharge", "part_wireless_charging", "battery_charging_full"}}},
    {{"health", "part_health", "favorite"}, {
        {"healthHeartRate", "family_heart_rate", "favorite"},
        {"healthStepTracking", "family_steps", "directions_walk"},
        {"healthSleepTracking", "family_sleep", "bedtime"},
        {"healthWorkoutTracking", "family_workouts", "fitness_center"},
        {"healthStressTracking", "family_stress", "self_improvement"},
        {"healthSpO2", "family_blood_oxygen", "bloodtype"},
        {"healthECG", "family_ecg", "monitor_heart"},
        {"healthBodyTemperature", "family_thermometer", "thermostat"}}},
    {{"connectivity", "family_connectivity", "wifi"}, {
        {"connectionBluetoothVersion", "family_bluetooth", "bluetooth"},
        {"connectionBluetoothRange", "family_range", "settings_input_antenna"},
        {"connectionWifiVersion", "family_wifi", "wifi"},
        {"connectionGpsAccuracy", "family_gps", "gps_fixed"},
        {"connectionNfc", "family_nfc", "nfc"},
        {"connectionEsimLte", "family_esim", "sim_card"},
        {"connectionUwb", "family_uwb", "radar"},
        {"connectionSatellite", "family_satellite", "satellite_alt"}}},
};

// The text can differ from what the name suggests: "power" is captioned as speakers here, while in
// the laptop's table the same word names a whole category. This is the one table of the five
// without "batteryCapacity", so asking for that parameter with this family throws.
const Categories Television{
    {Design, {
        {"diagonal", "family_diagonal", "open_in_full"},
        {"thickness", "part_thickness", "compress"},
        {"standType", "family_stand", "desktop_windows"}}},
    {Screen, {
        {"screenTechnology", "part_panel", "tv"},
        {"screenResolution", "part_resolution", "hd"},
        {"refreshRate", "family_refresh_rate", "autorenew"},
        {"brightness", "family_brightness", "brightness_high"},
        {"hdr", "family_hdr", "hdr_on"},
        {"aiUpscaling", "family_upscaling", "auto_awesome"}}},
    {Hardware, {
        {"processor", "part_processor", "memory"},
        {"ram", "family_ram", "developer_board"},
        {"storage", "family_storage", "storage"},
        {"power", "family_speakers", "volume_up"},
        {"channels", "part_channels", "surround_sound"},
        {"dolbyAtmos", "part_spatial_audio", "graphic_eq"}}},
    {Features, {
        {"wifiVersion", "family_wifi", "wifi"},
        {"bluetoothVersion", "family_bluetooth", "bluetooth"},
        {"hdmiVersion", "family_hdmi", "settings_input_hdmi"},
        {"hdmiPorts", "family_hdmi_ports", "settings_input_component"},
        {"usbPorts", "family_usb_ports", "usb"},
        {"eARC", "family_earc", "speaker_group"},
        {"gameMode", "family_game_mode", "sports_esports"},
        {"voiceControl", "family_voice_control", "mic"}}},
};

// "thickness" is captioned family_bezel here but part_thickness for the television, so one name
// can mean different texts in two families. Four screen parameters and the touchscreen share the
// Design page with the body, which makes it the longest of the laptop's pages, with ten entries.
const Categories Laptop{
    {Design, {
        {"bodyType", "family_form_factor", "laptop"},
        {"diagonal", "family_diagonal", "open_in_full"},
        {"caseColor", "part_colour", "palette"},
        {"thickness", "family_bezel", "crop_free"},
        {"logotype", "part_logo", "verified"},
        {"screenTechnology", "part_panel", "monitor"},
        {"screenResolution", "part_resolution", "hd"},
        {"refreshRate", "family_refresh_rate", "autorenew"},
        {"brightness", "family_brightness", "brightness_high"},
        {"touchscreen", "family_touchscreen", "touch_app"}}},
    {Hardware, {
        {"processor", "part_processor", "memory"},
        {"cores", "part_cores", "grid_view"},
        {"frequency", "family_frequency", "speed"},
        {"graphicsCard", "family_graphics", "view_in_ar"},
        {"vram", "family_video_memory", "video_settings"},
        {"gpuPower", "family_graphics_power", "power"},
        {"ram", "family_ram", "developer_board"},
        {"ramSpeed", "family_memory_speed", "fast_forward"},
        {"storage", "family_storage", "storage"}}},
    {{"power", "family_power", "battery_charging_full"}, {
        {"coolingSystem", "family_cooling", "ac_unit"},
        {"coolingFans", "family_fans", "air"},
        {"heatPipes", "family_heat_pipes", "waves"},
        {"batteryCapacity", "part_battery", "battery_full"},
        {"energySaving", "family_energy_saving", "eco"},
        {"fastCharge", "family_fast_charge", "bolt"}}},
    {Features, {
        {"wifiVersion", "family_wifi", "wifi"},
        {"bluetoothVersion", "family_bluetooth", "bluetooth"},
        {"ethernet", "family_ethernet", "settings_ethernet"},
        {"hdmiVersion", "family_hdmi", "settings_input_hdmi"},
        {"usbPorts", "family_usb_ports", "usb"},
        {"thunderbolt", "family_fast_port", "cable"},
        {"webcam", "family_webcam", "videocam"},
        {"fingerprint", "part_fingerprint", "fingerprint"},
        {"faceRecognition", "part_face_unlock", "face"}}},
};

// The largest table, with 39 parameters on four pages. Some entries match the laptop's under
// another name: "gpu" here and "graphicsCard" there both use family_graphics, and
// "memoryBandwidth" and "ramSpeed" both use family_memory_speed. The "strap" here is a parameter
// that CaptionOf can find, whereas the watch's strap is only a coloured part.
const Categories VR{
    {Design, {
        {"bodyType", "family_form_factor", "vrpano"},
        {"caseColor", "part_colour", "palette"},
        {"strap", "family_strap", "headphones"},
        {"faceCushion", "family_face_cushion", "masks"},
        {"controllers", "family_controllers", "sports_esports"},
        {"logotype", "part_logo", "verified"},
        {"chargingDock", "family_charging_dock", "dock"},
        {"carryCase", "family_carry_case", "work"}}},
    {Hardware, {
        {"processor", "part_processor", "memory"},
        {"gpu", "family_graphics", "view_in_ar"},
        {"ram", "family_ram", "developer_board"},
        {"memoryBandwidth", "family_memory_speed", "fast_forward"},
        {"storage", "family_storage", "storage"},
        {"storageSpeed", "family_storage_speed", "speed"},
        {"batteryCapacity", "part_battery", "battery_full"},
        {"energySaving", "family_energy_saving", "eco"},
        {"coolingSystem", "family_cooling", "ac_unit"}}},
    {{"optics", "family_optics", "visibility"}, {
        {"screenTechnology", "part_panel", "monitor"},
        {"screenResolution", "part_resolution", "hd"},
        {"refreshRate", "family_refresh_rate", "autorenew"},
        {"brightness", "family_brightness", "brightness_high"},
        {"fieldOfView", "family_field_of_view", "panorama_wide_angle"},
        {"lensType", "family_lenses", "lens_blur"},
        {"ipdAdjustment", "family_lens_spacing", "swap_horiz"},
        {"cameras", "family_cameras", "photo_camera"},
        {"sensors", "family_sensors", "sensors"},
        {"imu", "family_gyroscope", "3d_rotation"}}},
    {Features, {
        {"wifiVersion", "family_wifi", "wifi"},
        {"bluetoothVersion", "family_bluetooth", "bluetooth"},
        {"usbConnection", "family_usb", "usb"},
        {"handTracking", "family_hand_tracking", "back_hand"},
        {"eyeTracking", "family_eye_tracking", "visibility"},
        {"faceTracking", "family_face_tracking", "face"},
        {"passthrough", "family_passthrough", "flip_camera_android"},
        {"spatialAudio", "part_spatial_audio", "surround_sound"},
        {"wirelessPC", "family_wireless_pc", "cast"},
        {"ownOS", "family_built_in_os", "apps"},
        {"appStore", "part_app_store", "storefront"},
        {"cloudGaming", "family_cloud_gaming", "cloud"}}},
};
// clang-format on

constexpr FamilyCaption SmartWatchParts[] = {
    {"strap", "family_strap", "watch"},
    {"case", "part_case", "trip_origin"},
    {"buttons", "family_buttons", "radio_button_checked"},
    {"connectors", "family_connectors", "link"},
    {"sideProtection", "family_side_guards", "shield"},
};

// Position matters in both part arrays, since a part is found by its index: 0 is the frame, 1 the
// back cover and 2 the stand. The paints below are ordered by index as well, so a new colour
// belongs at the end; one put in the middle would give every later index a different colour.
constexpr FamilyCaption TelevisionParts[] = {
    {"frame", "family_frame", "crop_free"},
    {"backCover", "family_back_cover", "flip_to_back"},
    {"stand", "family_stand", "desktop_windows"},
};

/// Televisions come in the first three.
constexpr FamilyPaint Paints[] = {
    {"option_case_black_key", Color::Rgb(50, 52, 60)},
    {"option_case_silver_key", Color::Rgb(178, 186, 198)},
    {"option_case_white_key", Color::Rgb(244, 244, 240)},
    {"option_case_blue_key", Color::Rgb(48, 108, 226)},
    {"option_case_red_key", Color::Rgb(214, 36, 50)},
    {"family_green", Color::Rgb(16, 156, 116)},
    {"part_orange", Color::Rgb(240, 122, 36)},
    {"part_purple", Color::Rgb(138, 82, 220)},
    {"part_gold", Color::Rgb(222, 178, 110)},
};

} // namespace

// Returns a reference to a table that lives as long as the program. Categories and their
// parameters come in the order written above.
const std::vector<FamilyCategory>& CategoriesOf(data::Family family) {
    switch (family) {
    case data::Family::Headphones:
        return Headphones;
    case data::Family::SmartWatch:
        return SmartWatch;
    case data::Family::Television:
        return Television;
    case data::Family::Laptop:
        return Laptop;
    case data::Family::VR:
        return VR;
    default:
        // The smartphone ends here, as does any value that is none of the five families. CaptionOf
        // passes the exception on, so it throws for a smartphone whatever the parameter.
        throw std::out_of_range("the smartphone has a table of its own");
    }
}

// Walks the pages in order and returns the first parameter whose name matches exactly, including
// case. Category names are not compared: "optics" throws for a VR headset, while "lensType" is
// found on that page and gives family_lenses. No name occurs twice among one family's parameters,
// and a repeated one would hide the later entry.
const FamilyCaption& CaptionOf(data::Family family, std::string_view parameter) {
    for (const FamilyCategory& category : CategoriesOf(family))
        for (const FamilyCaption& caption : category.parameters)
            if (caption.name == parameter)
                return caption;
    // Reached only when the family has a table but the name is not in it. The message carries the
    // name, so a mistyped parameter can be recognised.
    throw std::out_of_range("no caption for " + std::string(parameter));
}

// Unlike CategoriesOf, this accepts every family, the smartphone included. A family without
// painted parts gives an empty span, so a loop over the result simply does nothing.
std::span<const FamilyCaption> PaintedPartsOf(data::Family family) {
    if (family == data::Family::SmartWatch)
        return SmartWatchParts;
    // The empty span is spelled out with its type because the array must convert to the same type
    // for the two branches to agree.
    return family == data::Family::Television ? TelevisionParts : std::span<const FamilyCaption>();
}

// Televisions get black, silver and white, so their valid indices are 0 to 2. Any other family
// gets all nine, 0 to 8, even when it has no painted parts. A span does not promise to check an
// index, so callers must keep within its size.
std::span<const FamilyPaint> PaintsOf(data::Family family) {
    // Taking the first three relies on those colours staying at the front of the array, which must
    // never hold fewer than three.
    return std::span(Paints).first(family == data::Family::Television ? 3 : std::size(Paints));
}

} // namespace corvane::ui
