// The figures that the performance models give a laptop and a VR headset. They are saved with the product.
#pragma once

namespace corvane::json {
class Fields;
}

namespace corvane::logic {

struct LaptopPerformanceResult {
    void Describe(json::Fields& fields);
    bool operator==(const LaptopPerformanceResult&) const = default;

    // Component scores, 0 to 100.
    float cpu = 0;
    float gpu = 0;
    float memory = 0;
    float cooling = 0;
    /// Degrees, 45 to 105.
    float temperature = 0;
    /// The share of its speed that the heat leaves, 0.6 to 1.
    float thermalMultiplier = 0;
    /// 0 to 100.
    float balance = 0;
    // Fractions, 0 to 1.
    float powerAdequacy = 0;
    float ramAdequacy = 0;
    float vramAdequacy = 0;
    float coolingAdequacy = 0;
    float cpuGpuMatch = 0;
    float batteryEfficiency = 0;
    float screen = 0;
    /// 0 to 100; the press rates the laptop by it.
    float purposeScore = 0;
    /// The part of the purpose score that premium features gave.
    float premiumBonus = 0;
    int fps = 0;
};

struct VRPerformanceResult {
    void Describe(json::Fields& fields);
    bool operator==(const VRPerformanceResult&) const = default;

    int fps = 0;
    /// Milliseconds, 8 to 45.
    float latency = 0;
    /// 0 to 100.
    float comfort = 0;
    // Fractions, 0 to 1. The press rates the headset by the last.
    float tracking = 0;
    float display = 0;
    float battery = 0;
    float quality = 0;
};

} // namespace corvane::logic
