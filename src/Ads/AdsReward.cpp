/*
 * Plays a rewarded video for a requested bonus and raises the matching grant once the video is
 * finished. ShowRewardedVideo stores the requested kind, and the finished callback takes it, finds
 * its row in a table and raises the events named there. That stored string is the one link between
 * request and grant, so it is emptied as it is used. The closed callback ends the showing state
 * and drops the kind of an unfinished video.
 */
#include "Ads/AdsReward.h"

#include "Ads/GameAnalytics.h"
#include "Engine/AppSettings.h"
#include "Engine/Numbers.h"
#include "Engine/Preferences.h"

#include <algorithm>
#include <array>

namespace corvane::ads {

namespace {

constexpr const char* CounterKey = "RewardedAdTotalCount";

struct RewardKind {
    std::string_view name;
    Event<> AdsReward::*grant;
    Event<> AdsReward::*notice;
    const char* analyticsEvent;
};

constexpr std::array<RewardKind, 5> Kinds{{
    {"coin", &AdsReward::GrantCoin, &AdsReward::OnCoinRewarded, "RewardCoin"},
    {"enhance", &AdsReward::GrantEnhance, &AdsReward::OnEnhanceRewarded, "RewardEnhance"},
    {"time_promo", &AdsReward::GrantTimePromo, &AdsReward::OnTimePromoRewarded, "RewardTimePromo"},
    {"team_promo", &AdsReward::GrantTeamPromo, &AdsReward::OnTeamPromoRewarded, "RewardTeamPromo"},
    {"market_analysis", &AdsReward::GrantMarketAnalysis, nullptr, "RewardMarketAnalysis"},
}};

void Grant(AdsReward& ads, const RewardKind& kind) {
    (ads.*kind.grant)();
    // Market analysis has a grant but no notice, so its pointer is null and must not be called
    // through.
    if (kind.notice)
        (ads.*kind.notice)();
    GameAnalytics::gameAnalytics->LogService(kind.analyticsEvent, GameAnalytics::ProgressService);
}

} // namespace

AdsReward::AdsReward() {
    Adverts().SetVerbose(true);
    Adverts().Attach(*this);
}

void AdsReward::Start() {
    rewardedAdTotalCount_ = Prefs().GetInt(CounterKey);
    InitAds();
}

void AdsReward::InitAds() {
    Adverts().SetAutoCache(true);
    // Subscribed before Initialize, so that an event raised while the SDK starts already finds its
    // handler.
    SetAdsCallbacks();
    Adverts().Initialize(AppSetting("advertAppKey"));
    Adverts().CacheRewardedVideo();
}

void AdsReward::SetAdsCallbacks() {
    Adverts().RewardedVideoFinished.Add(*this, &AdsReward::OnRewardedVideoFinished);
    Adverts().RewardedVideoClosed.Add(*this, &AdsReward::OnRewardedVideoClosed);
}

void AdsReward::ShowRewardedVideo(const std::string& kind) {
    if (Adverts().IsRewardedVideoLoaded() && Adverts().CanShow("default")) {
        currentAdType_ = kind;
        SetShowing(true);
        Adverts().ShowRewardedVideo();
    }
    Adverts().CacheRewardedVideo();
}

void AdsReward::OnRewardedVideoFinished() {
    IncrementRewardedAdCounter();
    // The exchange leaves the kind empty, which matches no row, so a second finish without a new
    // request is counted but grants nothing.
    const auto kind = std::ranges::find(Kinds, std::exchange(currentAdType_, ""), &RewardKind::name);
    if (kind != Kinds.end())
        Grant(*this, *kind);
}

// A finished video keeps its kind here, so the grant works whether the close comes before or after
// OnRewardedVideoFinished.
void AdsReward::OnRewardedVideoClosed(bool finished) {
    if (!finished)
        currentAdType_.clear();
    SetShowing(false);
}

void AdsReward::IncrementRewardedAdCounter() {
    // Adding 1.0 makes the sum a double, so the addition itself cannot overflow an int.
    rewardedAdTotalCount_ = ToInt(rewardedAdTotalCount_ + 1.0);
    Prefs().SetInt(CounterKey, rewardedAdTotalCount_);
    Prefs().Flush();
    GameAnalytics& analytics = *GameAnalytics::gameAnalytics;
    analytics.LogEvent("TotalRewardedWatched " + std::to_string(rewardedAdTotalCount_));
    analytics.LogServiceInt("TotalRewardedWatched", {{"index", rewardedAdTotalCount_}},
                            GameAnalytics::ProgressService);
}

void AdsReward::SetShowing(bool showing) {
    if (std::exchange(showing_, showing) != showing)
        ShowingChanged(showing);
}

} // namespace corvane::ads
