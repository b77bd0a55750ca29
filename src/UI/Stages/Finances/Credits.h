// The loan page: six offers, or the one loan that is running. It is paid from the calendar, shown or not.
#pragma once

#include "Logic/Business/Loans.h"
#include "UI/StageBase.h"

namespace corvane::ui {

class CreditForm;
class GameStage;

class Credits : public StageBase {
public:
    bool IsHaveCredit() const { return isHaveCredit_; }
    void SetIsHaveCredit(bool value);
    /// Null without a loan.
    CreditForm* CurrentCredit() const { return currentCredit_; }

    /// After a load, once `SetIsHaveCredit` has said whether the saved loan is running.
    void SetupCredits(logic::Loan saved);
    void CheckCurrentMoney(std::int64_t value);
    void PayCreditForMonth();
    void AddPenaltyForArrearsOfDay();

    /// Where a paid instalment is announced.
    GameStage* gameStage = nullptr;

    Event<bool> OnIsHaveCreditChanged;
    Event<> CurrentCreditChangedEvent;
    Event<std::int64_t> GiveCreditEvent;
    Event<std::int64_t> PayCreditEvent;

protected:
    void Awake() override { amounts_.ScaleTo(currentMoney_); }
    void OnEnable() override { CreateCredits(); }

private:
    void CreateCredits();
    void ClickOnAcceptCredit(const CreditForm& offer);
    void ClickOnPayOffCredit();
    void BeginCredit(const logic::Loan& loan);
    void EndCredit();
    void CheckPayOff();

    Node& offers_ = Add("offers");
    /// Holds the running loan's card, with what the player should know about it.
    Node& blockInfo_ = AddHidden("running");
    CreditForm* currentCredit_ = nullptr;
    logic::loans::OfferTable amounts_;
    std::int64_t currentMoney_ = 0;
    bool isHaveCredit_ = false;
};

} // namespace corvane::ui
