/*
 * Follows the company's money into debt, from a warning through a loan offer to game over, and
 * runs the loan until it is repaid. CheckCurrentMoney chooses the step from each reported balance,
 * and CheckCredit counts the months. The stage does not change the balance itself: loans and
 * repayments leave as events.
 */
#include "UI/Stages/Info/InfoStage.h"

#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Incidents/IncidentsProperties.h"

namespace corvane::ui {

namespace {

constexpr int CreditMonths = 12;
constexpr std::int64_t RepaymentFactor = 2;

/// The better known the company, the more the bank will risk on it.
int CreditFor(float followers) {
    // Reaching a limit already earns the larger loan: 999 followers bring 1'000'000, exactly 1'000
    // bring 5'000'000 and exactly 10'000 bring 25'000'000.
    return followers < 1'000 ? 1'000'000 : followers < 10'000 ? 5'000'000 : 25'000'000;
}

} // namespace

InfoStage::InfoStage() : incidentsProperties(Add<IncidentsProperties>("incidents")) {
    for (Warning* popup : {&WarningBreak, &warningMinus, &warningCreditMinus})
        popup->AddCloseButton();
    warningCreditMinus.AddCloseButton("take").Clicked.Add(*this, &InfoStage::TakeCredit);
    gameOverBlock.Add<Button>("giveUp").Clicked += [this] { gameOverFinal.SetActive(true); };
    gameOverFinal.Add<Button>("close").Clicked += [this] { gameOverFinal.SetActive(false); };
    gameOverFinal.Add<Button>("delete").Clicked.Add(*this, &InfoStage::DeleteSave);
}

void InfoStage::CheckCurrentMoney(std::int64_t money) {
    currentMoney_ = money;
    debtText_.Set(Functions::CutIntValue(money));
    if (money >= 0) {
        // Leaving debt clears both flags, so the next spell gets its own warning and offer.
        isMinus_ = isOffer_ = false;
        return;
    }
    if (!isMinus_ && !IsCredit()) {
        isMinus_ = true;
        warningMinus.Activity(true);
    }
    // Game over is tested first, so a fall straight to -1'000'000 brings no offer, while -600'000
    // without a loan does. A running loan holds back the warning and the offer, but not game over.
    if (money <= GameOverLine)
        GameOver();
    else if (money <= OfferLine && !isOffer_ && !IsCredit())
        CreditOffer();
}

void InfoStage::CreditOffer() {
    // Fixed when the offer is made, so that TakeCredit pays what the popup promised even if the
    // followers change meanwhile.
    offeredSumma_ = CreditFor(currentFollowers_);
    const std::string amount = Functions::CutIntValue(offeredSumma_);
    const std::string repayment = Functions::CutIntValue(RepaymentFactor * offeredSumma_);
    creditText_.Set(Translate("info_offer_message", {amount, repayment}));
    onButtonCreditText_.Set(Translate("info_offer_take", {amount}));
    warningCreditMinus.Activity(true);
    isOffer_ = true;
}

void InfoStage::TakeCredit() {
    AddMoneyEvent(offeredSumma_);
    ChangeCredit(offeredSumma_, 0);
}

// Sets the fields without an event. ChangeCredit is the one that also reports the change.
void InfoStage::SetupCredit(int amount, int months) {
    creditSumma_ = amount;
    creditDuration_ = months;
}

void InfoStage::ChangeCredit(int amount, int months) {
    SetupCredit(amount, months);
    ChangeCreditEvent(amount, months);
}

// A new loan starts at month 0. Eleven calls raise the count to 11 and the twelfth repays, so
// 1'000'000 costs 2'000'000. The repayment is worked out before ChangeCredit clears the amount.
void InfoStage::CheckCredit() {
    if (!IsCredit())
        return;
    if (creditDuration_ < CreditMonths - 1)
        return ChangeCredit(creditSumma_, creditDuration_ + 1);
    // The loan ends first, so that a repayment which leads into debt is warned of.
    const std::int64_t repayment = RepaymentFactor * creditSumma_;
    ChangeCredit(0, 0);
    PayForCreditEvent(repayment);
}

void InfoStage::GameOver() {
    // Further reports below the line leave an open popup alone, so the question about deleting is
    // not closed under the player.
    if (gameOverBlock.IsOpen())
        return;
    gameOverFinal.SetActive(false);
    gameOverBlock.Activity(true);
}

// Judges by the last reported balance, so CheckCurrentMoney has to receive the new money first.
void InfoStage::NotGameOver() {
    if (gameOverBlock.IsOpen() && currentMoney_ > GameOverLine)
        gameOverBlock.Activity(false);
}

void InfoStage::DeleteSave() {
    // Nothing may act on the deleted company in what is left of the frame.
    SetInputBlocked(true);
    DeleteSaveEvent();
}

} // namespace corvane::ui
