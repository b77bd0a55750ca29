// The rules of advertising campaigns and of the presentation's promotion: what they cost and what they bring.
#pragma once

#include "Logic/Dynamic/Marketing.h"

#include <cstdint>

namespace corvane::logic::campaigns {

constexpr int MaxChannels = 5;

struct Boosts {
    /// A share of the demand: 0.25 is a quarter more.
    float sales = 0;
    /// In percent.
    float followers = 0;
    /// Added to the review score.
    float ranking = 0;
};

/// What a channel brings at a budget coefficient of 1. One that an analysis picked brings half as much again.
Boosts ChannelBoosts(const AdvertisementType& type);

bool IsSelected(const Marketing& marketing, int channel);
/// Adds a channel to the next campaign or takes it out. The last one stays, and a sixth is not added.
void ToggleChannel(Marketing& marketing, int channel);
/// What a day of the selected channels costs, before the budget coefficient.
int SumUsagePricePerDay(const Marketing& marketing);

/// Starts a campaign on the selected channels. It is paid for as its weeks end.
void Launch(Marketing& marketing, int days, float coefficient);
/// Takes a week off every campaign, ends those that have run out, and returns the cost of the days used.
std::int64_t PassWeek(Marketing& marketing);

/// Takes the new boosts, but never shortens a promotion that is running.
void StartPromo(Marketing& marketing, int days, const Boosts& boosts);

/// The promotion and all the campaigns together.
Boosts CalculateBoosts(const Marketing& marketing);

} // namespace corvane::logic::campaigns
