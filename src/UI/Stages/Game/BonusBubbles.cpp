/*
 * Pops up one to three bubbles at a fixed interval while the company has followers, each at its
 * own place on a grid. A bubble shows itself, waits and then shrinks and pays; a tap ends the wait
 * early and also lets the amount float away. The unpaid_ flag and the timer handle are shared by
 * both ways out and keep a showing from paying twice.
 */
#include "UI/Stages/Game/BonusBubbles.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Services/Routines.h"
#include "Services/Tweens.h"
#include "UI/Stages/Game/GameStage.h"

#include <cmath>
#include <numeric>

namespace corvane::ui {

namespace {

constexpr float CycleSeconds = 19;
constexpr float WaitSeconds = 4;
constexpr float PopSeconds = 0.1f;
constexpr float FloatSeconds = 0.5f;

// The grid of places, whose heights count upwards from its top left.
constexpr int Columns = 8;
constexpr int Rows = 5;
constexpr float Cell = 48;

constexpr int LeastMoney = 10'000;

} // namespace

BubblesPropertis::BubblesPropertis(GameStage& gameStage) : gameStage_(gameStage) {
    moneyButton.Clicked += [this] { ActivityMoney(0); };
    enhanceButton.Clicked += [this] { ActivityEnhance(0); };
}

void BubblesPropertis::Activity(Button& button, int shown) {
    if (shown == 0 && !unpaid_)
        return;
    // After a tap this keeps the timeout from paying as well; for a new showing it ends the wait
    // of the previous one.
    timerCoroutine_.Stop();
    if (shown == 0)
        Routines::StartRoutine(HideRoutine(&button, true));
    else
        timerCoroutine_ = Routines::StartRoutine(ShowRoutine(&button));
}

Routine BubblesPropertis::ShowRoutine(Button* button) {
    unpaid_ = true;
    button->SetScale(0);
    button->SetActive(true);
    DoScale(*button, 1, PopSeconds);
    // The time to grow is added, so an untouched bubble times out after 4.1 seconds.
    co_await Seconds{PopSeconds + WaitSeconds};
    // Started on its own instead of awaited, so stopping timerCoroutine_ cannot cut off a payment
    // under way.
    Routines::StartRoutine(HideRoutine(button, false));
}

Routine BubblesPropertis::HideRoutine(Button* button, bool withText) {
    // Cleared before the shrinking starts, so further taps during it are ignored.
    unpaid_ = false;
    button->SetScale(1);
    DoScale(*button, 0, PopSeconds);
    co_await Seconds{PopSeconds};
    button->SetActive(false);
    // Paying also writes the amount into `text`, so it has to come before FloatText.
    button == &moneyButton ? PayMoney() : PayEnhance();
    if (withText)
        co_await FloatText();
}

Routine BubblesPropertis::FloatText() {
    // The amount fades in at the middle of the cell, then rises half a cell, 24 units, while it
    // shrinks and fades out.
    text.SetPosition({Cell / 2, -Cell / 2});
    text.SetScale(1);
    text.SetOpacity(0);
    text.SetActive(true);
    DoFade(text, 1, PopSeconds);
    co_await Seconds{PopSeconds};
    DoAnchorPosition(text, {Cell / 2, 0}, FloatSeconds);
    DoScale(text, 0.5f, FloatSeconds);
    DoFade(text, 0, FloatSeconds);
    co_await Seconds{FloatSeconds};
    text.SetActive(false);
}

void BubblesPropertis::PayMoney() {
    const std::int64_t share = money_ / 200;
    // With 10,000,000 the range runs from 10,000 to 50,000. Up to 2,000,000 both bounds are
    // 10,000.
    const int amount = Rng().Range(LeastMoney, std::max(LeastMoney, ToInt(float(share))));
    text.Set("+" + FormatNumber(float(amount)));
    gameStage_.ClickOnMoneyBubbleEvent(amount);
}

void BubblesPropertis::PayEnhance() {
    // One below the largest int, so that `most + 1` further down cannot overflow.
    constexpr int Most = std::numeric_limits<int>::max() - 1;
    // An `enhance_` of 20,000 gives 4 to 40; below 1,000 both bounds are 1.
    const int least = Clamp(FloorToInt(enhance_ / 5000), 1, Most);
    const int most = Clamp(FloorToInt(enhance_ / 500), least, Most);
    Log::Info("enhance: " + std::to_string(least) + "  " + std::to_string(most));
    const auto amount = float(Rng().Range(least, most + 1));
    text.Set("+" + FormatNumber(amount));
    gameStage_.ClickOnEnhanceBubbleEvent(amount);
}

std::string BubblesPropertis::FormatNumber(float number) {
    constexpr std::pair<float, const char*> Units[]{{1e18f, "qi"}, {1e15f, "qa"}, {1e12f, "t"},
                                                    {1e9f, "b"},   {1e6f, "m"},   {1e3f, "k"}};
    // The units run from large to small, so the first that fits is the right one: 1,500 passes "m"
    // and stops at "k".
    for (const auto& [unit, suffix] : Units)
        if (std::abs(number) >= unit)
            return NumberText(number / unit, 0, 2) + suffix;
    return NumberText(number, 0, 0);
}

BonusBubbles::BonusBubbles(GameStage& gameStage) : gameStage_(gameStage) {
    for (BubblesPropertis*& bubble : bubbles)
        bubble = &Add<BubblesPropertis>(std::to_string(ChildCount()), gameStage);
}

void BonusBubbles::StartBubbles() {
    // A second call restarts the interval instead of running two loops side by side.
    routine_.Stop();
    routine_ = Routines::StartRoutine(BonusRoutine());
}

Routine BonusBubbles::BonusRoutine() {
    while (true) {
        co_await Seconds{CycleSeconds};
        const float luck = Rng().Range(0.0f, 101.0f);
        // A luck of 8 brings three bubbles, 20 brings two and 60 brings one.
        ActivateBubbles(luck <= 10 ? 3 : luck <= 33 ? 2 : 1);
    }
}

void BonusBubbles::ActivateBubbles(int count) {
    // Each batch starts with all 40 places free, numbered row by row.
    freePositions_.resize(std::size_t{Columns} * Rows);
    std::iota(freePositions_.begin(), freePositions_.end(), 0);
    for (int i = 0; i < count && gameStage_.followers > 0; ++i) {
        BubblesPropertis& bubble = *bubbles.at(std::size_t(i));
        const int place = GetRandomIndexPosition();
        // Place 19 is column 3, row 2, which puts the bubble at (144, -96).
        const int column = place % Columns, row = place / Columns;
        bubble.SetPosition({Cell * float(column), -Cell * float(row)});
        Rng().Range(0, 101) > 50 ? bubble.ActivityEnhance(1) : bubble.ActivityMoney(1);
    }
}

int BonusBubbles::GetRandomIndexPosition() {
    if (freePositions_.empty())
        return -1;
    const int place = freePositions_[std::size_t(Rng().Range(0, int(freePositions_.size())))];
    std::erase(freePositions_, place);
    return place;
}

} // namespace corvane::ui
