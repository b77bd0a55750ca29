// Rewarded adverts: shows one when the player asks for a bonus, and has the bonus granted if it is watched.
#pragma once

#include "Engine/Node.h"

namespace corvane::ads {

/// The controller connects a screen's request to `Reward...`, and the matching `Grant...` to the screen that
/// owns the bonus. An advert that is closed early raises neither a grant nor a notice.
class AdsReward : public Node {
public:
    AdsReward();

    void RewardCoin() { ShowRewardedVideo("coin"); }
    void RewardEnhance() { ShowRewardedVideo("enhance"); }
    void RewardTimePromo() { ShowRewardedVideo("time_promo"); }
    void RewardTeamPromo() { ShowRewardedVideo("team_promo"); }
    void RewardMarketAnalysis() { ShowRewardedVideo("market_analysis"); }
    /// With no video ready it only asks for one to be loaded.
    void ShowRewardedVideo(const std::string& kind);
    bool IsShowing() const { return showing_; }

    // Raised once for each finished video.
    Event<> GrantCoin;
    Event<> GrantEnhance;
    Event<> GrantTimePromo;
    Event<> GrantTeamPromo;
    Event<> GrantMarketAnalysis;

    // Notices that the grant has been made, on which an offer leaves the screen.
    Event<> OnCoinRewarded;
    Event<> OnEnhanceRewarded;
    Event<> OnTimePromoRewarded;
    Event<> OnTeamPromoRewarded;

    /// True when a video covers the game, false when it has gone.
    Event<bool> ShowingChanged;

protected:
    void Start() override;

private:
    void InitAds();
    void SetAdsCallbacks();
    void OnRewardedVideoFinished();
    void OnRewardedVideoClosed(bool finished);
    void IncrementRewardedAdCounter();
    void SetShowing(bool showing);

    int rewardedAdTotalCount_ = 0;
    /// The kind of the video being shown; empty when no reward is pending.
    std::string currentAdType_;
    bool showing_ = false;
};

} // namespace corvane::ads
