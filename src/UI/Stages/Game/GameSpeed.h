// The pause, play and double-speed controls, and the allowance that the double speed needs.
#pragma once

#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class GameSpeed : public Node {
public:
    /// Seconds of double speed that one time promotion grants.
    static constexpr int timeForPromo = 1800;

    GameSpeed();

    /// Every load allows the double speed; a promotion that was under way still ends it when it runs out.
    void Setup(bool canUseBoost, int remainingSeconds);
    void Pause(bool paused);
    /// Without the allowance, asking for the double speed only explains why it is refused.
    void BoostGame(bool on);
    /// The reward of a time promotion. It replaces what was left of an earlier one.
    void TimePromoButton();
    bool CanUseBoost() const { return canUseBoost_; }

    Event<bool> PauseRequested;
    Event<bool> boostGameEvent;
    Event<bool> ChangeCanUseBoostEvent;
    Event<int> ChangeTimeForUseBoost;

    Button& buttonPause = Add<Button>("pause");
    Button& buttonPlay = Add<Button>("play");
    Button& buttonBoost = Add<Button>("boost");
    Warning& warningBoost = Add<Warning>("refused");

private:
    void Resume(bool boosted);
    void ShowSpeed();
    void StartTimeLimit(int seconds);
    Routine TimePromoCoroutine(int duration);

    RoutineHandle timePromoCoroutine_;
    bool canUseBoost_ = false;
    bool boostCurrent_ = false;
    bool paused_ = true;
};

} // namespace corvane::ui
