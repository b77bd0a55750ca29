/*
 * Turns the three buttons into requests and lights them to match the state. Pausing is asked for
 * through `PauseRequested` and shown when `Pause` is called, while the double speed is switched
 * here and announced by `boostGameEvent`. A timed routine takes the allowance away when a
 * promotion runs out.
 */
#include "UI/Stages/Game/GameSpeed.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Routines.h"

namespace corvane::ui {

GameSpeed::GameSpeed() {
    warningBoost.AddCloseButton();
    buttonPause.Clicked += [this] { PauseRequested(true); };
    buttonPlay.Clicked += [this] { Resume(false); };
    buttonBoost.Clicked += [this] { Resume(true); };
}

void GameSpeed::Setup(bool canUseBoost, int remainingSeconds) {
    if (!canUseBoost) {
        // Without an allowance in the arguments the player gets one with no countdown, reported as
        // 0 seconds left.
        ChangeCanUseBoostEvent(true);
        ChangeTimeForUseBoost(0);
    } else if (remainingSeconds > 0) {
        StartTimeLimit(remainingSeconds);
    }
    canUseBoost_ = true;
}

void GameSpeed::Pause(bool paused) {
    paused_ = paused;
    ShowSpeed();
}

void GameSpeed::BoostGame(bool on) {
    // Only switching on can be refused. Switching off must work without the allowance, because the
    // countdown clears that first.
    if (on && !canUseBoost_)
        return warningBoost.Activity(true);
    boostCurrent_ = on;
    boostGameEvent(on);
    ShowSpeed();
}

void GameSpeed::TimePromoButton() {
    Log::Info("TimePromoButton ");
    // This has to come before `BoostGame`, which would otherwise open the refusal.
    canUseBoost_ = true;
    BoostGame(true);
    ChangeCanUseBoostEvent(true);
    ChangeTimeForUseBoost(timeForPromo);
    StartTimeLimit(timeForPromo);
}

void GameSpeed::Resume(bool boosted) {
    PauseRequested(false);
    BoostGame(boosted);
}

void GameSpeed::ShowSpeed() {
    // A pause leaves the chosen pace lit beside it, so that it shows what a resume brings back.
    buttonPause.SetSelected(paused_);
    buttonPlay.SetSelected(!boostCurrent_);
    buttonBoost.SetSelected(boostCurrent_);
}

void GameSpeed::StartTimeLimit(int seconds) {
    // An earlier countdown left running would end the new promotion too soon.
    timePromoCoroutine_.Stop();
    timePromoCoroutine_ = Routines::StartRoutine(TimePromoCoroutine(seconds));
}

Routine GameSpeed::TimePromoCoroutine(int duration) {
    for (float elapsed = 0; elapsed < float(duration); co_await NextFrame{}) {
        const int minutes = ToInt(elapsed) / 60;
        elapsed += Time::DeltaTime();
        // Listeners hear of the time left only in a frame that crosses a whole minute: with a
        // duration of 1800, passing 60 seconds reports 1740.
        if (ToInt(elapsed) / 60 > minutes)
            ChangeTimeForUseBoost(duration - ToInt(elapsed));
    }
    canUseBoost_ = false;
    BoostGame(false);
    ChangeTimeForUseBoost(0);
    ChangeCanUseBoostEvent(false);
}

} // namespace corvane::ui
