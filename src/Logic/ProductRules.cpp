/*
 * Does the arithmetic of a product from its first build day to its last sale. During the build,
 * `AccrueDay` fills the accrued points, `PlainResearch` values them, and `WeeklyResearch` portions
 * a research total out. On sale, `OpenSales` sets the stock and the period; after that
 * `BeginSalesDay` must precede `SellCopies`, which reads the demand and the days left, and the
 * number sold goes on to `WinFollowers`.
 */
#include "Logic/ProductRules.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/Dynamic/Profile.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic::ProductRules {

namespace {

/// Of a day's buyers, between these percentages become followers.
constexpr float MinFollowersPercent = 5;
constexpr float MaxFollowersPercent = 14;

float DesignPointsBuffForWorkers(const ProductBase& product, const Team& team) {
    return product.accruedDesignPoints * team.GetTeamDesignPointsWithWorkersCount();
}

float TechnologyPointsBuffForWorkers(const ProductBase& product, const Team& team) {
    return product.accruedTechnologyPoints * team.GetTeamTechnologyPointsWithWorkersCount();
}

float DesignAndTechnologyPointsProduct(const ProductBase& product) {
    // Design weighs three times as much as technology: 50 and 30 give 180 / 10 * 2 = 36.
    return (product.designPoints * 3 + product.technologyPoints) / 10 * 2;
}

} // namespace

DayPoints AccrueDay(ProductBase& product, const Team& team, int buildDays) {
    const float days = float(std::max(buildDays, 1));
    // The divisor is the length of the whole build. With 60 design points, a team ratio of 0.5 and
    // 20 days, a day adds 3.025.
    const DayPoints day{(product.designPoints + team.GetTeamDesignPointsWithWorkersCount()) / days,
                        (product.technologyPoints + team.GetTeamTechnologyPointsWithWorkersCount()) / days};
    product.accruedDesignPoints += day.design;
    product.accruedTechnologyPoints += day.technology;
    return day;
}

int FixBugs(ProductBase& product, int drawn) {
    // With 3 bugs left and 4 drawn, 3 are fixed. `drawn` must not be negative.
    const int fixed = Clamp(product.bugs, 0, drawn);
    product.bugs = std::max(product.bugs - fixed, 0);
    return fixed;
}

float PlainResearch(const ProductBase& product, const Team& team) {
    const float work = DesignPointsBuffForWorkers(product, team) +
                       TechnologyPointsBuffForWorkers(product, team) +
                       DesignAndTechnologyPointsProduct(product) * 5 / 25;
    // The exponent makes research grow faster than the work: 8 gives 16, and 64 gives 256.
    return std::floor(std::pow(work, 4.0f / 3));
}

int WeeklyResearch(int research, int buildDays, int granted) {
    const int cap = std::max(RoundToInt(float(research) * 0.8f), 0);
    // Whole weeks only, and at least one. For a research of 1,000 and 30 build days, the cap of
    // 800 is spread over 4 weeks at 200 each.
    const int weeks = std::max(buildDays / 7, 1);
    // At least 1 a week, so a small cap is still paid out.
    const int perWeek = std::max(RoundToInt(float(cap) / float(weeks)), 1);
    // The last portion is only what remains: with 700 of 800 granted, 100 is left, and after that
    // 0.
    return Clamp(ToInt(double(cap) - granted), 0, perWeek);
}

void OpenSales(ProductBase& product, const Profile& company, int salesDays) {
    // The company's day counts from 0, the release day from 1.
    product.releaseDay = company.CurrentDay() + 1;
    product.releaseMonth = company.CurrentMonth();
    product.releaseYear = company.CurrentYear();
    // `daysSales` keeps the full length, while `daysRemainSales` counts down from it.
    product.daysSales = product.daysRemainSales = salesDays;
    product.copiesRemain = product.numberOfCopies;
}

void BeginSalesDay(ProductBase& product, float followers, float salesBoost) {
    // Raising the count to 1 before the subtraction keeps it from falling below 0.
    product.daysRemainSales = std::max(product.daysRemainSales, 1) - 1;
    product.willBeSold =
        DeviceEconomy::Demand(product.numberOfCopies, product.ranking, followers, salesBoost);
}

int SellCopies(ProductBase& product, int fluctuation) {
    const int wanted = DeviceEconomy::DailySales(product.willBeSold, product.daysSales,
                                                 product.daysRemainSales, fluctuation);
    // Stock limits the sale: if 500 are wanted and 120 remain, 120 are sold.
    const int sold = std::max(std::min(wanted, product.copiesRemain), 0);
    product.soldCopies = ToInt(double(product.soldCopies) + sold);
    product.copiesRemain = std::max(product.copiesRemain - sold, 0);
    // The divisor is at least 1, so a batch of 0 copies does not divide by zero.
    product.soldPercent =
        Clamp01(float(product.soldCopies) / float(std::max(product.numberOfCopies, 1))) * 100;
    product.incomeCurrent += product.IncomeForDevice() * float(sold);
    return sold;
}

float WinFollowers(ProductBase& product, int sold, float boostPercent) {
    const float percent = Rng().Range(MinFollowersPercent, MaxFollowersPercent);
    // With 200 sold, 10 percent drawn and a boost of 50, this is 1.5 * 20 = 30. Fractions are
    // kept.
    product.followersInDay = (boostPercent + 100) / 100 * (percent / 100 * float(sold));
    product.newFollowers += product.followersInDay;
    return product.followersInDay;
}

} // namespace corvane::logic::ProductRules
