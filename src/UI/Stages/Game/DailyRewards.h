// The daily reward: its icon on the game screen, and the panel on which one of seven days is claimed.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane {
struct InternetTime;
}

namespace corvane::ui {

struct DailyStreak;

/// A day's card. It can be pressed only while its reward can be claimed.
class DailyRewardDay : public Button {
public:
    explicit DailyRewardDay(int day);

    Node& currentFrame = AddHidden<Node>("current");
    Node& oldFrame = AddHidden<Node>("claimed");
};

/// It is part of the game screen, so it is offered only while a company is played.
class DailyRewards : public Node {
public:
    DailyRewards();

    /// From now on the panel opens by itself whenever a reward can be claimed. A second call does nothing.
    void NotifyFirstPhoneCreated();
    void OpenReward();
    /// Drops a claim that is still waiting for the time. Its day can be claimed again.
    void AbandonClaim() { claim_.Stop(); }

    Event<std::int64_t> ClaimMoneyEvent;
    Event<float> ClaimEnhanceEvent;

protected:
    void Start() override;

private:
    void StartClaim(int day);
    Routine DelayedCheckOnline();
    Routine CheckOnline(bool openedByPlayer);
    Routine ClaimRewardWithServerTime(int day);
    void Grant(int day);
    void ShowState(const DailyStreak& streak);
    void ShowFailure(const InternetTime& time);
    bool HideIfFinished();

    Button& rewardIcon_ = Add<Button>("icon");
    Node& rootPanel_ = AddHidden<Node>("panel");
    Text& timerText_ = rootPanel_.Add<Text>("timer");
    Node& waiting_ = rootPanel_.AddHidden<Node>("waiting");
    Node& failed_ = rootPanel_.AddHidden<Node>("failed");
    std::vector<DailyRewardDay*> days_;
    RoutineHandle claim_;
};

} // namespace corvane::ui
