// Turns a design's review sum into the score that the player sees.
#include "Logic/Workshop.h"

#include "Engine/Preferences.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/SmartphoneReview.h"

#include <algorithm>

namespace corvane::logic {

namespace {

/// From 0 to 10, before the price is known.
float CalculateInternalReviewScore(const data::SmartphoneProperties<int>& levels, float teamBonus, int year) {
    const float total = SmartphoneReview::TotalSum(levels, CorvaneLogic::OwnOSPoints()) + teamBonus;
    const float denominator = Workshop::ReviewDenominator(year);
    // A total of 30 against 40 gives 7.5, and 50 against 40 would give 12.5 but stops at 10. A
    // denominator of 0 or less gives 0 instead of a division.
    return denominator > 0 ? std::min(total / denominator * 10, 10.0f) : 0;
}

} // namespace

float Workshop::ReviewDenominator(int year) {
    const float threshold = SmartphoneReview::ReviewThreshold(year);
    if (Prefs().GetInt("PhoneSalesCount") <= 0)
        return threshold;
    // A third of the best sum stored for the year raises the bar: a threshold of 90 and a best sum
    // of 60 give 110.
    return threshold + Prefs().GetFloat("BestTotalSum_Year_" + std::to_string(year)) / 3;
}

float Workshop::CalculatePostMarkupReviewScore(float reviewBonus) const {
    const float internal =
        CalculateInternalReviewScore(smartphonePrototype.properties, reviewBonus, rawYear_);
    const float score = DeviceEconomy::PostMarkupRating(internal, markupPercent);
    // Without a markup the score stored earlier stays as it is.
    if (markupPercent > 0)
        Prefs().SetFloat("PostMarkupReviewScore", score);
    return score;
}

float Workshop::EvaluateDeviceRating(data::SmartphoneProperties<int> properties, int year, float markup,
                                     float teamBonus, float premiumFeatureBonus, bool ownOS) {
    // The properties are a copy, so the caller's design keeps its own system type.
    if (ownOS)
        properties.opSystemType = data::OwnOpSystemType;
    // The bonus comes on top of the capped score, so 10 and a bonus of 0.5 enter the markup as
    // 10.5. A negative bonus counts as 0.
    const float internal =
        std::max(premiumFeatureBonus, 0.0f) + CalculateInternalReviewScore(properties, teamBonus, year);
    return DeviceEconomy::RoundRating(DeviceEconomy::PostMarkupRating(internal, markup));
}

} // namespace corvane::logic
