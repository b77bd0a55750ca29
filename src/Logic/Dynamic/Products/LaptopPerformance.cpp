/*
 * Rates a laptop design for its purpose. Model clamps the levels, scales them to 0..1 and runs six
 * steps that share one result: component scores, heat, balance, frame rate, battery with screen,
 * and finally the purpose score from 0 to 100. Rating then turns that score into a press grade and
 * takes the markup and the operating system into account. The helpers at the end hold the curves
 * and weights that depend on temperature or purpose.
 */
#include "Logic/Dynamic/Products/LaptopPerformance.h"

#include "Engine/Numbers.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/Dynamic/Products/FamilyParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane::logic::LaptopPerformance {

namespace {

using data::LaptopBodyType;
using data::LaptopProperties;
using data::LaptopPurpose;

/// One evaluation. Each step reads the figures of those before it.
class Model {
public:
    Model(const LaptopProperties<int>& values, LaptopPurpose purpose)
        : p_(LaptopParameters::Clamp(values)), n_(LaptopParameters::Normalized(p_)), purpose_(purpose) {}

    // The order is fixed. Frames need the thermal multiplier and the balance, and the purpose
    // score needs the frame rate, the battery and the screen.
    LaptopPerformanceResult Evaluate() {
        RateComponents();
        RateHeat();
        RateBalance();
        RateFrames();
        RateBatteryAndScreen();
        RatePurpose();
        return r_;
    }

private:
    void RateComponents() {
        cpu_ = 0.5f * n_.processor + 0.25f * n_.cores + 0.25f * n_.frequency;
        // A card at 1 with its power at 0.5 gets 0.6 / 1 = 0.6, which leaves the graphics score
        // 0.78 of its value. Surplus power earns nothing, and the 0.2 keeps the divisor above
        // zero.
        r_.powerAdequacy = Clamp01((0.8f * n_.gpuPower + 0.2f) / (0.8f * n_.graphicsCard + 0.2f));
        gpu_ = (0.5f * n_.graphicsCard + 0.3f * n_.gpuPower + 0.2f * n_.vram) *
               (0.45f + 0.55f * r_.powerAdequacy);
        // The first gigabytes count most. The divisor is 1 - e^-3, so that the top level gives the full 0.7.
        memory_ = 0.3f * n_.ramSpeed + 0.7f * (1 - std::exp(-3 * n_.ram)) / 0.95021296f;
        cooling_ = 0.45f * n_.coolingSystem + 0.25f * n_.coolingFans + 0.3f * n_.heatPipes;
        r_.cpu = cpu_ * 100;
        r_.gpu = gpu_ * 100;
        r_.memory = memory_ * 100;
        r_.cooling = cooling_ * 100;
    }

    void RateHeat() {
        const bool thin = LaptopBodyType(p_.bodyType) == LaptopBodyType::Ultrabook;
        const bool roomy = LaptopBodyType(p_.bodyType) == LaptopBodyType::Gaming;
        const float bodyHeat = thin ? 7.f : roomy ? -8.f : 0.f;
        const float bodyCooling = thin ? -0.1f : roomy ? 0.14f : 0.f;
        // With everything at the top, an ordinary body reaches 52 + 18 + 26 + 12 - 32 = 76.
        // Without cooling it would be 108, which the limit cuts to 105.
        r_.temperature =
            Clamp(bodyHeat + 52 + 18 * cpu_ + 26 * gpu_ + 12 * n_.gpuPower - 32 * cooling_, 45.f, 105.f);
        r_.thermalMultiplier = ThermalMultiplier(r_.temperature);
        // With all levels at their lowest, an Ultrabook gets 0.08 / 0.16 = 0.5, while an ordinary
        // body already gets 1.
        r_.coolingAdequacy = Clamp01((bodyCooling + 0.18f + 0.82f * cooling_) /
                                     (0.16f + 0.35f * cpu_ + 0.35f * gpu_ + 0.14f * n_.gpuPower));
    }

    void RateBalance() {
        // The base of 0.12 keeps the share below defined when both scores are 0.
        const float cpu = 0.12f + 0.88f * cpu_;
        const float gpu = 0.12f + 0.88f * gpu_;
        const float creatorLoad = purpose_ == LaptopPurpose::Creator ? 0.15f : 0.f;
        // Each 0.1 by which the graphics share misses its target costs 0.2. Equal chips have a
        // share of 0.5, which gives 0.8 for gaming and 0.7 for work.
        r_.cpuGpuMatch = Clamp01(1 - 2 * std::abs(gpu / (cpu + gpu) - PurposeGpuTarget(purpose_)));
        r_.ramAdequacy =
            Clamp01((0.12f + 0.88f * n_.ram) / (creatorLoad + 0.73f * std::max(cpu_, gpu_) + 0.12f));
        r_.vramAdequacy =
            Clamp01((0.1f + 0.9f * n_.vram) / (0.4f * n_.screenResolution + 0.5f * n_.graphicsCard + 0.1f));
        // The weights add up to 1, so the balance runs from 0 to 100. The later steps read it
        // through Balance(), which scales it back to 0..1.
        r_.balance = 100 * (0.15f * r_.coolingAdequacy + 0.2f * r_.ramAdequacy + 0.5f * r_.cpuGpuMatch +
                            0.15f * r_.vramAdequacy);
    }

