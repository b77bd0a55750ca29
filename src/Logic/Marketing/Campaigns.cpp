/*
 * Turns the selected channels into campaigns, bills them by the week and adds up their effect. A
 * launch copies the selection and fixes the daily cost, so later toggles touch only the next
 * campaign. The boosts, in contrast, are summed from the channels' present state at every call, so
 * a mark that an analysis sets or loses changes running campaigns too.
 */
#include "Logic/Marketing/Campaigns.h"

#include "Engine/Numbers.h"

#include <algorithm>

namespace corvane::logic::campaigns {

namespace {

constexpr int DaysInWeek = 7;
constexpr float AnalysedFactor = 1.5f;

void AddScaled(Boosts& sum, const Boosts& part, float factor) {
    sum.sales += part.sales * factor;
    sum.followers += part.followers * factor;
    sum.ranking += part.ranking * factor;
}

Boosts OfChannels(const Marketing& marketing, const std::vector<int>& channels) {
    Boosts sum;
    for (const int channel : channels)
        AddScaled(sum, ChannelBoosts(marketing.AdvertisementTypes.at(std::size_t(channel))), 1);
    return sum;
}

} // namespace

// A marked channel with a sales boost of 0.2 brings 0.3.
Boosts ChannelBoosts(const AdvertisementType& type) {
    const float factor = type.analysisDone ? AnalysedFactor : 1;
    return {type.boostSales * factor, type.boostFollowers * factor, type.boostRating * factor};
}

bool IsSelected(const Marketing& marketing, int channel) {
    return std::ranges::count(marketing.ActiveButtonsIndexList, channel) > 0;
}

void ToggleChannel(Marketing& marketing, int channel) {
    std::vector<int>& selection = marketing.ActiveButtonsIndexList;
    const auto selected = std::ranges::find(selection, channel);
    if (selected == selection.end()) {
        if (std::ssize(selection) < MaxChannels)
            selection.push_back(channel);
    } else if (selection.size() > 1) {
        // Reached only while another channel remains, so toggling never empties a selection.
        selection.erase(selected);
    }
}

int SumUsagePricePerDay(const Marketing& marketing) {
    double sum = 0;
    for (const int channel : marketing.ActiveButtonsIndexList)
        if (std::size_t(channel) < marketing.AdvertisementTypes.size())
            sum += marketing.AdvertisementTypes[std::size_t(channel)].usagePricePerDay;
    return ToInt(sum);
}

void Launch(Marketing& marketing, int days, float coefficient) {
    // The budget coefficient is worked into the price here and also stored, because
    // `CalculateBoosts` scales the effect by it. Channels of 1,000 a day at 1.5 cost 1,500.
    const int costPerDay = RoundToInt(float(SumUsagePricePerDay(marketing)) * coefficient);
    marketing.ActiveAdvertisements.push_back(
        {days, costPerDay, coefficient, marketing.ActiveButtonsIndexList});
}

std::int64_t PassWeek(Marketing& marketing) {
    std::int64_t cost = 0;
    for (Advertisement& campaign : marketing.ActiveAdvertisements) {
        // Only days that are left are billed. A campaign of 10 days at 1,500 costs 10,500 in its
        // first week and 4,500 in its second, and is then removed.
        const int days = Clamp(campaign.Days, 0, DaysInWeek);
        // Widened before the multiplication, so a high daily cost cannot overflow an int.
        cost += std::int64_t(campaign.CostPerDay) * days;
        campaign.Days -= days;
    }
    std::erase_if(marketing.ActiveAdvertisements, [](const Advertisement& ended) { return ended.Days <= 0; });
    return cost;
}

void StartPromo(Marketing& marketing, int days, const Boosts& boosts) {
    marketing.presentationSalesBoost = boosts.sales;
    marketing.presentationFollowersBoost = boosts.followers;
    marketing.presentationRankingBoost = boosts.ranking;
    // The longer period wins, while the boosts are replaced. A 3-day promotion started with 5 days
    // left runs for 5 days with the new boosts.
    marketing.presentationDaysLeft = std::max(days, marketing.presentationDaysLeft);
}

Boosts CalculateBoosts(const Marketing& marketing) {
    Boosts sum;
    // The stored boosts count only while the promotion has days left.
    if (marketing.presentationDaysLeft > 0)
        sum = {marketing.presentationSalesBoost, marketing.presentationFollowersBoost,
               marketing.presentationRankingBoost};
    // Campaigns add up, so a channel that runs in two of them counts twice.
    for (const Advertisement& campaign : marketing.ActiveAdvertisements)
        AddScaled(sum, OfChannels(marketing, campaign.ActiveButtonsIndex), campaign.Coefficient);
    return sum;
}

} // namespace corvane::logic::campaigns
