/*
 * Prices the two answers to a production dilemma from the current balances and reports the chosen
 * one through an event. ChangeCurrentValue works out the amounts and keeps them, and a click sends
 * what was kept, so it has to run before the popup is answered or the amounts are still 0. No
 * balance is changed here.
 */
#include "UI/Stages/Incidents/DilemmaPopup.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"
#include "UI/PlaySound.h"
#include "UI/Stages/TableText.h"

#include <cmath>

namespace corvane::ui {

using Functions::CutIntValue;

namespace {

// A part that comes to 0 is hidden, so a company without followers sees no loss of followers.
void ShowPart(Text& part, const char* sign, std::int64_t amount) {
    part.Set(sign + CutIntValue(amount));
    part.SetActive(amount != 0);
}

} // namespace

DilemmaPopup::DilemmaPopup() {
    buttonOne_.Clicked.Add(*this, &DilemmaPopup::ClickOnOneImmediateRepairs);
    buttonTwo_.Clicked.Add(*this, &DilemmaPopup::ClickOnTwoContinueProduction);
}

void DilemmaPopup::Dilemma() {
    const std::string table = data::DataCSVReader::dilemmaRepairOrProductionPath;
    description_.Set(TableText(table, RandomTableRow(table)));
    Activity(true);
    PlaySound(AudioProperties::notificationSound);
}

void DilemmaPopup::ChangeCurrentValue(std::int64_t money, float followers, float enhance) {
    currentMoneyText_.Set(CutIntValue(money));
    currentFollowersText_.Set(CutIntValue(ToInt(followers)));
    currentEnhanceText_.Set(CutIntValue(ToInt(enhance)));

    // With 200'000 in money, repairs cost 30'000 and carrying on costs 50'000. `abs` makes a debt
    // of 200'000 give the same two amounts.
    repairCost_ = ToLong(std::abs(float(money) * 0.15f));
    continueCost_ = ToLong(std::abs(float(money) * 0.25f));
    followersLost_ = ToInt(followers * 0.1f);
    enhanceGained_ = ToInt(enhance * 0.15f);
    ShowPart(buttonOneMoney_, "-", repairCost_);
    ShowPart(buttonTwoMoney_, "-", continueCost_);
    ShowPart(buttonTwoFollowers_, "-", followersLost_);
    ShowPart(buttonTwoEnhance_, "+", enhanceGained_);
}

void DilemmaPopup::ClickOnOneImmediateRepairs() {
    PayInMoneyForRepairs(repairCost_);
    PlaySound(AudioProperties::cashSound);
}

void DilemmaPopup::ClickOnTwoContinueProduction() {
    ContinueProductionEvent(continueCost_, followersLost_, float(enhanceGained_));
}

} // namespace corvane::ui