    void RateFrames() {
        // Only the weaker of video memory and power counts, so one cannot make up for the other.
        const float core = 0.12f * memory_ + 0.28f * cpu_ + 0.42f * gpu_ +
                           0.08f * std::min(r_.vramAdequacy, r_.powerAdequacy) + 0.1f * Balance();
        // A core of 1 with perfect matches gives 260 frames. Poor memory takes away at most 45
        // percent, and each of the other two factors at most half.
        const float frames = (0.55f + 0.45f * r_.ramAdequacy) * (0.5f + 0.5f * r_.cpuGpuMatch) *
                             (0.5f + 0.5f * r_.vramAdequacy) * (245 * std::pow(core, 1.5f) + 15);
        // Reads the raw level, not the scaled one. 200 frames become 130 at level 1 and 70 at
        // level 2.
        const float resolution = p_.screenResolution == 1 ? 0.65f : p_.screenResolution == 2 ? 0.35f : 1.f;
        r_.fps = std::max(1, RoundToInt(frames * resolution * r_.thermalMultiplier));
    }

    void RateBatteryAndScreen() {
        // The constant 0.35 keeps the drain above zero for the weakest parts, so the division
        // below is defined.
        const float drain = 0.4f * n_.gpuPower + 0.55f * n_.graphicsCard + 0.45f * cpu_ + 0.35f;
        r_.batteryEfficiency =
            Clamp01((0.65f * n_.batteryCapacity + 0.35f) * (1 + 0.6f * n_.energySaving) / drain);
        r_.screen = 0.3f * n_.screenResolution + 0.45f * n_.screenTechnology + 0.25f * n_.brightness;
    }

    void RatePurpose() {
        // The two factors cancel out, so the design adds the plain sum of the four values.
        const float design = (n_.diagonal + n_.thickness + float(p_.logotype) + n_.caseColor) * 0.25f * 4;
        r_.premiumBonus = PremiumBonus(p_, purpose_);
        // Perfect fitness gives 96, which leaves room for the design points. A fitness of 0.7 with
        // 2 design points and a bonus of 12 gives 67.2 + 2 + 12 = 81.2.
        r_.purposeScore = Clamp(r_.premiumBonus + (100 * Fitness() * 0.96f + design), 0.f, 100.f);
    }

    float Fitness() const {
        switch (purpose_) {
        case LaptopPurpose::Creator:
            return CreatorFitness();
        case LaptopPurpose::Gaming:
            return GamingFitness();
        case LaptopPurpose::Work:
            return WorkFitness();
        default:
            return BasicFitness();
        }
    }

    // The weights in each of the four fitness formulas add up to 1, with Extras counted as 0.05.
    // Raising one weight means lowering another, or the purposes stop being comparable.
    float CreatorFitness() const {
        return 0.03f * Connectivity() + 0.14f * cpu_ + 0.12f * gpu_ + 0.09f * r_.vramAdequacy +
               0.15f * memory_ + 0.1f * n_.storage + 0.2f * r_.screen + 0.12f * Balance() +
               0.05f * ThermalComfort();
    }

    float GamingFitness() const {
        const float fps = float(r_.fps);
        const float refresh =
            ParseNumber(LaptopParameters::Tables().textValues.refreshRate[std::size_t(p_.refreshRate)]);
        // Frames beyond the screen's refresh rate are wasted: 200 frames on 144 Hz give 0.72.
        // Below 60 frames the divisor stays at 60, so 30 frames give 0.5.
        const float framesShown = std::min(fps, refresh) / std::max(fps, 60.f);
        // Heat weighs heavily here. It has already lowered the frame rate, and the last factor
        // scales the whole sum once more.
        return (0.03f * Connectivity() + 0.27f * Clamp01(fps / 220) + 0.13f * gpu_ + 0.16f * Balance() +
                0.08f * r_.vramAdequacy + 0.05f * r_.powerAdequacy + 0.07f * memory_ + 0.07f * cooling_ +
                0.09f * ThermalComfort() + 0.05f * Clamp01(framesShown)) *
               (0.55f + 0.45f * Clamp01(r_.thermalMultiplier));
    }

