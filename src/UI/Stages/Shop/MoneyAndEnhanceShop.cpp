/*
 * Works out both advert rewards, for the labels and the grants alike. Grants use the balances that
 * CheckCurrentValue last stored, so it must run before an advert pays out.
 */
#include "UI/Stages/Shop/MoneyAndEnhanceShop.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"

#include <algorithm>

namespace corvane::ui {

namespace {

/// A label is worked out in float and a grant in double.
template <class Real>
std::int64_t AdvertMoney(std::int64_t money) {
    // 20 million gives 2 million, raised to 5 million; 300 million gives 30 million; from a
    // billion up it stays at 100 million.
    return ToLong(Clamp<Real>(Real(money) * Real(0.1), 5'000'000, 100'000'000));
}

// 3000 points give 300 + 200 = 500, and the cap is reached at 8000.
float AdvertEnhance(float enhanceForAllGame) {
    return std::min(enhanceForAllGame / 10 + 200, 1000.0f);
}

} // namespace

std::int64_t MoneyAndEnhanceShop::OfferedMoney(std::int64_t money) {
    return AdvertMoney<float>(money);
}

int MoneyAndEnhanceShop::OfferedEnhance(float enhanceForAllGame) {
    // Only the label is rounded: 2005 points give 400.5, shown as 401.
    return CeilToInt(AdvertEnhance(enhanceForAllGame));
}

void MoneyAndEnhanceShop::CheckCurrentValue(std::int64_t money, float enhanceForAllGame) {
    money_ = money;
    enhanceForAllGame_ = enhanceForAllGame;
    adsMoneyText.Set(Functions::CutIntValue(OfferedMoney(money)));
    adsEnhanceText.Set(Functions::CutIntValue(OfferedEnhance(enhanceForAllGame)));
}

void MoneyAndEnhanceShop::AdsMoneyButton() {
    AddMoneyEvent(AdvertMoney<double>(money_));
}

void MoneyAndEnhanceShop::AdsEnhanceButton() {
    AddEnhanceEvent(AdvertEnhance(enhanceForAllGame_));
}

} // namespace corvane::ui
