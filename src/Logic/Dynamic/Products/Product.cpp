/*
 * Derives a batch's outlay and selling price from unit cost, markup and number of copies. The
 * setters store their figure and refresh the outlay before raising an event, so listeners find the
 * new values in place. The size of a batch depends on the unit cost, so the cost has to be known
 * before the copies are chosen.
 */
#include "Logic/Dynamic/Products/Product.h"

#include "Engine/Json.h"
#include "Engine/Numbers.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic {

namespace {

// Needs a unit cost above 0. Money of 1,000,000 at a cost of 100 gives 8,000 copies. Debt counts
// as no money, and the smallest batch is returned even when the money does not cover it.
int LargestBatch(std::int64_t money, float unitCost) {
    constexpr float spendableShare = 0.8f;
    const float affordable = float(std::max<std::int64_t>(money, 0)) * spendableShare / unitCost;
    if (std::isinf(affordable))
        return ProductBase::MinNumberOfCopies;
    return Clamp(ToInt(affordable), ProductBase::MinNumberOfCopies, ProductBase::MaxNumberOfCopies);
}

} // namespace

void ProductBase::SetProductionCost(float cost) {
    productionCost_ = cost;
    productionOutlay = float(numberOfCopies) * cost;
    UpdateProductionCost();
}

void ProductBase::UpdateProductionCost() {
    if (UpdateProductionCostActionEvent.HasListeners())
        UpdateProductionCostActionEvent(productionCost_, productName, SellingPrice());
}

void ProductBase::ExtraCharge(float value) {
    // Position 0.5 gives 0.1 + 2.9 * 0.5 = 1.55, so a unit sells for 2.55 times its cost.
    extraCharge = value > 0 ? MinExtraCharge + (MaxExtraCharge - MinExtraCharge) * value : MinExtraCharge;
    productionOutlay = productionCost_ * float(numberOfCopies);
    UpdateProductionActionEvent(productionCost_, extraCharge, numberOfCopies);
}

void ProductBase::NumberOfCopies(float value, std::int64_t money) {
    // A cost of 1 stands in while none is set, which avoids dividing by zero.
    const float unitCost = productionCost_ > 0 ? productionCost_ : 1;
    const int span = LargestBatch(money, unitCost) - MinNumberOfCopies;
    // With a largest batch of 8,000, position 0.5 gives 5,000 + 0.5 * 3,000 = 6,500 copies.
    numberOfCopies = ToInt(float(MinNumberOfCopies) + Clamp01(value) * float(span));
    productionOutlay = unitCost * float(numberOfCopies);
    UpdateProductionActionEvent(productionCost_, extraCharge, numberOfCopies);
}

float ProductBase::SellingPrice() {
    return sellingPrice = std::ceil(IncomeForDevice());
}

void ProductBase::DescribeFigures(json::Fields& fields) {
    JSON_FIELDS(fields, productName, releaseDay, releaseMonth, releaseYear, buildDays, ranking, bugs,
                extraCharge, sellingPrice, numberOfCopies, productionOutlay, copiesRemain, daysSales,
                daysRemainSales, willBeSold, willBeEarned, incomeCurrent, incomeCurrentInWeek,
                soldDeviceInWeek, soldPercent, newFollowers, followersInDay, earnedMoney, soldCopies,
                accruedDesignPoints, accruedTechnologyPoints, indexInReleasedProduct, designPoints,
                technologyPoints);
}

void ProductBase::DescribePrices(json::Fields& fields) {
    // Loading the cost through the setter recomputes the outlay from numberOfCopies, so
    // DescribeFigures has to come first, as it does in Product::Describe.
    fields.Property("ProductionCost", productionCost_, [this](float cost) { SetProductionCost(cost); });
    fields.Computed("SellingPrice", [this] { return SellingPrice(); });
}

} // namespace corvane::logic
