// Counts the phones put on sale, and after the second of a run invites the player to rate the game.
#pragma once

#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class RatePrompt : public Node {
public:
    static constexpr const char* KeyRateDone = "rate_app_done";

    RatePrompt();

    /// A smartphone has gone on sale.
    void CountSalesStart();
    /// A year has ended. The fifth after a cancel asks again.
    void RateAppTimer();

    static bool HasRated();
    static void MarkRated();

    /// The second phone ever has gone on sale on this device, which starts the daily reward.
    Event<> SecondPhoneOnSaleEvent;

    Warning& warningFeedback = Add<Warning>("prompt");

private:
    void IncrementPhoneSalesCounter();
    Routine FeedbackRoutine();
    static void OpenRateApp();
    void CanselRateApp() { rateAppIsCanseled_ = true; }

    int salesCounter_ = 0;
    bool rateAppIsCanseled_ = false;
    int yearCounterForRateApp_ = 0;
};

} // namespace corvane::ui
