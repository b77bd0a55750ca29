/*
 * Keeps two counts of phones put on sale: one in the preferences, which lasts across runs and
 * raises `SecondPhoneOnSaleEvent`, and one in memory, which opens the rating prompt. A cancel arms
 * the yearly count in `RateAppTimer`.
 */
#include "UI/Stages/Game/Events/RatePrompt.h"

#include "Engine/AppSettings.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"

namespace corvane::ui {

namespace {

constexpr const char* KeyPhoneSalesCount = "PhoneSalesCount";
constexpr float PromptDelaySeconds = 2;
constexpr int YearsUntilAskedAgain = 5;

} // namespace

RatePrompt::RatePrompt() {
    warningFeedback.AddCloseButton("rate").Clicked += OpenRateApp;
    warningFeedback.AddCloseButton("cancel").Clicked.Add(*this, &RatePrompt::CanselRateApp);
}

void RatePrompt::CountSalesStart() {
    IncrementPhoneSalesCounter();
    // Once the player has rated, the run's counter no longer moves. The test for exactly 2 keeps a
    // third sale from asking again.
    if (!HasRated() && ++salesCounter_ == 2)
        StartCoroutine(FeedbackRoutine());
}

void RatePrompt::IncrementPhoneSalesCounter() {
    const int currentSales = Prefs().GetInt(KeyPhoneSalesCount) + 1;
    Prefs().SetInt(KeyPhoneSalesCount, currentSales);
    Log::Info("currentSales " + std::to_string(currentSales));
    if (currentSales == 2)
        SecondPhoneOnSaleEvent();
}

Routine RatePrompt::FeedbackRoutine() {
    co_await Seconds{PromptDelaySeconds};
    warningFeedback.Activity(true);
}

void RatePrompt::RateAppTimer() {
    // Years count only after a cancel. The next four calls return with counts of 1 to 4, and the
    // fifth opens the prompt.
    if (!rateAppIsCanseled_ || ++yearCounterForRateApp_ < YearsUntilAskedAgain)
        return;
    yearCounterForRateApp_ = 0;
    rateAppIsCanseled_ = false;
    warningFeedback.Activity(true);
}

bool RatePrompt::HasRated() {
    return Prefs().GetInt(KeyRateDone) == 1;
}

void RatePrompt::MarkRated() {
    Prefs().SetInt(KeyRateDone, 1);
}

void RatePrompt::OpenRateApp() {
    MarkRated();
    OpenSettingUrl("reviewUrl");
}

} // namespace corvane::ui
