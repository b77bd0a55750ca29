/*
 * Rates a VR headset from the levels of its parts. The levels are first clamped and scaled, then a
 * short-lived model works out frames, tracking, latency, comfort, display and battery, and blends
 * them into one quality. The press rating starts from that quality, and the bars compare the
 * figures with the limits of the form factor. Those limits come from one table, which the model
 * reads too.
 */
#include "Logic/Dynamic/Products/VRPerformance.h"

#include "Engine/Numbers.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/Dynamic/Products/FamilyParameters.h"

#include <algorithm>
#include <array>

namespace corvane::logic::VRPerformance {

namespace {

using data::VRFormFactor;
using data::VRProperties;

// Serves as the start that good parts subtract from, as the upper bound, and as the empty end of
// the latency bar.
constexpr float WorstLatency = 45;
// Frames are divided by these, so the last resolution leaves about 38% of the first one's frame
// rate.
constexpr std::array ResolutionLoads{1.f, 1.32f, 2.6f};
constexpr std::array RefreshCaps{72.f, 80.f, 90.f, 120.f, 144.f};

struct Form {
    float computeFactor;
    int maximumFps;
    float minimumLatency;
    float baseComfort;
};

Form FormOf(VRFormFactor form) {
    switch (form) {
    case VRFormFactor::ARGlasses:
        return {0.88f, 90, 10, 55};
    case VRFormFactor::PCVR:
        return {1.1f, 144, 8, 40};
    case VRFormFactor::PremiumMR:
        return {1, 144, 10, 45};
    default:
        return {1, 144, 10, 43};
    }
}

/// A level beyond the table takes its last entry.
template <std::size_t Size>
float AtLevel(const std::array<float, Size>& table, int level) {
    // The cast makes a negative level huge, so it takes the last entry too.
    return table[std::min(std::size_t(level), Size - 1)];
}

/// One evaluation. Each figure may read those before it.
class Model {
public:
    explicit Model(const VRProperties<int>& values)
        : p_(VRParameters::Clamp(values)), n_(VRParameters::Normalized(p_)),
          form_(VRFormFactor(p_.bodyType)) {}

    // The order matters: latency and comfort read the tracking, and the quality reads all the
    // others through `Core`.
    VRPerformanceResult Evaluate() {
        r_.fps = Fps();
        r_.tracking = Tracking();
        r_.latency = Latency();
        r_.comfort = Comfort();
        // The weights and the fixed 0.12 add up to 1, so the figure runs from 0.12 to 1.
        r_.display = 0.25f * n_.screenTechnology + 0.12f + 0.28f * n_.screenResolution + 0.15f * n_.lensType +
                     0.1f * n_.brightness + 0.1f * n_.fieldOfView;
        r_.battery = 0.48f * n_.batteryCapacity + 0.22f + 0.3f * n_.energySaving;
        r_.quality =
            Clamp01(0.05f * Features() + 0.88f * Core() + 0.03f * n_.storage +
                    0.02f * float(p_.chargingDock) + 0.01f * float(p_.carryCase) + 0.01f * n_.controllers);
        return r_;
    }

private:
    int Fps() const {
        // Only heat beyond the cooling costs frames. With both chips at 1 and cooling at 0.5 the
        // factor is 0.92.
        const float thermal = 1 - 0.16f * Clamp01((n_.processor + n_.gpu) * 0.5f - n_.coolingSystem);
        // Memory level with the graphics chip costs nothing. The 0.3 on both sides keeps the
        // division defined when the chip is at 0.
        const float ramFactor = 0.78f + 0.22f * Clamp01((n_.ram + 0.3f) / (n_.gpu + 0.3f));
        const float compute = 42 * n_.processor + (170 * n_.gpu + 38) + 12 * n_.ram + 6 * n_.memoryBandwidth +
                              3 * n_.storageSpeed;
        const float load = AtLevel(ResolutionLoads, p_.screenResolution) * (1 + 0.12f * n_.fieldOfView);
        const float frames = FormOf(form_).computeFactor * (ramFactor * (thermal * compute / load));
        // The tightest of three limits wins. With all parts at 1 and the last resolution, a
        // default headset computes 271 / 2.912, about 93 frames, so a 90 Hz screen holds it to 90.
        return RoundToInt(std::min({frames, AtLevel(RefreshCaps, p_.refreshRate), float(MaximumFps(form_))}));
    }

    float Tracking() const {
        // The common terms already reach 1, so the premium form's extra 0.04 can only make up for
        // something missing.
        return Clamp01(0.22f * n_.cameras + 0.16f + 0.22f * n_.sensors + 0.22f * n_.imu +
                       0.08f * n_.controllers + 0.04f * float(p_.handTracking) +
                       0.04f * float(p_.eyeTracking) + 0.02f * float(p_.faceTracking) +
                       (form_ == VRFormFactor::PremiumMR ? 0.04f : 0.f));
    }

