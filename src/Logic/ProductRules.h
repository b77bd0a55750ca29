// The daily and weekly steps of production and sales that a smartphone shares with the other five families.
#pragma once

#include "Logic/Dynamic/Products/Product.h"

namespace corvane::logic {

class Profile;
class Team;

namespace ProductRules {

/// In a day.
constexpr int MinBugsFixed = 2;
constexpr int MaxBugsFixed = 4;
/// A day's sales differ from the curve by up to this many percentage points.
constexpr int MaxFluctuation = 5;

struct DayPoints {
    float design, technology;
};

/// Adds one build day's share of the product's points and of the team's skill, and returns it.
DayPoints AccrueDay(ProductBase& product, const Team& team, int buildDays);
/// Returns how many were fixed: `drawn`, or as many as were left.
int FixBugs(ProductBase& product, int drawn);
/// The research that the work done so far is worth, before the team's research skill.
float PlainResearch(const ProductBase& product, const Team& team);
/// This week's share of four fifths of `research`, of which `granted` has been given already.
int WeeklyResearch(int research, int buildDays, int granted);

/// Dates the release and starts a sales period with the whole batch in stock.
void OpenSales(ProductBase& product, const Profile& company, int salesDays);
/// Takes a day off the sales period and renews the demand.
void BeginSalesDay(ProductBase& product, float followers, float salesBoost);
/// Books the day's copies and their income, and returns how many were sold.
int SellCopies(ProductBase& product, int fluctuation);
/// Books the buyers who became followers today, and returns them.
float WinFollowers(ProductBase& product, int sold, float boostPercent);

} // namespace ProductRules

} // namespace corvane::logic