    float WorkFitness() const {
        return 0.03f * Connectivity() + 0.25f * cpu_ + 0.18f * memory_ + 0.1f * n_.storage +
               0.15f * r_.batteryEfficiency + 0.12f * Balance() + 0.08f * ThermalComfort() +
               0.04f * r_.screen + Extras();
    }

    /// An everyday laptop needs only enough speed, and loses for a graphics chip that it has no use for.
    float BasicFitness() const {
        const float speed = Clamp01((cpu_ + gpu_) / 0.8f);
        // Only what exceeds 0.4 costs anything. A card at 0.9 loses 0.3, and card and power both
        // at the top leave 0.4.
        const float thrift = Clamp01(1 - 0.6f * std::max(n_.graphicsCard - 0.4f, 0.f) -
                                     0.4f * std::max(n_.gpuPower - 0.4f, 0.f));
        return 0.1f * thrift + 0.06f * Connectivity() + 0.08f * r_.screen + 0.14f * speed +
               0.22f * Balance() + 0.13f * ThermalComfort() + 0.22f * r_.batteryEfficiency + Extras();
    }

    float Balance() const { return r_.balance / 100; }
    // Full comfort up to 70 degrees, then falling evenly to 0 at 105, the highest temperature that
    // RateHeat gives.
    float ThermalComfort() const { return Clamp01(1 - std::max(r_.temperature - 70, 0.f) / 35); }
    float Extras() const { return 0.05f * (n_.webcam + float(p_.fingerprint) + float(p_.fastCharge)) / 3; }

    float Connectivity() const {
        return (n_.wifiVersion + n_.bluetoothVersion + n_.ethernet + n_.hdmiVersion + n_.usbPorts +
                n_.thunderbolt) /
               6;
    }

    // Must stay declared before n_, because members are initialised in the order of declaration
    // and n_ is computed from p_.
    const LaptopProperties<int> p_;
    /// The levels scaled to 0..1.
    const LaptopProperties<float> n_;
    const LaptopPurpose purpose_;
    LaptopPerformanceResult r_;
    /// The component scores from 0 to 1; the result holds them as percentages.
    float cpu_ = 0, gpu_ = 0, memory_ = 0, cooling_ = 0;
};

} // namespace

LaptopPerformanceResult Evaluate(const LaptopProperties<int>& values, LaptopPurpose purpose) {
    return Model(values, purpose).Evaluate();
}

float Rating(const LaptopPerformanceResult& performance, float markup, float operatingSystemContribution) {
    // A purpose score of 74.6 without a system contribution gives 7.46, which is rounded to 7.5
    // below if the markup does not lower it.
    const float internal = Clamp(performance.purposeScore / 10 + operatingSystemContribution, 0.f, 10.f);
    return Round(std::min(internal, DeviceEconomy::PostMarkupRating(internal, markup)) * 10) / 10;
}

// Neighbouring pieces meet at their ends, such as 0.96 at 89 and 0.88 at 94, so the speed never
// jumps. The last piece is the steepest: it falls from 0.75 to 0.6 within a single degree.
float ThermalMultiplier(float temperature) {
    if (temperature <= 89)
        return Lerp(1, 0.96f, (temperature - 84) / 5);
    if (temperature <= 94)
        return Lerp(0.96f, 0.88f, (temperature - 89) / 5);
    if (temperature <= 99)
        return Lerp(0.88f, 0.75f, (temperature - 94) / 5);
    return Lerp(0.75f, 0.6f, temperature - 99);
}

float PurposeGpuTarget(LaptopPurpose purpose) {
    return purpose == LaptopPurpose::Work ? 0.35f : purpose == LaptopPurpose::Gaming ? 0.6f : 0.5f;
}

float PremiumBonus(const LaptopProperties<int>& p, LaptopPurpose purpose) {
    const auto worth = [&p](float touchscreen, float faceRecognition) {
        // The limit of 12 is just reached by a work laptop with both features, 5 + 7.
        return std::min(12.f, (p.touchscreen > 0 ? touchscreen : 0) +
                                  (p.faceRecognition > 0 ? faceRecognition : 0));
    };
    switch (purpose) {
    case LaptopPurpose::Basic:
        return worth(3, 4);
    case LaptopPurpose::Work:
        return worth(5, 7);
    case LaptopPurpose::Creator:
        return worth(7, 3);
    default:
        return worth(1, 1);
    }
}

float ParseNumber(std::string_view text) {
    std::string kept(text);
    // Digits from separate numbers run together, so a label must hold only one: "60/120" would
    // become 60120.
    std::erase_if(kept, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    float number = 0;
    const char* end = kept.data() + kept.size();
    const auto [stop, error] = std::from_chars(kept.data(), end, number);
    // The whole remainder must parse. An empty one, or one with two decimal points, gives 60.
    return error == std::errc() && stop == end ? number : 60;
}

} // namespace corvane::logic::LaptopPerformance
