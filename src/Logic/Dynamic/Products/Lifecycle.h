// The steps of production and sales that are the same for every family. `FamilyLifecycle` takes them in turn.
#pragma once

#include "Engine/Event.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"

namespace corvane::logic {

class CorvaneLogic;

class Lifecycle : public Tracked {
public:
    /// Draws from `min` up to but not including `max`.
    using RandomRange = std::function<int(int min, int max)>;

    /// Without `random`, the sales period, daily sales and bug fixing draw from `Rng()`.
    explicit Lifecycle(CorvaneLogic& logic, RandomRange random = {});

    // The marketing's boosts, which the controller renews before each day.
    float SalesBoost() const { return salesBoost_; }
    void SetSalesBoost(float value) { salesBoost_ = value; }
    float RankingBoost() const { return rankingBoost_; }
    void SetRankingBoost(float value) { rankingBoost_ = value; }
    float FollowersBoostPercent() const { return followersBoostPercent_; }
    void SetFollowersBoostPercent(float value) { followersBoostPercent_ = value; }

    /// After every change to the family's products or opened levels.
    Event<> Changed;

protected:
    /// A number for the calendar's date that grows by one each day.
    int Today() const;
    /// A company is being played, and it is building nothing and working on no contract.
    bool IsTeamFree() const;

    void BuildForDay(ProductBase& product, ProductHistory& history);
    void PutOnSale(ProductBase& product, ProductHistory& history);
    void SellForDay(ProductBase& product, ProductHistory& history, float premiumBoost);

    CorvaneLogic& logic_;

private:
    void GrantWeeklyResearch(const ProductBase& product, ProductHistory& history);

    RandomRange random_;
    float salesBoost_ = 0;
    float rankingBoost_ = 0;
    float followersBoostPercent_ = 0;
};

} // namespace corvane::logic
