/*
 * Fills the podium screen from the device that WithDevice passes, and keeps three balances current
 * while the screen is shown. OnEnable draws the device, subscribes to the balance events and then
 * refreshes the counters and the promotion; OnDisable cancels the subscriptions. Starting or
 * stopping the self-promotion goes through the marketing campaign, after which the days left are
 * read from the profile.
 */
#include "UI/Stages/Presentation/Presentation.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/Marketing/Presentations.h"
#include "Services/Functions.h"
#include "UI/Stages/Devices/DevicePrefab.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Presentation/BuyPresentation.h"
#include "UI/Stages/Presentation/PresentationTexts.h"

#include <cmath>

namespace corvane::ui {

using logic::CorvaneLogic;
namespace presentations = logic::presentations;

namespace {

constexpr int PodiumCount = 3;

/// The others are large enough to stand on the stage.
template <class Device>
constexpr bool NeedsPodium =
    std::is_same_v<Device, logic::SmartphoneProduct> || std::is_same_v<Device, logic::SmartWatchProduct> ||
    std::is_same_v<Device, logic::VRProduct>;

// The branch is chosen at compile time by the device's type. A type without its own branch falls
// through to the smartphone call, so a new kind of device needs a branch above the last else.
template <class Device>
void FillCard(DevicePrefab& card, const Device& device) {
    card.index = device.indexInReleasedProduct;
    if constexpr (std::is_same_v<Device, logic::VRProduct>)
        card.ChangeVRProduct(device);
    else if constexpr (std::is_same_v<Device, logic::LaptopProduct>)
        card.ChangeLaptopProduct(device);
    else if constexpr (std::is_same_v<Device, logic::TelevisionProduct>)
        card.ChangeTelevisionProduct(device);
    else if constexpr (std::is_same_v<Device, logic::SmartWatchProduct>)
        card.ChangeSmartWatchProduct(device);
    else if constexpr (std::is_same_v<Device, logic::HeadphonesProduct>)
        card.ChangeHeadphonesProduct(device);
    else
        card.ChangeSmartphoneProduct(std::make_shared<Device>(device));
}

} // namespace

// The number is rounded up, so 41.2 points read 42, while both bars get the same percent and stay
// symmetrical.
void PresentedPoints::SetBars(float points, float percent) {
    text.Set(Functions::Grouped(CeilToInt(points)));
    for (ValueBar* bar : {&bar1, &bar2})
        bar->SetPercent(percent);
}

Presentation::Presentation(MarketingCampaign& campaign)
    : marketingCampaign_(campaign), card_(Add<DevicePrefab>("device")) {
    Add<BuyPresentation>("offer");
    Add<BoostTexts>("promoBoosts").Show(promoSalesBoostAdd, promoFollowersBoostAdd);
    Add<Text>("promoDays", std::to_string(promoDays));
    promoButton.Clicked.Add(*this, &Presentation::StartPromoFromInspector);
}

template <class Device>
void Presentation::ShowDevice(Device& device) {
    // Set on every call, so that a podium left from a small device disappears when a large one is
    // shown.
    podiumImage.SetActive(NeedsPodium<Device>);
    if (NeedsPodium<Device>)
        PickPodium();
    FillCard(card_, device);
    phoneNameText.Set(device.productName);
    // Rounded up and held at 0 or more: 199.2 is written as 200, and -3 as 0.
    phonePriceText.Set(Functions::Grouped(std::max(CeilToInt(device.SellingPrice()), 0)));
    const presentations::Points points = presentations::ConfigurationPoints(device);
    design.SetBars(points.design.points, points.design.percent);
    technology.SetBars(points.technology.points, points.technology.percent);
}

void Presentation::OnEnable() {
    CorvaneLogic* logic = CorvaneLogic::handler;
    // Without a company no subscription is made, which matters because RefreshCounters uses the
    // handler unchecked.
    if (!logic || !logic->currentProfile)
        return;
    presentations::WithDevice(*logic, [this](auto& device) { ShowDevice(device); });
    counters_ = {logic->OnMoneyPointsChangesEvent.Add(*this, &Presentation::RefreshCounters),
                 logic->OnFollowersPointsChangesEvent.Add(*this, &Presentation::RefreshCounters),
                 logic->OnEnhancePointsChangesEvent.Add(*this, &Presentation::RefreshCounters)};
    // The events report later changes only, so the first values have to be written here.
    RefreshCounters();
    RefreshPromo();
}

void Presentation::OnDisable() {
    for (Subscription& counter : counters_)
        counter.Cancel();
}

// Avoids showing the same podium twice in a row: a repeated pick moves on to the next, and 2 wraps
// to 0. After podium 1, picks of 1 and 2 both give 2, and a pick of 0 gives 0. The starting value
// of -1 matches no pick.
void Presentation::PickPodium() {
    const int pick = Rng().Range(0, PodiumCount);
    lastPodiumIndex_ = pick == lastPodiumIndex_ ? (pick + 1) % PodiumCount : pick;
    podiumImage.Set("marketing/podium-" + std::to_string(lastPodiumIndex_) + ".svg");
}

void Presentation::RefreshCounters() {
    const CorvaneLogic& logic = *CorvaneLogic::handler;
    moneyPoints.Set(Short(logic.MoneyPoints()));
    followersPoints.Set(Short(ToLong(logic.FollowersPoints())));
    // Rounded up first, so a remainder of 0.2 research points still shows as 1.
    enhancePoints.Set(Short(ToLong(std::ceil(logic.EnhancePoints()))));
}

void Presentation::RefreshPromo() {
    const int days = CorvaneLogic::handler->currentProfile->marketing.presentationDaysLeft;
    promoDaysLeft.Set(std::to_string(days));
    promoDaysLeft.SetActive(days > 0);
}

void Presentation::StartPromoFromInspector() {
    ActivateSelfPromo(promoDays, promoSalesBoostAdd, promoFollowersBoostAdd, promoRankingBoostAdd);
}

void Presentation::ActivateSelfPromo(int days, float sales, float followers, float ranking) {
    marketingCampaign_.StartPresentationPromo(days, sales, followers, ranking);
    // Comes after the campaign's call, so that the text shows the days that the profile holds by
    // then.
    RefreshPromo();
}

void Presentation::StopSelfPromo() {
    marketingCampaign_.CancelPresentationPromo();
    RefreshPromo();
}

} // namespace corvane::ui
