/*
 * Leads a finished device from the release window through its reviews to the start of sales.
 * `customProductRelease_` picks the road at each step: events for a smartphone, two stored actions
 * for another family. The flag outlasts those actions, so `ResetProductRelease` must run before a
 * smartphone can take its own road again.
 */
#include "UI/Stages/Game/Production/ProductRelease.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Products/Product.h"

#include <cmath>

namespace corvane::ui {

namespace {

void RunOnce(ProductRelease::Action& stored) {
    // The slot is emptied before the action runs, so a second call finds nothing to run, and an
    // action that stores a new one in the slot does not have it wiped afterwards.
    if (const auto action = std::exchange(stored, nullptr))
        action();
}

} // namespace

ProductRelease::ProductRelease() {
    reviews.Clicked.Add(*this, &ProductRelease::ShowReviews);
}

void ProductRelease::OnEnable() {
    if (IsOpen())
        PauseTimeEvent(true);
}

void ProductRelease::SetTexts(float productionCost, const std::string& productName, float sellingPrice) {
    // A cost of 120.2 shows as 121 $, while a price of 199.9 shows as 199 $.
    textProductionCost.Set(NumberText(std::ceil(productionCost)) + " $");
    textProductName.Set(productName);
    textSellingPrice.Set(std::to_string(ToInt(sellingPrice)) + " $");
}

void ProductRelease::ShowSalesInfo(float currentDesign, float earlyDesign, float currentTechnology,
                                   float earlyTechnology, bool notify) {
    comparison.CustomizeTheWindow(currentDesign, earlyDesign, currentTechnology, earlyTechnology);
    Activity(true);
    if (notify)
        ShowSalesInfoEvent();
}

void ProductRelease::BeginFamilyRelease(Action showReviews, Action startSales) {
    customProductRelease_ = true;
    customProductReviews_ = std::move(showReviews);
    customProductStartSales_ = std::move(startSales);
}

void ProductRelease::ShowProduct(logic::ProductBase& product, const logic::ProductBase* previous,
                                 bool notify) {
    SetTexts(product.ProductionCost(), product.productName, product.SellingPrice());
    // Without a previous product the comparison is made against 0 points.
    ShowSalesInfo(product.accruedDesignPoints, previous ? previous->accruedDesignPoints : 0,
                  product.accruedTechnologyPoints, previous ? previous->accruedTechnologyPoints : 0, notify);
}

void ProductRelease::ShowReviews() {
    if (customProductRelease_)
        RunOnce(customProductReviews_);
    else
        ShowReviewsEvent();
}

void ProductRelease::CloseReviews() {
    // Only a smartphone waits for the tutorial here; a family's device goes straight on to its
    // sales even then.
    if (!customProductRelease_ && InTutorial())
        TutorialReviewsClosedEvent();
    else
        PrepareSales();
}

void ProductRelease::PrepareSales() {
    // A family's device raises neither of the two events below, so its stored action has to do all
    // that its start of sales needs.
    if (customProductRelease_)
        return CompleteProductRelease();
    PrepareSalesEvent();
    StartSalesActionEvent();
}

void ProductRelease::CompleteProductRelease() {
    // The unused reviews action is dropped before the sales action runs. Dropped afterwards, it
    // could take with it the reviews of a release that the sales action had just begun.
    customProductReviews_ = nullptr;
    RunOnce(customProductStartSales_);
}

void ProductRelease::ResetProductRelease() {
    customProductRelease_ = false;
    customProductReviews_ = customProductStartSales_ = nullptr;
}

} // namespace corvane::ui
