// The formulas that all device families share: build time, the price's effect on reviews, demand and sales.
#pragma once

namespace corvane::logic::DeviceEconomy {

/// Grows with the square root of a design's points: 30 points take 60 days.
int BuildDays(float points);

/// The score after the press has seen the price. `markup` is a fraction of the cost; none at all scores 10.
/// The press finds ten percent of markup fair for each point: a 4.7 gets 5.2 at 39 %, and a 10 at 10 %.
float PostMarkupRating(float internalRating, float markup);

/// The copies that the market wants over the whole sales period; never more than were made.
int Demand(int copies, float rating, float followers, float salesBoost);

/// One day's share of `target`. `fluctuation` moves it by whole percentage points.
int DailySales(int target, int daysSales, int daysRemain, int fluctuation);

/// A score as the player reads it: one decimal, halves away from zero.
float RoundRating(float rating);

} // namespace corvane::logic::DeviceEconomy
