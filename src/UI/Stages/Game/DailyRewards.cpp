/*
 * Uses internet time to decide which day's card can be claimed, and pays for it when it is tapped.
 * A check runs at the start, shortly after activation and whenever the player opens the panel; it
 * waits for the time and then shows either the streak or the failure. A claim fetches the time
 * afresh, has DailyStreak record it and only then pays. Once the last day is claimed, the icon and
 * the panel are hidden and checks end early.
 */
#include "UI/Stages/Game/DailyRewards.h"

#include "Data/CorvaneData.h"
#include "Engine/Log.h"
#include "Services/AudioProperties.h"
#include "Services/Functions.h"
#include "Services/InternetTime.h"
#include "Services/LocalizationManager.h"
#include "Services/Routines.h"
#include "UI/Stages/Game/DailyStreak.h"

#include <fmt/core.h>

namespace corvane::ui {

namespace {

constexpr float FirstCheckDelay = 3;

struct Reward {
    enum { Money, Enhance } type;
    std::int64_t amount;
};

constexpr std::array<Reward, DailyStreak::Days> Rewards{{{Reward::Money, 2'000'000},
                                                         {Reward::Enhance, 50},
                                                         {Reward::Money, 5'000'000},
                                                         {Reward::Enhance, 100},
                                                         {Reward::Money, 10'000'000},
                                                         {Reward::Enhance, 250},
                                                         {Reward::Money, 25'000'000}}};

/// The hours stay within a day, so a whole day left would read as none: it shows a second less.
std::string TimerText(std::int64_t seconds) {
    if (seconds == DailyStreak::RewardIntervalSec)
        --seconds;
    // 3,725 seconds read " 01:02:05".
    return fmt::format(" {:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace

DailyRewardDay::DailyRewardDay(int day) {
    const Reward& reward = Rewards.at(std::size_t(day));
    Add<Text>("amount", "+" + Functions::CutIntValue(reward.amount));
    Add<Node>("money").SetActive(reward.type == Reward::Money);
    // A card stays locked until ShowState has an internet time to judge it by.
    SetInteractable(false);
}

DailyRewards::DailyRewards() {
    Node& days = rootPanel_.Add<Node>("days");
    for (int day = 0; day < DailyStreak::Days; ++day) {
        days_.push_back(&days.Add<DailyRewardDay>(std::to_string(day + 1), day));
        days_.back()->Clicked += [this, day] { StartClaim(day); };
    }
    rewardIcon_.Clicked.Add(*this, &DailyRewards::OpenReward);
    rootPanel_.Add<Button>("close").Clicked += [this] { rootPanel_.SetActive(false); };
}

void DailyRewards::Start() {
    // HideIfFinished is asked first because it also hides the icon, which is needed whatever the
    // activation says.
    if (!HideIfFinished() && DailyStreak::IsActivated())
        Routines::StartRoutine(CheckOnline(false));
}

void DailyRewards::NotifyFirstPhoneCreated() {
    if (DailyStreak::IsActivated())
        return;
    // Stored before the delay, so if the game is closed during it, Start makes the check next
    // time.
    DailyStreak::Activate();
    Routines::StartRoutine(DelayedCheckOnline());
}

void DailyRewards::OpenReward() {
    // The panel opens before the time is known, and until then its cards stand as they were last
    // set.
    rootPanel_.SetActive(true);
    Routines::StartRoutine(CheckOnline(true));
}

void DailyRewards::StartClaim(int day) {
    // Taps made while a claim is waiting for the time are dropped, so two claims cannot overlap.
    if (!claim_)
        claim_ = Routines::StartRoutine(ClaimRewardWithServerTime(day));
}

Routine DailyRewards::DelayedCheckOnline() {
    co_await Seconds{FirstCheckDelay};
    co_await CheckOnline(false);
}

Routine DailyRewards::CheckOnline(bool openedByPlayer) {
    InternetTime time;
    // Asked before the request too, so finished rewards do not fetch the time.
    if (!HideIfFinished())
        co_await GetInternetTime(time);
    // The last day may have been claimed while the time was on its way.
    if (HideIfFinished())
        co_return;
    if (time.result != InternetTimeResult::Success)
        co_return ShowFailure(time);
    const DailyStreak streak = DailyStreak::At(time.seconds);
    // A panel that the player has opened and closed again stays closed.
    if (streak.canClaim && !openedByPlayer)
        rootPanel_.SetActive(true);
    ShowState(streak);
}

Routine DailyRewards::ClaimRewardWithServerTime(int day) {
    InternetTime time;
    co_await GetInternetTime(time);
    // The panel stays as it was, so the player may tap again.
    if (time.result != InternetTimeResult::Success) {
        Log::Error("Ошибка получения интернет-времени при выдаче награды!");
        co_return;
    }
    // The claim is recorded before it is paid. It is refused if the card no longer matches the
    // streak, for instance when the streak ran out while the panel was open.
    if (DailyStreak::Claim(day, time.seconds))
        Grant(day);
    // Runs after a refused claim as well, which brings outdated cards up to date. Right after day
    // 0 is claimed, the second card is next but locked, with 86,400 seconds left.
    if (!HideIfFinished())
        ShowState(DailyStreak::At(time.seconds));
}

void DailyRewards::Grant(int day) {
    const Reward& reward = Rewards.at(std::size_t(day));
    reward.type == Reward::Money ? ClaimMoneyEvent(reward.amount) : ClaimEnhanceEvent(float(reward.amount));
    data::CorvaneData::handler->audioProperties->PlaySound(AudioProperties::buttonSound);
}

void DailyRewards::ShowState(const DailyStreak& streak) {
    int day = 0;
    // With streak.day at 3, cards 0 to 2 are marked claimed, and card 3 can be pressed if canClaim
    // is set. `day` moves on in the second statement, so the first must stay ahead of it.
    for (DailyRewardDay* card : days_) {
        card->oldFrame.SetActive(day < streak.day);
        card->SetInteractable(day++ == streak.day && streak.canClaim);
        card->currentFrame.SetActive(card->Interactable());
    }
    timerText_.Set(streak.canClaim ? Translate("daily_available") : TimerText(streak.secondsLeft));
    waiting_.SetActive(!streak.canClaim);
    failed_.SetActive(false);
}

void DailyRewards::ShowFailure(const InternetTime& time) {
    // Every failure other than TimeError is shown as a missing connection.
    timerText_.Set(Translate(time.result == InternetTimeResult::TimeError ? "daily_time_error"
                                                                          : "online_no_connection"));
    waiting_.SetActive(false);
    failed_.SetActive(true);
}

// Besides answering, it hides the icon and the panel, so callers only have to stop when it returns
// true.
bool DailyRewards::HideIfFinished() {
    if (!DailyStreak::IsFinished())
        return false;
    rootPanel_.SetActive(false);
    rewardIcon_.SetActive(false);
    return true;
}

} // namespace corvane::ui
