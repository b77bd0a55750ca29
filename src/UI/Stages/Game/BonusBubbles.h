// The bubbles of money or research that pop up over the office once the company has followers.
#pragma once

#include "Engine/Widgets.h"

#include <array>
#include <cstdint>

namespace corvane::ui {

class GameStage;

/// One bubble. It pays once per showing: when it is tapped, or silently when it times out.
class BubblesPropertis : public Node {
public:
    explicit BubblesPropertis(GameStage& gameStage);

    /// 1 shows the bubble, 0 cashes it.
    void ActivityMoney(int shown) { Activity(moneyButton, shown); }
    void ActivityEnhance(int shown) { Activity(enhanceButton, shown); }
    // The payouts grow with these.
    void CheckMoney(std::int64_t money) { money_ = money; }
    void CheckEnhance(float enhance) { enhance_ = enhance; }

    /// 25,000 gives "25k" and 1,500,000 "1.5m".
    static std::string FormatNumber(float number);

    Button& moneyButton = AddHidden<Button>("money");
    Button& enhanceButton = AddHidden<Button>("research");
    /// The amount paid, which floats away.
    Text& text = AddHidden<Text>("amount");

private:
    void Activity(Button& button, int shown);
    Routine ShowRoutine(Button* button);
    Routine HideRoutine(Button* button, bool withText);
    Routine FloatText();
    void PayMoney();
    void PayEnhance();

    GameStage& gameStage_;
    std::int64_t money_ = 0;
    float enhance_ = 0;
    RoutineHandle timerCoroutine_;
    bool unpaid_ = false;
};

class BonusBubbles : public Node {
public:
    explicit BonusBubbles(GameStage& gameStage);

    /// From now on one to three bubbles come every 19 seconds, on whichever screen the player is.
    void StartBubbles();
    void ActivateBubbles(int count);

    std::array<BubblesPropertis*, 3> bubbles;

private:
    Routine BonusRoutine();
    /// Takes a place of the grid that this batch has not used; -1 if there is none.
    int GetRandomIndexPosition();

    GameStage& gameStage_;
    RoutineHandle routine_;
    std::vector<int> freePositions_;
};

} // namespace corvane::ui
