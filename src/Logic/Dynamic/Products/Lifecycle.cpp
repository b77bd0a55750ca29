#include "Logic/Dynamic/Products/Lifecycle.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/Dynamic/Products/Families.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic {

namespace {

/// The counts of a damaged save must not overflow.
void Add(int& count, int amount) {
    count = ToInt(double(count) + amount);
}

/// The most research that a product can give over its whole production, as it stands today.
int ResearchCap(const ProductBase& product, const Team& team) {
    const float base = product.accruedDesignPoints * team.GetTeamDesignPointsWithWorkersCount() +
                       product.accruedTechnologyPoints * team.GetTeamTechnologyPointsWithWorkersCount() +
                       (product.designPoints * 3 + product.technologyPoints) / 10 * 2 * 5 / 25;
    const int plain = FloorToInt(std::pow(base, 1.3333334f));
    const int skilled = ToInt(float(plain) * (team.GetTeamResearchPointsWithWorkersCount() + 1));
    return std::max(RoundToInt(float(skilled) * 0.8f), 0);
}

void RecordWeek(ProductHistory& history, int week, int sold) {
    if (history.weeklySales.empty() || history.salesLastWeek != week) {
        history.weeklySales.push_back(0);
        history.salesLastWeek = week;
    }
    Add(history.weeklySales.back(), sold);
}

/// Returns the income.
std::int64_t RecordSale(ProductBase& product, ProductHistory& history, int sold) {
    const float income = product.IncomeForDevice() * float(sold);
    history.salesRevenue = SaturatingAdd(history.salesRevenue, ToLong(income));
    product.incomeCurrent += income;
    product.earnedMoney = ToInt(double(history.salesRevenue));
    Add(product.soldCopies, sold);
    product.copiesRemain -= sold;
    product.soldPercent =
        Clamp01(float(product.soldCopies) / float(std::max(1, product.numberOfCopies))) * 100;
    product.willBeEarned = ToInt(double(product.willBeSold) * product.IncomeForDevice());
    return ToLong(income);
}

} // namespace

Lifecycle::Lifecycle(CorvaneLogic& logic, RandomRange random) : logic_(logic), random_(std::move(random)) {
    if (!random_)
        random_ = [](int min, int max) { return Rng().Range(min, max); };
}

int Lifecycle::Today() const {
    const Profile& profile = *logic_.currentProfile;
    return (profile.CurrentYear() * 48 + profile.CurrentMonth() * 4 + profile.CurrentWeek()) * 7 +
           profile.CurrentDay();
}

bool Lifecycle::IsTeamFree() const {
    const Profile* profile = logic_.currentProfile.get();
    if (!profile)
        return false;
    bool busy = profile->team.teamIsBusy || profile->buildDays > profile->passedDays ||
                profile->lastOSPrototype.buildDays > profile->lastOSPrototype.passedDays;
    ForEachFamily([&]<class Family>(Family) { busy = busy || profile->products.*Family::InProduction; });
    return !busy;
}

void Lifecycle::BuildForDay(ProductBase& product, ProductHistory& history) {
    const Team& team = logic_.currentProfile->team;
    Add(history.productionDaysPassed, 1);
    const int fixedBugs = Clamp(product.bugs, 0, random_(2, 5));
    product.bugs = std::max(product.bugs - fixedBugs, 0);
    const float days = float(std::max(product.buildDays, 1));
    const float design = (product.designPoints + team.GetTeamDesignPointsWithWorkersCount()) / days;
    const float technology =
        (product.technologyPoints + team.GetTeamTechnologyPointsWithWorkersCount()) / days;
    product.accruedDesignPoints += design;
    product.accruedTechnologyPoints += technology;
    logic_.CreateMiniBubbles(design, technology, fixedBugs);
    if (logic_.currentProfile->CurrentDay() == 0)
        GrantWeeklyResearch(product, history);
    if (history.productionDaysPassed >= product.buildDays) {
        history.phase = ProductPhase::AwaitingReviews;
        product.ranking = Clamp(product.ranking + rankingBoost_, 0.f, 10.f);
    }
}

void Lifecycle::GrantWeeklyResearch(const ProductBase& product, ProductHistory& history) {
    const int cap = ResearchCap(product, logic_.currentProfile->team);
    const int weeks = std::max(product.buildDays / 7, 1);
    const int perWeek = std::max(RoundToInt(float(cap) / float(weeks)), 1);
    const int grant = Clamp(ToInt(double(cap) - history.researchGranted), 0, perWeek);
    history.researchGranted += grant;
    logic_.SetEnhancePoints(logic_.EnhancePoints() + float(grant));
}

void Lifecycle::PutOnSale(ProductBase& product, ProductHistory& history) {
    const Profile& profile = *logic_.currentProfile;
    history.phase = ProductPhase::Sales;
    product.releaseDay = profile.CurrentDay() + 1;
    product.releaseMonth = profile.CurrentMonth();
    product.releaseYear = profile.CurrentYear();
    product.daysSales = product.daysRemainSales =
        random_(CorvaneLogic::MinSalesDays, CorvaneLogic::MaxSalesDays);
    product.copiesRemain = product.numberOfCopies;
}

void Lifecycle::SellForDay(ProductBase& product, ProductHistory& history, float premiumBoost) {
    product.daysRemainSales = std::max(product.daysRemainSales, 1) - 1;
    product.willBeSold = DeviceEconomy::Demand(product.numberOfCopies, product.ranking,
                                               logic_.FollowersPoints(), salesBoost_ + premiumBoost);
    const int wanted = DeviceEconomy::DailySales(product.willBeSold, product.daysSales,
                                                 product.daysRemainSales, random_(-5, 6));
    const int sold = std::max(std::min(wanted, product.copiesRemain), 0);
    RecordWeek(history, Today() / 7, sold);
    logic_.AddMoney(RecordSale(product, history, sold));
    WinFollowers(product, sold);
    if (product.daysRemainSales == 0 || product.copiesRemain <= 0)
        history.phase = ProductPhase::Complete;
}

void Lifecycle::WinFollowers(ProductBase& product, int sold) {
    product.followersInDay =
        Rng().Range(5.f, 14.f) / 100 * float(sold) * ((followersBoostPercent_ + 100) / 100);
    product.newFollowers += product.followersInDay;
    logic_.SetFollowersPoints(logic_.FollowersPoints() + product.followersInDay);
}

} // namespace corvane::logic
