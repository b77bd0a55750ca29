// The smartphones on sale, from their release to the last day of their sales period.
#include "Logic/CorvaneLogic.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/ProductRules.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic {

namespace {

/// A figure that is only kept in the save. It is 0 unless the company holds all its shares.
int ExpectedEarnings(const SmartphoneProduct& phone, float followers, int sharesCount, float salesBoost) {
    const float days = float(phone.buildDays);
    const float pace = std::ceil((float(phone.numberOfCopies) - followers) / days * 0.5f);
    const float copies = std::trunc(phone.ranking * pace / 4.2f);
    const float price = phone.ProductionCost() + phone.ProductionCost() * phone.extraCharge;
    const int allShares = sharesCount / 100;
    return ToInt(double(ToInt(price * ((copies + copies * salesBoost) * days))) * allShares);
}

/// Adds the copies to the week's figures and the earnings, and returns what they earned.
std::int64_t BookSale(SmartphoneProduct& phone, int sold) {
    const float income = phone.IncomeForDevice() * float(sold);
    phone.soldDeviceInWeek = ToInt(double(phone.soldDeviceInWeek) + sold);
    phone.incomeCurrentInWeek += std::trunc(income);
    phone.earnedMoney = SaturatingAdd(phone.earnedMoney, ToLong(income));
    return ToLong(income);
}

} // namespace

void CorvaneLogic::StartSales() {
    const auto phone = std::make_shared<SmartphoneProduct>(workshop.smartphonePrototype);
    ProductRules::OpenSales(*phone, *currentProfile, Rng().Range(MinSalesDays, MaxSalesDays));
    // A save in the middle would hold a phone that is neither waiting for release nor on sale, or both.
    gameTime.HoldSavesDuring([&] {
        currentProfile->buildDays = currentProfile->passedDays = 0;
        PutOnSale(phone);
        gameTime.Save();
    });
}

void CorvaneLogic::PutOnSale(const std::shared_ptr<SmartphoneProduct>& phone) {
    auto& released = currentProfile->products.releasedSmartphones;
    phone->indexInReleasedProduct = int(released.size());
    released.push_back(phone);
    smartphoneProducts_.push_back(phone);
    StartSalesActionEvent(phone->productName, phone->indexInReleasedProduct);
    AddNewDeviceEvent(phone);
    ChangeIsSaleEvent(true);
    AddSmartphonePrototypeStructEvent(phone->Snapshot());
}

void CorvaneLogic::ResumeSales() {
    const auto& released = currentProfile->products.releasedSmartphones;
    smartphoneProducts_.clear();
    for (const SmartphonePrototypeStruct& saved : currentProfile->SmartphonePrototypeStructs) {
        // The released list's own entry goes on selling, so that the lists of devices see its figures grow.
        const auto index = std::size_t(saved.indexInReleasedProduct);
        const auto phone = index < released.size() ? released[index] : std::make_shared<SmartphoneProduct>();
        const float incomeOfTheWeek = phone->incomeCurrentInWeek;
        phone->Restore(saved);
        phone->incomeCurrentInWeek = incomeOfTheWeek;
        smartphoneProducts_.push_back(phone);
    }
}

void CorvaneLogic::SalesForDay(int sharesCount, float salesBoost, float followersBoostPercent) {
    // A copy, because a phone leaves the list on its last day.
    for (const auto& phone : std::vector(smartphoneProducts_)) {
        ProductRules::BeginSalesDay(*phone, FollowersPoints(), salesBoost);
        phone->willBeEarned = ExpectedEarnings(*phone, FollowersPoints(), sharesCount, salesBoost);
        SellForDay(*phone, followersBoostPercent);
        if (phone->daysRemainSales == 0)
            EndSales(phone);
    }
}

void CorvaneLogic::SellForDay(SmartphoneProduct& phone, float followersBoostPercent) {
    using ProductRules::MaxFluctuation;
    const int sold = ProductRules::SellCopies(phone, Rng().Range(-MaxFluctuation, MaxFluctuation + 1));
    SaleActionEvent(BookSale(phone, sold));
    FollowersForSaleActionEvent(ProductRules::WinFollowers(phone, sold, followersBoostPercent));
    // The snapshot keeps step with the money, or a load would sell the same days again.
    ChangeSmartphonePrototypeStructEvent(phone.Snapshot());
    SellActionInDay(sold, phone.indexInReleasedProduct, phone.incomeCurrent, float(phone.soldCopies),
                    ToInt(phone.soldPercent));
}

void CorvaneLogic::EndSales(const std::shared_ptr<SmartphoneProduct>& phone) {
    SellActionInWeek(phone->indexInReleasedProduct);
    FinalSalesActionEvent(phone->indexInReleasedProduct);
    RemoveSmartphonePrototypeStructEvent(phone->indexInReleasedProduct);
    std::erase(smartphoneProducts_, phone);
    if (smartphoneProducts_.empty())
        ChangeIsSaleEvent(false);
}

void CorvaneLogic::SalesForWeek() {
    for (const auto& phone : std::vector(smartphoneProducts_)) {
        if (phone->soldDeviceInWeek == 0)
            continue;
        SellActionInWeek(phone->indexInReleasedProduct);
        AddBubbleWithIncome(phone->incomeCurrentInWeek);
        phone->incomeCurrentInWeek = 0;
        phone->soldDeviceInWeek = 0;
        ChangeSmartphonePrototypeStructEvent(phone->Snapshot());
    }
}

void CorvaneLogic::CheckFollowerInMonthPoints() {
    const float change =
        std::trunc(followersPointInMonth_ + followersInLastMonth_) - std::trunc(followersInLastMonth_);
    if (change != 0) {
        AddBubbleFollowersEvent(followersPointInMonth_ > 0, ToInt(std::abs(change)));
        PlayCashSound();
    }
    followersPointInMonth_ = 0;
    followersInLastMonth_ = FollowersPoints();
}

} // namespace corvane::logic
