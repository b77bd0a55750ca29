// The board of work that other companies offer. The accepted contract runs from the calendar, shown or not.
#pragma once

#include "Logic/Business/ContractWork.h"
#include "UI/StageBase.h"
#include "UI/Widgets/BalanceTexts.h"

#include <optional>

namespace corvane::ui {

class ContractPrefab;
class Warning;

/// The team's skills that it is handed are sums over everybody who is not on vacation.
class ContractsStage : public FramedStage {
public:
    using Board = std::vector<logic::Contract>;

    ContractsStage();

    static Board CreateContractsStruct() { return logic::DrawContracts(); }
    /// Makes the cards of the company's own list, which the screen edits from then on.
    void CreateContracts(Board& list);
    /// After `CreateContracts`: takes up a contract that was in work when the company was saved.
    void SetupContract(int pastDays, float teamDesign, float teamTechnology);
    void CheckCurrentValue(std::int64_t money, float research);

    void AcceptContract(const Button& button, bool teamBusy);
    void ExecutionTime(float teamDesign, float teamTechnology);
    void DayCounter(float teamDesign, float teamTechnology);
    bool InWork() const { return work_.has_value(); }

    Event<> OnEnabledEvent;
    Event<const Button&> AcceptContractButtonEvent;
    Event<> AcceptContractEvent;
    /// The title of the progress bar.
    Event<const std::string&> CreateContractStatus;
    // These three report each working day; the last day's come after `ContractCompleteEvent`.
    Event<float> UpdateContractStatus;
    Event<const logic::ContractDay&> UpdateDesignAndTechnolgy;
    Event<int> UpdateBugs;
    /// The fine.
    Event<std::int64_t> ContractFailedEvent;
    /// The payment.
    Event<std::int64_t> ContractFulfilledEvent;
    Event<> ContractCompleteEvent;
    Event<const Board&> AcceptContractInProfileEvent;
    Event<int> PastDaysInProfileEvent;

protected:
    void OnEnable() override { OnEnabledEvent(); }

private:
    void AddCard(const logic::Contract& contract, int storyRow);
    void ShowAccepted(const char* captionKey);
    void Conclude(logic::ContractDay::Outcome outcome);
    void ContractComplete();

    BalanceTexts balances_{*this};
    Node& cardList_ = Add("cards");
    Warning& warningTeamBusy_;
    Board* contracts_ = nullptr;
    /// In the order of the list.
    std::vector<ContractPrefab*> cards_;
    std::optional<logic::ContractWork> work_;
    /// Where the contract in work is in the list.
    std::size_t accepted_ = 0;
};

} // namespace corvane::ui
