/*
 * Moves a product through production and sales, one call per day, for any family, since it works
 * only on ProductBase and ProductHistory. BuildForDay ends in AwaitingReviews, PutOnSale opens the
 * sales, and SellForDay ends in Complete. The daily methods do not check the phase, so the caller
 * must keep that order and have a current profile.
 */
#include "Logic/Dynamic/Products/Lifecycle.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/ProductRules.h"
#include "Logic/TeamWork.h"

#include <algorithm>

namespace corvane::logic {

using namespace ProductRules;

namespace {

/// The counts of a damaged save must not overflow.
void Add(int& count, int amount) {
    // Adds as double, because an int sum could overflow before ToInt sees it.
    count = ToInt(double(count) + amount);
}

void RecordWeek(ProductHistory& history, int week, int sold) {
    // Days of the same week add to the last entry. A week without a sales day gets no entry.
    if (history.weeklySales.empty() || history.salesLastWeek != week) {
        history.weeklySales.push_back(0);
        history.salesLastWeek = week;
    }
    Add(history.weeklySales.back(), sold);
}

/// Returns the income.
std::int64_t RecordSale(ProductBase& product, ProductHistory& history, int sold) {
    const std::int64_t income = ToLong(product.IncomeForDevice() * float(sold));
    history.salesRevenue = SaturatingAdd(history.salesRevenue, income);
    // Derived from the 64-bit total instead of being added up separately, so the two cannot drift
    // apart.
    product.earnedMoney = ToInt(double(history.salesRevenue));
    product.willBeEarned = ToInt(double(product.willBeSold) * product.IncomeForDevice());
    return income;
}

} // namespace

Lifecycle::Lifecycle(CorvaneLogic& logic, RandomRange random) : logic_(logic), random_(std::move(random)) {
    if (!random_)
        random_ = [](int min, int max) { return Rng().Range(min, max); };
}

int Lifecycle::Today() const {
    const Profile& profile = *logic_.currentProfile;
    // A month has 4 weeks and a year 48. Year 1, month 2, week 3, day 4 gives (48 + 8 + 3) * 7 + 4
    // = 417, and dividing by 7 gives back week 59.
    return (profile.CurrentYear() * 48 + profile.CurrentMonth() * 4 + profile.CurrentWeek()) * 7 +
           profile.CurrentDay();
}

bool Lifecycle::IsTeamFree() const {
    // Without a profile the team does not count as free.
    return logic_.currentProfile && !IsTeamOccupied(*logic_.currentProfile);
}

void Lifecycle::BuildForDay(ProductBase& product, ProductHistory& history) {
    Add(history.productionDaysPassed, 1);
    const int fixedBugs = FixBugs(product, random_(MinBugsFixed, MaxBugsFixed + 1));
    const auto [design, technology] = AccrueDay(product, logic_.currentProfile->team, product.buildDays);
    logic_.CreateMiniBubbles(design, technology, fixedBugs);
    // Comes before the completion check, so a last day that falls on day 0 still earns research.
    if (logic_.currentProfile->CurrentDay() == 0)
        GrantWeeklyResearch(product, history);
    if (history.productionDaysPassed >= product.buildDays) {
        history.phase = ProductPhase::AwaitingReviews;
        product.ranking = Clamp(product.ranking + rankingBoost_, 0.f, 10.f);
    }
}

void Lifecycle::GrantWeeklyResearch(const ProductBase& product, ProductHistory& history) {
    const Team& team = logic_.currentProfile->team;
    const float research = PlainResearch(product, team) * (team.GetTeamResearchPointsWithWorkersCount() + 1);
    // Passes on what was granted so far, so the running total must be updated after each grant.
    const int grant = WeeklyResearch(ToInt(research), product.buildDays, history.researchGranted);
    history.researchGranted += grant;
    logic_.SetEnhancePoints(logic_.EnhancePoints() + float(grant));
}

void Lifecycle::PutOnSale(ProductBase& product, ProductHistory& history) {
    history.phase = ProductPhase::Sales;
    OpenSales(product, *logic_.currentProfile,
              random_(CorvaneLogic::MinSalesDays, CorvaneLogic::MaxSalesDays));
}

void Lifecycle::SellForDay(ProductBase& product, ProductHistory& history, float premiumBoost) {
    // Prepares the day's figures on the product, so it must come before SellCopies.
    BeginSalesDay(product, logic_.FollowersPoints(), salesBoost_ + premiumBoost);
    const int sold = SellCopies(product, random_(-MaxFluctuation, MaxFluctuation + 1));
    RecordWeek(history, Today() / 7, sold);
    logic_.AddMoney(RecordSale(product, history, sold));
    logic_.SetFollowersPoints(logic_.FollowersPoints() + WinFollowers(product, sold, followersBoostPercent_));
    // Sales end when either the days or the copies run out.
    if (product.daysRemainSales == 0 || product.copiesRemain == 0)
        history.phase = ProductPhase::Complete;
}

} // namespace corvane::logic
