// The popups about debt, game over and taking a break. It is always shown and lets taps through.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/Warning.h"

#include <cstdint>

namespace corvane::ui {

class IncidentsProperties;

/// Debt is met in three steps: a warning below zero, one offer of a rescue loan, and game over.
class InfoStage : public Stage {
public:
    static constexpr std::int64_t OfferLine = -500'000;
    static constexpr std::int64_t GameOverLine = -1'000'000;

    InfoStage();

    void Init() override { SetActive(true); }

    void CheckCurrentMoney(std::int64_t money);
    void CheckCurrentFollowers(float followers) { currentFollowers_ = followers; }
    /// Lifts game over if the money is back above its line. The shop's grants call it, and no other income.
    void NotGameOver();
    void BreakActivity() { WarningBreak.Activity(true); }

    /// Takes over the rescue loan of a loaded company. An amount of 0 is no loan.
    void SetupCredit(int amount, int months);
    /// A month has passed. After twelve, twice the loan is paid back.
    void CheckCredit();

    Event<std::int64_t> AddMoneyEvent;
    Event<std::int64_t> PayForCreditEvent;
    /// The loan's amount and the months that it has run, whenever either changes.
    Event<int, int> ChangeCreditEvent;
    Event<> DeleteSaveEvent;

    IncidentsProperties& incidentsProperties;
    Warning& WarningBreak = Add<Warning>("break");
    Warning& warningMinus = Add<Warning>("debt");
    Warning& warningCreditMinus = Add<Warning>("offer");
    Warning& gameOverBlock = Add<Warning>("gameOver");
    Button& shop = gameOverBlock.Add<Button>("shop");
    Button& logOut = gameOverBlock.Add<Button>("logOut");
    /// Asks once more before the company is deleted.
    Node& gameOverFinal = gameOverBlock.AddHidden("final");

private:
    bool IsCredit() const { return creditSumma_ > 0; }
    void CreditOffer();
    void TakeCredit();
    void ChangeCredit(int amount, int months);
    void GameOver();
    void DeleteSave();

    Text& creditText_ = warningCreditMinus.Add<Text>("message");
    Text& onButtonCreditText_ = warningCreditMinus.Add<Text>("label");
    /// The game screen's counter stops at zero, so the popups say how deep the debt is.
    Text& debtText_ = Add<Text>("money");

    std::int64_t currentMoney_ = 0;
    float currentFollowers_ = 0;
    /// What the open offer promises.
    int offeredSumma_ = 0;
    int creditSumma_ = 0;
    int creditDuration_ = 0;
    /// This spell of debt has had its warning, and its offer.
    bool isMinus_ = false;
    bool isOffer_ = false;
};

} // namespace corvane::ui
