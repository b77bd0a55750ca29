// The release window of a finished device, and the road from it through the reviews to the start of sales.
#pragma once

#include "UI/Stages/Devices/CardModel.h"
#include "UI/Stages/Game/Production/StartSalesWindowProperties.h"
#include "UI/Widgets/Warning.h"

namespace corvane::logic {
class ProductBase;
}

namespace corvane::ui {

/// A smartphone's road runs through the events; any other device brings its own two actions.
class ProductRelease : public Warning {
public:
    using Action = std::function<void()>;

    ProductRelease();

    /// The cost is rounded up and the price cut to a whole number.
    void SetTexts(float productionCost, const std::string& productName, float sellingPrice);
    /// Opens the window; with `notify` it raises `ShowSalesInfoEvent`.
    void ShowSalesInfo(float currentDesign, float earlyDesign, float currentTechnology, float earlyTechnology,
                       bool notify);

    /// Writes the product's texts and compares it with `previous`, which may be null.
    void ShowProduct(logic::ProductBase& product, const logic::ProductBase* previous, bool notify);

    /// Opens the window for a device of one of the five other families.
    template <class Family>
    void ShowFamilyRelease(typename Family::Product& product, const typename Family::Product* previous,
                           Action showReviews, Action startSales) {
        BeginFamilyRelease(std::move(showReviews), std::move(startSales));
        model.UpdateModel(product);
        ShowProduct(product, previous, !std::exchange(product.releaseInfoShown, true));
    }

    void ShowReviews();
    void CloseReviews();
    void PrepareSales();
    /// Runs a family's start of sales, once.
    void CompleteProductRelease();
    /// Back to the smartphone's road.
    void ResetProductRelease();

    CardModel& model = Add<CardModel>("model");
    Text& textProductName = Add<Text>("name");
    Text& textProductionCost = Add<Text>("cost");
    Text& textSellingPrice = Add<Text>("price");
    StartSalesWindowProperties& comparison = Add<StartSalesWindowProperties>("comparison");
    Button& reviews = AddCloseButton("reviews");

    Event<> ShowSalesInfoEvent;
    Event<> ShowReviewsEvent;
    /// A smartphone's reviews were closed in the tutorial, which calls `PrepareSales` when it is ready.
    Event<> TutorialReviewsClosedEvent;
    /// Comes just before `StartSalesActionEvent`, for those who clear the screen of the production.
    Event<> PrepareSalesEvent;
    Event<> StartSalesActionEvent;

protected:
    /// The game screen resumes the clock whenever it is shown, also under a window that a load has reopened.
    void OnEnable() override;

private:
    void BeginFamilyRelease(Action showReviews, Action startSales);

    bool customProductRelease_ = false;
    Action customProductReviews_;
    Action customProductStartSales_;
};

} // namespace corvane::ui
