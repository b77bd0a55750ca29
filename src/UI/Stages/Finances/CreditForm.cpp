/*
 * Fills one card from its own copy of a loan and redraws it when the terms are replaced. The same
 * card serves as offer and as running loan: PayOffButton being active makes the main amount the
 * debt instead of the sum lent. SetTerms stores and draws first, so listeners hear of terms the
 * card already holds.
 */
#include "UI/Stages/Finances/CreditForm.h"

#include "Engine/Numbers.h"
#include "Logic/Business/Loans.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/WeeksText.h"

namespace corvane::ui {

using Functions::CutIntValue;

CreditForm::CreditForm(logic::Loan loan, int bankRow) : loan_(std::move(loan)) {
    Add<Text>("bank", loan_.BankText);
    Add<Number>("emblem", float(bankRow));
    Add<Text>("rate", NumberText(loan_.CurrentRate));
    Add<WeeksText>("term", loan_.CreditPeriodInDay / 7);
    LocalizationManager::OnLanguageChange.Add(*this, &CreditForm::ChangeSummaPerMonth);
    ChangeSummaText();
    ChangeSummaPerMonth();
}

void CreditForm::SetTerms(logic::Loan loan) {
    loan_ = std::move(loan);
    ChangeSummaText();
    CreditDataChangedEvent(loan_);
}

void CreditForm::DoActiveCredit() {
    AcceptButton.SetActive(false);
    PayOffButton.SetActive(true);
    // Sets the same terms again because the amount depends on PayOffButton, which has only now
    // become active.
    SetTerms(loan_);
}

void CreditForm::ChangeSummaText() {
    summaText_.Set(CutIntValue(PayOffButton.ActiveSelf() ? logic::loans::Debt(loan_) : loan_.CreditSumma));
    Arrear.SetActive(loan_.CurrentArrear > 0);
    arrearText_.Set(CutIntValue(loan_.CurrentArrear));
    // The bar fills as the days left run down: 70 of 70 gives 0, 35 gives 0.5.
    elapsed_.Set(InverseLerp(float(loan_.CreditPeriodInDay), 0, float(loan_.CurrentPeriodInDay)));
}

void CreditForm::ChangeSummaPerMonth() {
    paymentAmountText_.Set(Translate("finances_per_month", {CutIntValue(loan_.SummaPerMonth)}));
}

} // namespace corvane::ui
