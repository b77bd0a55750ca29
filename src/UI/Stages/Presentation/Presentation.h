// The screen that shows the device in production on a podium, and offers two ways to promote it.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/ValueBar.h"

namespace corvane::ui {

class DevicePrefab;
class MarketingCampaign;

/// A design's points of one kind, between two bars that grow away from them.
class PresentedPoints : public Node {
public:
    void SetBars(float points, float percent);

    Text& text = Add<Text>("points");
    ValueBar& bar1 = Add<ValueBar>("left");
    ValueBar& bar2 = Add<ValueBar>("right");
};

/// The rules are in Logic/Marketing/Presentations.h. It fills itself each time it is shown.
class Presentation : public FramedStage {
public:
    static constexpr int promoDays = 7;
    static constexpr float promoSalesBoostAdd = 0.25f;
    static constexpr float promoFollowersBoostAdd = 20;
    static constexpr float promoRankingBoostAdd = 0;

    explicit Presentation(MarketingCampaign& campaign);

    /// The self-promotion with the values above.
    void StartPromoFromInspector();
    void ActivateSelfPromo(int days, float sales, float followers, float ranking);
    void StopSelfPromo();

    Text& phoneNameText = Add<Text>("name");
    Text& phonePriceText = Add<Text>("price");
    PresentedPoints& design = Add<PresentedPoints>("design");
    PresentedPoints& technology = Add<PresentedPoints>("technology");
    Image& podiumImage = Add<Image>("podium");
    Text& moneyPoints = Add<Text>("money");
    Text& followersPoints = Add<Text>("followers");
    Text& enhancePoints = Add<Text>("research");
    Button& promoButton = Add<Button>("promo");
    /// Shown while a promotion is running.
    Text& promoDaysLeft = AddHidden<Text>("daysLeft");

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Device>
    void ShowDevice(Device& device);
    void PickPodium();
    void RefreshCounters();
    void RefreshPromo();

    MarketingCampaign& marketingCampaign_;
    DevicePrefab& card_;
    std::vector<Subscription> counters_;
    int lastPodiumIndex_ = -1;
};

} // namespace corvane::ui
