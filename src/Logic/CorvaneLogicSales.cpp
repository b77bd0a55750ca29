// The smartphones on sale, from their release to the last day of their sales period.
#include "Logic/CorvaneLogic.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/DeviceEconomy.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic {

namespace {

/// Of a day's buyers, between these percentages become followers.
constexpr float MinFollowersPercent = 5;
constexpr float MaxFollowersPercent = 14;
constexpr int MaxFluctuation = 5;

/// A figure that is only kept in the save. It is 0 unless the company holds all its shares.
int ExpectedEarnings(const SmartphoneProduct& phone, float followers, int sharesCount, float salesBoost) {
    const float days = float(phone.buildDays);
    const float pace = std::ceil((float(phone.numberOfCopies) - followers) / days * 0.5f);
    const float copies = std::trunc(phone.ranking * pace / 4.2f);
    const float price = phone.ProductionCost() + phone.ProductionCost() * phone.extraCharge;
    return ToInt(double(ToInt(price * ((copies + copies * salesBoost) * days))) * (sharesCount / 100));
}

int RandomNumberDevicesPerDay(const SmartphoneProduct& phone) {
    return DeviceEconomy::DailySales(phone.willBeSold, phone.daysSales, phone.daysRemainSales,
                                     Rng().Range(-MaxFluctuation, MaxFluctuation + 1));
}

/// Books the copies on the phone, and returns what they earned.
std::int64_t BookSale(SmartphoneProduct& phone, int sold) {
    const float income = phone.IncomeForDevice() * float(sold);
    phone.soldCopies = ToInt(double(phone.soldCopies) + sold);
    phone.copiesRemain = std::max(phone.copiesRemain - sold, 0);
    phone.soldDeviceInWeek = ToInt(double(phone.soldDeviceInWeek) + sold);
    phone.soldPercent = Clamp01(float(phone.soldCopies) / float(std::max(phone.numberOfCopies, 1))) * 100;
    phone.incomeCurrent += income;
    phone.incomeCurrentInWeek += std::trunc(income);
    phone.earnedMoney = SaturatingAdd(phone.earnedMoney, ToLong(income));
    return ToLong(income);
}

} // namespace

void CorvaneLogic::StartSales() {
    const auto phone = std::make_shared<SmartphoneProduct>(workshop.smartphonePrototype);
    phone->releaseDay = currentProfile->CurrentDay() + 1;
    phone->releaseMonth = currentProfile->CurrentMonth();
    phone->releaseYear = currentProfile->CurrentYear();
    phone->daysSales = phone->daysRemainSales = Rng().Range(MinSalesDays, MaxSalesDays);
    phone->copiesRemain = phone->numberOfCopies;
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
        phone->daysRemainSales = std::max(phone->daysRemainSales, 1) - 1;
        phone->willBeSold =
            DeviceEconomy::Demand(phone->numberOfCopies, phone->ranking, FollowersPoints(), salesBoost);
        phone->willBeEarned = ExpectedEarnings(*phone, FollowersPoints(), sharesCount, salesBoost);
        SellForDay(*phone, followersBoostPercent);
        if (phone->daysRemainSales == 0)
            EndSales(phone);
    }
}

void CorvaneLogic::SellForDay(SmartphoneProduct& phone, float followersBoostPercent) {
    const int sold = std::max(std::min(RandomNumberDevicesPerDay(phone), phone.copiesRemain), 0);
    SaleActionEvent(BookSale(phone, sold));

    const float percent = Rng().Range(MinFollowersPercent, MaxFollowersPercent);
    phone.followersInDay = (followersBoostPercent + 100) / 100 * (percent / 100 * float(sold));
    phone.newFollowers += phone.followersInDay;
    FollowersForSaleActionEvent(phone.followersInDay);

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
