/*
 * Gives the JSON layer one field list per result; a figure added to a struct is not saved until it
 * is listed here too.
 */
#include "Logic/Dynamic/Products/PerformanceResults.h"

#include "Engine/Json.h"

namespace corvane::logic {

void LaptopPerformanceResult::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, cpu, gpu, memory, cooling, temperature, thermalMultiplier, balance, powerAdequacy,
                ramAdequacy, vramAdequacy, coolingAdequacy, cpuGpuMatch, batteryEfficiency, screen,
                purposeScore, premiumBonus, fps);
}

void VRPerformanceResult::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, fps, latency, comfort, tracking, display, battery, quality);
}

} // namespace corvane::logic
