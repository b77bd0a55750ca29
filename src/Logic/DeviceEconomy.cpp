#include "Logic/DeviceEconomy.h"

#include "Engine/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane::logic::DeviceEconomy {

namespace {

/// A stretch of the sales period: where it ends, and its percentages of the days and of the copies.
struct SalesPhase {
    float end;
    float days;
    int copies;
};

constexpr SalesPhase SalesPhases[] = {
    {0.1667f, 16.67f, 28}, {0.5f, 33.33f, 18}, {0.6667f, 16.67f, 23}, {0.9167f, 25, 8}, {1, 8.33f, 23}};

const SalesPhase& PhaseAt(float elapsed, float daysSales) {
    for (const SalesPhase& phase : SalesPhases)
        if (elapsed <= phase.end * daysSales)
            return phase;
    return SalesPhases[0];
}

} // namespace

int BuildDays(float points) {
    return points > 0 ? CeilToInt(std::sqrt(120 / points) * points) : 0;
}

float PostMarkupRating(float internalRating, float markup) {
    const float percent = markup * 100;
    if (percent <= 0)
        return 10;
    return std::min(std::sqrt(internalRating * 10 / percent) * internalRating, 10.0f);
}

int Demand(int copies, float rating, float followers, float salesBoost) {
    const float wanted = std::max(std::sqrt(rating / 10) * float(copies), rating / 5 * followers);
    // Compared as integers, because a large batch can round up on its way to a float.
    return std::min(copies, ToInt(wanted * (std::max(salesBoost, 0.0f) + 1)));
}

int DailySales(int target, int daysSales, int daysRemain, int fluctuation) {
    if (daysSales < 1)
        return 0;
    const SalesPhase& phase = PhaseAt(float(daysSales) - float(daysRemain), float(daysSales));
    const int phaseDays = std::max(ToInt(phase.days / 100 * float(daysSales)), 1);
    return ToInt(float(phase.copies + fluctuation) / 100 * float(target) / float(phaseDays));
}

float RoundRating(float rating) {
    const std::string text = NumberText(rating, 1, 1);
    std::from_chars(text.data(), text.data() + text.size(), rating);
    return rating;
}

} // namespace corvane::logic::DeviceEconomy