    /// A PC headset hangs on its cable, unless it may go wireless and that is faster.
    float Link() const {
        if (form_ != VRFormFactor::PCVR)
            return n_.wifiVersion;
        return p_.wirelessPC == 1 ? std::max(n_.wifiVersion, n_.usbConnection) : n_.usbConnection;
    }

    float Latency() const {
        // With everything at 1 this is 45 - 35 = 10, or 8 for PCVR, which are the minimums in
        // `FormOf`. Change them together.
        const float latency = WorstLatency - 9 * n_.processor - 15 * r_.tracking - 6 * n_.refreshRate -
                              4 * Link() - n_.bluetoothVersion;
        return Clamp(form_ == VRFormFactor::PCVR ? latency - 2 : latency, 8.f, WorstLatency);
    }

    /// A battery weighs on any head; glasses also bring their chips' heat to the temples.
    float Comfort() const {
        const float fit = BaseComfort(form_) + 14 * n_.strap + 18 * n_.faceCushion + 12 * n_.ipdAdjustment +
                          6 * n_.lensType + 2 * r_.tracking;
        // The fit is capped before the battery is taken off, so a surplus cannot hide its weight.
        // Glasses with all at 1 reach 107, are cut to 100 and end at 82 after battery and heat.
        const float comfort = std::max(Clamp(fit, 0.f, 100.f) - 7 * n_.batteryCapacity, 0.f);
        if (form_ != VRFormFactor::ARGlasses)
            return comfort;
        return std::max(comfort - 4 * (n_.processor + n_.gpu) - 3 * n_.coolingSystem, 0.f);
    }

    float Features() const {
        return float(p_.spatialAudio + p_.passthrough + p_.appStore + p_.wirelessPC + p_.faceTracking +
                     p_.cloudGaming + p_.handTracking + p_.eyeTracking) /
               8;
    }

    /// What the buyers of this form factor care about.
    float Core() const {
        const float comfort = r_.comfort / 100;
        const float fps = Clamp01(float(r_.fps) / 120);
        // Maps 8 to 1 and 45 to 0, so the 37 is the span between the two bounds of `Latency`.
        const float latency = 1 - Clamp01((r_.latency - 8) / 37);
        // The weights of each case add up to 1, which keeps the form factors comparable.
        switch (form_) {
        case VRFormFactor::PremiumMR:
            return 0.2f * comfort + 0.28f * r_.tracking + 0.3f * r_.display + 0.22f * Features();
        case VRFormFactor::PCVR:
            return 0.12f * r_.display + 0.18f * r_.tracking + 0.43f * fps + 0.27f * latency;
        case VRFormFactor::ARGlasses:
            return 0.08f * r_.tracking + 0.1f * r_.display + 0.24f * r_.battery + 0.36f * comfort +
                   0.22f * float(p_.passthrough);
        default:
            return 0.1f * r_.display + 0.15f * r_.tracking + 0.15f * r_.battery + 0.2f * comfort +
                   0.22f * fps + 0.18f * latency;
        }
    }

    // Must stay declared before `n_` and `form_`: members are initialised in this order, and both
    // read it.
    const VRProperties<int> p_;
    /// The levels scaled to 0..1.
    const VRProperties<float> n_;
    const VRFormFactor form_;
    VRPerformanceResult r_;
};

} // namespace

VRPerformanceResult Evaluate(const VRProperties<int>& values) {
    return Model(values).Evaluate();
}

float Rating(const VRPerformanceResult& result, float markup, float osBonus) {
    // A quality of 0.8 with a bonus of 0.5 gives 7.2 + 1 + 0.1 = 8.3. The markup can then only
    // lower it.
    const float internal = Clamp(9 * result.quality + 1 + Clamp01(osBonus) * (1 - result.quality), 0.f, 10.f);
    return std::min(internal, DeviceEconomy::PostMarkupRating(internal, markup));
}

int MaximumFps(VRFormFactor form) {
    return FormOf(form).maximumFps;
}

float MinimumLatency(VRFormFactor form) {
    return FormOf(form).minimumLatency;
}

float BaseComfort(VRFormFactor form) {
    return FormOf(form).baseComfort;
}

float MaximumComfort(VRFormFactor form) {
    // The 52 is the sum of the weights in `Comfort`: 14 + 18 + 12 + 6 + 2. What battery and heat
    // take off is not counted.
    return std::min(BaseComfort(form) + 52, 100.f);
}

Indicators IndicatorValues(const VRProperties<int>& p, const VRPerformanceResult& result) {
    const auto form = VRFormFactor(p.bodyType);
    return {Clamp01(float(result.fps) / float(MaximumFps(form))),
            1 - InverseLerp(MinimumLatency(form), WorstLatency, result.latency),
            Clamp01(result.comfort / MaximumComfort(form))};
}

} // namespace corvane::logic::VRPerformance
