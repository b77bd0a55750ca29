/*
 * Moves the page between a set of offers and one running loan, and reports money lent or paid
 * through events. An accepted offer and a restored loan both enter through BeginCredit; the last
 * instalment and an early payoff both leave through EndCredit, which draws new offers. Monthly and
 * daily changes are made on a copy of the card's terms and handed back with SetTerms, so the card
 * stays the holder of the loan.
 */
#include "UI/Stages/Finances/Credits.h"

#include "Services/LocalizationManager.h"
#include "UI/Stages/Finances/CreditForm.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/RowDeck.h"
#include "UI/Stages/TableText.h"

namespace corvane::ui {

using data::DataCSVReader;
using logic::Loan;
namespace loans = logic::loans;

void Credits::SetIsHaveCredit(bool value) {
    isHaveCredit_ = value;
    OnIsHaveCreditChanged(value);
}

void Credits::SetupCredits(Loan saved) {
    if (!isHaveCredit_)
        return;
    saved.SummaPerMonth = loans::CalculationOfPaymentPerMonth(saved);
    BeginCredit(saved);
}

void Credits::CheckCurrentMoney(std::int64_t value) {
    currentMoney_ = value;
    CheckPayOff();
}

void Credits::PayCreditForMonth() {
    if (!currentCredit_)
        return;
    Loan loan = currentCredit_->Terms();
    const loans::Payment payment = loans::SettleMonth(loan, currentMoney_);
    currentCredit_->SetTerms(loan);
    PayCreditEvent(payment.paid);
    if (payment.inFull)
        gameStage->AddBubbleMoney(false, payment.paid, Translate("finances_credit"));
    // Comes last because EndCredit destroys the card, and the payment has to be reported before
    // that.
    if (loans::IsOver(loan))
        EndCredit();
}

void Credits::AddPenaltyForArrearsOfDay() {
    if (!currentCredit_)
        return;
    Loan loan = currentCredit_->Terms();
    loans::AddDailyPenalty(loan);
    currentCredit_->SetTerms(loan);
}

void Credits::CreateCredits() {
    if (isHaveCredit_)
        return;
    offers_.DestroyChildren();
    RowDeck banks(DataCSVReader::banksPath);
    for (const std::int64_t amount : amounts_.For(currentMoney_)) {
        Loan loan = loans::DrawOffer(amount);
        const int bank = banks.Draw();
        loan.BankText = TableText(DataCSVReader::banksPath, bank);
        CreditForm& card = offers_.Add<CreditForm>(std::to_string(offers_.ChildCount()), loan, bank);
        card.AcceptButton.Clicked += [this, &card] { ClickOnAcceptCredit(card); };
    }
}

void Credits::ClickOnAcceptCredit(const CreditForm& offer) {
    BeginCredit(offer.Terms());
    // BeginCredit has destroyed the offers, `offer` among them, so the sum below is read from the
    // new card.
    SetIsHaveCredit(true);
    GiveCreditEvent(currentCredit_->Terms().CreditSumma);
}

void Credits::ClickOnPayOffCredit() {
    PayCreditEvent(loans::Debt(currentCredit_->Terms()));
    EndCredit();
}

void Credits::BeginCredit(const Loan& loan) {
    currentCredit_ = &blockInfo_.Add<CreditForm>("loan", loan);
    currentCredit_->PayOffButton.Clicked.Add(*this, &Credits::ClickOnPayOffCredit);
    // Raised before DoActiveCredit, so a listener that subscribes to the new card here also
    // receives its first CreditDataChangedEvent.
    CurrentCreditChangedEvent();
    currentCredit_->DoActiveCredit();
    blockInfo_.SetActive(true);
    offers_.DestroyChildren();
}

void Credits::EndCredit() {
    // The pointer is cleared before the flag event goes out, so a listener that asks for the loan
    // finds none. The flag in turn must be false before CreateCredits, which otherwise returns at
    // once.
    std::exchange(currentCredit_, nullptr)->Destroy();
    SetIsHaveCredit(false);
    blockInfo_.SetActive(false);
    CreateCredits();
}

void Credits::CheckPayOff() {
    if (!currentCredit_)
        return;
    const bool affordable = currentMoney_ >= loans::Debt(currentCredit_->Terms());
    currentCredit_->PayOffButton.SetInteractable(affordable);
    currentCredit_->PayOffBlock.SetActive(!affordable);
}

} // namespace corvane::ui
