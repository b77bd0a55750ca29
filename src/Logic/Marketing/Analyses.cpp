/*
 * Keeps the marks that make channels strong, all in the shared `Marketing` record. `Conclude` sets
 * them on the drawn channels, and `PassMonth` clears them on a month count of its own. If they are
 * cleared while an analysis runs, a flag remembers it until `Conclude` hands it back and resets
 * it.
 */
#include "Logic/Marketing/Analyses.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane::logic::analyses {

namespace {

constexpr int PickedChannels = 3;
constexpr int CheapChannels = 4;
constexpr int MonthsBetweenExpiries = 4;

std::vector<int> DrawChannels(int count) {
    std::vector<int> drawn{Rng().Range(0, std::min(CheapChannels, count))};
    // Repeats are drawn again. The smaller of the two limits lets the loop end when there are
    // fewer than three channels.
    while (std::ssize(drawn) < std::min(PickedChannels, count))
        if (const int channel = Rng().Range(0, count); std::ranges::count(drawn, channel) == 0)
            drawn.push_back(channel);
    return drawn;
}

} // namespace

int MoneyPrice(float followers) {
    // For 100,000 followers this gives 50,000 + 20,000 = 70,000. Adding in double keeps the sum
    // from overflowing an int.
    return ToInt(double(ToInt(0.5f * followers)) + 20'000);
}

int ResearchPrice(float followers) {
    return ToInt(double(ToInt(0.01f * followers)) + 500);
}

bool Conclude(Marketing& marketing, int year) {
    // Names stay empty if fewer than three channels exist.
    std::array<std::string, PickedChannels> names;
    auto name = names.begin();
    for (const int channel : DrawChannels(int(marketing.AdvertisementTypes.size()))) {
        AdvertisementType& type = marketing.AdvertisementTypes[std::size_t(channel)];
        type.analysisDone = true;
        *name++ = type.analysisText;
    }
    marketing.AnalysisPrefabs.push_back({year, names[0], names[1], names[2]});
    marketing.analysisRunning = false;
    return std::exchange(marketing.analysisRenewed, false);
}

bool PassMonth(Marketing& marketing) {
    int& months = marketing.CountMonthsAfterAnalysis;
    // The count runs 1, 2, 3, 0, and the marks go at 0. A negative count is treated as 0.
    months = months < MonthsBetweenExpiries - 1 ? std::max(months, 0) + 1 : 0;
    if (months > 0)
        return false;
    for (AdvertisementType& type : marketing.AdvertisementTypes)
        type.analysisDone = false;
    marketing.analysisRenewed = marketing.analysisRunning;
    return true;
}

bool AnyMarked(const Marketing& marketing) {
    return std::ranges::any_of(marketing.AdvertisementTypes, &AdvertisementType::analysisDone);
}

} // namespace corvane::logic::analyses
