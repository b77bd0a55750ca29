// The record of one device of any family, from the design in the workshop to the end of its sales.
#pragma once

#include "Engine/Event.h"
#include "Engine/JsonFwd.h"

#include <cstdint>
#include <string>

namespace corvane::logic {

/// The plain figures of a device, which a smartphone's saved snapshot shares.
struct ProductFigures {
    std::string productName;
    int releaseDay = 0;
    int releaseMonth = 0;
    int releaseYear = 0;
    int buildDays = 0;
    /// The review score, 0 to 10.
    float ranking = 0;
    int bugs = 0;
    /// The markup: a unit sells for its cost times (1 + extraCharge).
    float extraCharge = 0;
    /// As last computed; `SellingPrice()` brings it up to date.
    float sellingPrice = 0;
    int numberOfCopies = 0;
    float productionOutlay = 0;
    int copiesRemain = 0;
    int daysSales = 0;
    int daysRemainSales = 0;
    int willBeSold = 0;
    int willBeEarned = 0;
    float incomeCurrent = 0;
    float incomeCurrentInWeek = 0;
    int soldDeviceInWeek = 0;
    float soldPercent = 0;
    float newFollowers = 0;
    float followersInDay = 0;
    std::int64_t earnedMoney = 0;
    int soldCopies = 0;
    float accruedDesignPoints = 0;
    float accruedTechnologyPoints = 0;
    int indexInReleasedProduct = 0;
    float designPoints = 0;
    float technologyPoints = 0;
};

/// All of a product but its levels, for code that serves every family. It prices the batch.
class ProductBase : public ProductFigures {
public:
    static constexpr float MinExtraCharge = 0.1f;
    static constexpr float MaxExtraCharge = 3.0f;
    static constexpr int MinNumberOfCopies = 5'000;
    static constexpr int MaxNumberOfCopies = 2'100'000'000;

    float ProductionCost() const { return productionCost_; }
    /// Also sets the outlay and, if anyone listens, announces the cost.
    void SetProductionCost(float cost);
    /// Announces the cost again, with a fresh selling price. Does nothing without a listener.
    void UpdateProductionCost();
    /// Sets the markup from a slider position, 0 to 1.
    void ExtraCharge(float value);
    /// Sets the batch from a slider position: 1 is what 80 % of the money buys.
    void NumberOfCopies(float value, std::int64_t money);
    /// Recomputes and stores the unit price, rounded up.
    float SellingPrice();
    float IncomeForDevice() const { return productionCost_ * (1 + extraCharge); }

    /// Unit cost, name, selling price.
    UncopiedEvent<float, std::string, float> UpdateProductionCostActionEvent;
    /// Unit cost, markup, number of copies.
    UncopiedEvent<float, float, int> UpdateProductionActionEvent;

protected:
    void DescribeFigures(json::Fields& fields);
    void DescribePrices(json::Fields& fields);

private:
    float productionCost_ = 0;
};

/// `T` is the family's record of levels. A copy has the same values and none of the listeners.
template <class T>
class Product : public ProductBase {
public:
    /// A family lists its own keys first and then calls this.
    template <class Fields>
    void Describe(Fields& fields) {
        DescribeFigures(fields);
        fields("properties", properties);
        DescribePrices(fields);
    }

    T properties;
};

} // namespace corvane::logic
