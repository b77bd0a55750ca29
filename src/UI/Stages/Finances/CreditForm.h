// One loan card: a bank's offer, or the loan that is running.
#pragma once

#include "Engine/Widgets.h"
#include "Logic/Dynamic/Finance.h"

namespace corvane::ui {

class CreditForm : public Node {
public:
    /// `bankRow` picks the bank's emblem; 0 is none.
    explicit CreditForm(logic::Loan loan, int bankRow = 0);

    const logic::Loan& Terms() const { return loan_; }
    void SetTerms(logic::Loan loan);
    /// Turns the offer into the running loan.
    void DoActiveCredit();

    Event<const logic::Loan&> CreditDataChangedEvent;

    Button& AcceptButton = Add<Button>("accept");
    Button& PayOffButton = AddHidden<Button>("payOff");
    /// Says why the loan cannot be paid off.
    Node& PayOffBlock = AddHidden("short");
    Node& Arrear = AddHidden("arrear");

private:
    void ChangeSummaText();
    void ChangeSummaPerMonth();

    logic::Loan loan_;
    Text& summaText_ = Add<Text>("amount");
    Text& paymentAmountText_ = Add<Text>("instalment");
    Text& arrearText_ = Arrear.Add<Text>("amount");
    Bar& elapsed_ = Add<Bar>("elapsed");
};

} // namespace corvane::ui
