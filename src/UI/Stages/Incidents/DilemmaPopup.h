// The production dilemma: pay for repairs now, or carry on at a higher cost and learn from it.
#pragma once

#include "UI/Widgets/Warning.h"

#include <cstdint>

namespace corvane::ui {

/// Both options cost a share of what the company has. In debt that is a share of the debt.
class DilemmaPopup : public Warning {
public:
    DilemmaPopup();

    void Dilemma();
    /// Reprices the options, also while they are shown, so that the player pays what the button says.
    void ChangeCurrentValue(std::int64_t money, float followers, float enhance);

    Event<std::int64_t> PayInMoneyForRepairs;
    /// The money and followers lost, and the research points gained.
    Event<std::int64_t, int, float> ContinueProductionEvent;

private:
    void ClickOnOneImmediateRepairs();
    void ClickOnTwoContinueProduction();

    std::int64_t repairCost_ = 0;
    std::int64_t continueCost_ = 0;
    int followersLost_ = 0;
    int enhanceGained_ = 0;

    Text& description_ = Add<Text>("description");
    Text& currentMoneyText_ = Add<Text>("money");
    Text& currentFollowersText_ = Add<Text>("followers");
    Text& currentEnhanceText_ = Add<Text>("research");
    Button& buttonOne_ = AddCloseButton("repair");
    Button& buttonTwo_ = AddCloseButton("continue");
    Text& buttonOneMoney_ = buttonOne_.Add<Text>("money");
    Text& buttonTwoMoney_ = buttonTwo_.Add<Text>("money");
    Text& buttonTwoFollowers_ = buttonTwo_.Add<Text>("followers");
    Text& buttonTwoEnhance_ = buttonTwo_.Add<Text>("research");
};

} // namespace corvane::ui
