// The shop's two advert offers, and the one door through which adverts and the daily reward grant currency.
#pragma once

#include "UI/StageBase.h"

#include <cstdint>

namespace corvane::ui {

/// It changes no currency itself: each grant raises one of its two events.
class MoneyAndEnhanceShop : public StageBase {
public:
    /// What an offer's label promises: a tenth of the money, from 5 to 100 million.
    static std::int64_t OfferedMoney(std::int64_t money);
    /// 200 and a tenth of all research points ever earned, rounded up, 1000 at most.
    static int OfferedEnhance(float enhanceForAllGame);

    void CheckCurrentValue(std::int64_t money, float enhanceForAllGame);

    // The grants of a finished advert.
    void AdsMoneyButton();
    void AdsEnhanceButton();
    void ClaimDailyMoneyReward(std::int64_t amount) { AddMoneyEvent(amount); }
    void ClaimDailyEnhanceReward(float amount) { AddEnhanceEvent(amount); }

    Event<std::int64_t> AddMoneyEvent;
    Event<float> AddEnhanceEvent;

    // The controller starts an advert when one of these is pressed.
    Button& adsMoney = Add<Button>("money");
    Button& adsEnhance = Add<Button>("research");
    Text& adsMoneyText = adsMoney.Add<Text>("amount");
    Text& adsEnhanceText = adsEnhance.Add<Text>("amount");

private:
    std::int64_t money_ = 0;
    float enhanceForAllGame_ = 0;
};

} // namespace corvane::ui
