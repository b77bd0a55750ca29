/*
 * Turns the chosen levels into points through two tables, one for design and one for technology,
 * and adds up a formula for each part of the device. Layout, screen, charging and package draw on
 * design points; cameras, processor, battery, sound and innovations draw on technology points. The
 * operating system is added last, and the yearly threshold is computed apart from all this.
 */
#include "Logic/SmartphoneReview.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic::SmartphoneReview {

namespace {

using Levels = data::SmartphoneProperties<int>;
/// The design (`d`) or technology (`t`) points of each chosen level.
using Points = data::SmartphoneProperties<float>;

constexpr float InnovationMultiplier = 12;

Points PointsOf(const Levels& levels, const data::SmartphoneProperties<std::vector<float>>& table) {
    Points points;
    // `at` throws for a level outside its table, and a negative level becomes a huge index and
    // throws too. Callers must pass levels that fit.
    for (const data::Parameter& parameter : Levels::Parameters())
        points[parameter] = table[parameter].at(std::size_t(levels[parameter]));
    return points;
}

float Square(float value) {
    return value * value;
}

/// Keeps a weak part from cancelling the parts that it is multiplied by.
float AtLeastOne(float value) {
    return std::max(value, 1.0f);
}

// Black counts by whether it was chosen, not by table points: it adds 5 instead of 1.
float SumSmartphoneDesign(const Points& d, bool black) {
    return d.designDecorationMarking + d.designDecorationLogotype + d.designDecorationStrokes +
           d.designMaterial + (black ? 5 : 1);
}

float SumSmartphoneInnovations(const Points& t) {
    constexpr float m = InnovationMultiplier;
    const float minor = t.othersOwnDevsESim + t.othersOwnDevsMicroSD + t.othersOwnDevsCardiogram +
                        t.othersOwnDevsBarometer + t.othersOwnDevsSonogram;
    // With the multiplier at 12, a point of durability counts once, a minor sensor or slot 6
    // times, AR, 3D touch, impermeability and 6G 12 times, wireless 42 times and 7G 48 times.
    return t.othersOwnDevsDurability + 0.5f * m * minor + m * (t.othersOwnDevsAR + t.othersOwnDevs3DTouch) +
           m * (t.othersOwnDevsImpermeability + t.othersOwnDevs6GInternet) +
           3.5f * m * t.othersOwnDevsWireless + 4 * m * t.othersOwnDevs7GInternet;
}

float SumSmartphoneLayout(const Points& d) {
    const float details = d.layoutCaseAngles + d.layoutCaseThickness + d.layoutCaseCenterButton +
                          d.layoutCaseSpeaker + d.layoutCaseBlocking + d.layoutCaseSoundButtons +
                          d.layoutCaseRoundings;
    // Width and height enter as a root mean square, which favours the larger: 2 and 14 give 10,
    // not their mean of 8. The details count a third each.
    return std::sqrt((Square(d.layoutCaseWidth) + Square(d.layoutCaseHeight)) * 0.5f) + details / 3;
}

float SumSmartphoneScreen(const Points& d) {
    const float squares = Square(d.layoutScreenWidth) + Square(d.layoutScreenHeight) +
                          Square(d.layoutScreenTechnology) + Square(d.layoutScreenResolution) +
                          Square(d.layoutScreenAngles);
    // The root mean square again lets one strong part stand out: 10 beside four zeros gives about
    // 4.5, where a mean would give 2.
    return std::sqrt(squares / 5) + 5 * (d.layoutScreenTouchID + d.layoutScreenFaceID) +
           10 * d.layoutScreenIslands;
}

// The root of the product rewards balance. Points of 4, 9 and 0 give 6, as the 0 counts as 1.
float Optics(float count, float megapixels, float scale) {
    return std::sqrt(AtLeastOne(count) * AtLeastOne(megapixels) * AtLeastOne(scale));
}

float SumSmartphoneRearCamera(const Points& t) {
    return Optics(t.camerasPrimaryCount, t.camerasPrimaryMpx, t.camerasPrimaryScale) +
           2 * (t.camerasPrimaryNightMode + t.camerasPrimaryFocusing + t.camerasPrimaryFlashlight) +
           5 * t.camerasPrimaryTelephoto;
}

float SumSmartphoneFrontCamera(const Points& t) {
    return Optics(t.camerasFrontCount, t.camerasFrontMpx, t.camerasFrontScale) + t.camerasFrontNightMode;
}

// Each further point for the kernel count doubles the speed term. Type 2 and batch 2 give a chip
// of 4, and count 3 with rate 6 gives a speed of 48, so the result is half the root of 16 + 48,
// which is 4.
float SumSmartphoneProcessor(const Points& t) {
    const float chip = AtLeastOne(t.othersProcessorType) * AtLeastOne(t.othersProcessorBatch);
    const float speed =
        std::exp2(AtLeastOne(t.othersProcessorKernelCount)) * AtLeastOne(t.othersProcessorRate);
    return 0.5f * std::sqrt(Square(chip) + speed);
}

float SumSmartphoneBattery(const Points& t) {
    // Volume and type multiply, so 4 and 9 give 6, while the two extras are added by weight.
    return std::sqrt(AtLeastOne(t.othersBatteryVolume) * AtLeastOne(t.othersBatteryType)) +
           6 * t.othersBatterySavingEnergy + 4 * t.othersBatteryExtreme;
}

float SumSmartphoneSound(const Points& t) {
    return t.othersSoundsVolume + t.othersSoundsQuality + t.othersSoundsStereo + t.othersSoundsAmplifier +
           t.othersSoundsSocket + t.othersSoundsVoLte + t.othersSoundsVibrations + t.othersSoundsSurround;
}

float SumSmartphoneCharging(const Points& d) {
    return 0.5f * (d.packageChargePsu + d.packageChargeWire + d.packageChargePower);
}

float SumSmartphonePackage(const Points& d) {
    return 0.5f * (d.packageContainerWidth + d.packageContainerHeight + d.packageContainerThickness);
}

} // namespace

float TotalSum(const Levels& levels, float ownOSPoints) {
    const auto& tables = data::CorvaneData::handler->smartphone;
    const Points d = PointsOf(levels, tables.designPoints);
    const Points t = PointsOf(levels, tables.technologyPoints);
    const float hardware = SumSmartphoneLayout(d) + SumSmartphoneScreen(d) + SumSmartphoneRearCamera(t) +
                           SumSmartphoneFrontCamera(t) + SumSmartphoneProcessor(t) + SumSmartphoneBattery(t) +
                           SumSmartphoneSound(t) + SumSmartphoneCharging(d) + SumSmartphonePackage(d);
    // The own system's points replace those of the table, but its level must still have a table
    // entry, since `PointsOf` has already looked it up.
    const float system = levels.opSystemType == data::OwnOpSystemType ? ownOSPoints : t.opSystemType;
    return SumSmartphoneDesign(d, levels.designColorBlack >= 1) + SumSmartphoneInnovations(t) + hardware +
           system;
}

float ReviewThreshold(int year) {
    // Rises by 12 a year from 2010 and reaches its cap of 170 in 2025; after that 4 a year are
    // added for ten years. So 2020 gives 50 + 120 = 170, and 2030 gives 50 + 170 + 20 = 240.
    const float steep = Clamp(12 * (float(year) - 2010), 0.0f, 170.0f);
    return 50 + steep + 4 * Clamp(float(year) - 2025, 0.0f, 10.0f);
}

} // namespace corvane::logic::SmartphoneReview
