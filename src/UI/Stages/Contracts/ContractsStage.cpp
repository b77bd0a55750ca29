/*
 * Shows the offered contracts and carries one of them from acceptance to its end. CreateContracts
 * must come first, as the other steps write through its pointer to the caller's list. A click only
 * raises an event; AcceptContract does the accepting and creates the work, DayCounter advances it,
 * and Conclude reports the money and clears it. Progress and changes to the list leave through
 * events.
 */
#include "UI/Stages/Contracts/ContractsStage.h"

#include "Data/DataCSVReader.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Contracts/ContractPrefab.h"
#include "UI/Stages/RowDeck.h"
#include "UI/Widgets/Warning.h"

#include <algorithm>

namespace corvane::ui {

using logic::Contract;
using logic::ContractDay;

ContractsStage::ContractsStage() : warningTeamBusy_(Add<Warning>("teamBusy")) {
    warningTeamBusy_.AddCloseButton();
}

void ContractsStage::CreateContracts(Board& list) {
    // The list is not copied, so it has to outlive its use here.
    contracts_ = &list;
    cardList_.DestroyChildren();
    cards_.clear();
    RowDeck stories(data::DataCSVReader::contractsPath);
    for (const Contract& contract : list)
        AddCard(contract, stories.Draw());
}

void ContractsStage::AddCard(const Contract& contract, int storyRow) {
    // Named by its index in the list, from 0, as the card is not yet counted.
    auto& card = cardList_.Add<ContractPrefab>(std::to_string(cards_.size()), contract, storyRow);
    card.AcceptButton.Clicked += [this, &card] { AcceptContractButtonEvent(card.AcceptButton); };
    cards_.push_back(&card);
}

void ContractsStage::SetupContract(int pastDays, float teamDesign, float teamTechnology) {
    const auto accepted = std::ranges::find_if(*contracts_, &Contract::IsAccept);
    if (accepted == contracts_->end())
        return;
    accepted_ = std::size_t(accepted - contracts_->begin());
    // Makes the work from the saved contract; a negative number of days counts as 0.
    work_.emplace(*accepted).pastDays = std::max(pastDays, 0);
    ExecutionTime(teamDesign, teamTechnology);
    if (work_->HasPace())
        UpdateDesignAndTechnolgy(work_->Standing());
    ShowAccepted("contracts_accepted_earlier");
}

void ContractsStage::CheckCurrentValue(std::int64_t money, float research) {
    balances_.Show(money, research);
}

void ContractsStage::AcceptContract(const Button& button, bool teamBusy) {
    if (teamBusy)
        return warningTeamBusy_.Activity(true);
    // cards_ has the order of the list, so the position of the button's card is also that of its
    // contract.
    accepted_ = std::size_t(std::ranges::find(cards_, button.Parent()) - cards_.begin());
    Contract& contract = contracts_->at(accepted_);
    // Marked before the work is made from it and before the list is reported.
    contract.IsAccept = true;
    work_.emplace(contract);
    ShowAccepted("contracts_accepted");
    AcceptContractEvent();
    AcceptContractInProfileEvent(*contracts_);
}

void ContractsStage::ShowAccepted(const char* captionKey) {
    // Covers the accepted card too, so no second contract can be taken while one is in work.
    std::ranges::for_each(cards_, &ContractPrefab::InactiveButton);
    // Only the node moves to the front. cards_ keeps its order, so accepted_ still fits both it
    // and the list.
    cards_[accepted_]->SetSiblingIndex(0);
    cards_[accepted_]->ShowAccepted(captionKey);
    CreateContractStatus(Translate("production_contract"));
}

void ContractsStage::ExecutionTime(float teamDesign, float teamTechnology) {
    if (work_)
        work_->ExecutionTime(teamDesign, teamTechnology);
}

void ContractsStage::DayCounter(float teamDesign, float teamTechnology) {
    if (!work_)
        return;
    const ContractDay day = work_->WorkDay(teamDesign, teamTechnology);
    // Conclude empties work_, so the last day's reports below use the day's own result.
    if (day.outcome != ContractDay::Outcome::Running)
        Conclude(day.outcome);
    UpdateContractStatus(day.progress);
    UpdateDesignAndTechnolgy(day);
    UpdateBugs(day.bugs);
    // After the last day there is nothing left to store: ContractComplete has already reported the
    // list and 0 days.
    if (!work_)
        return;
    PastDaysInProfileEvent(work_->pastDays);
    (*contracts_)[accepted_] = work_->contractAccept;
    AcceptContractInProfileEvent(*contracts_);
}

void ContractsStage::Conclude(ContractDay::Outcome outcome) {
    // The money is reported while work_ still holds the contract, which ContractComplete then
    // drops.
    if (outcome == ContractDay::Outcome::Failed)
        ContractFailedEvent(work_->contractAccept.Fine);
    else
        ContractFulfilledEvent(work_->contractAccept.Payment);
    ContractComplete();
}

void ContractsStage::ContractComplete() {
    std::ranges::for_each(cards_, &ContractPrefab::ActiveButton);
    // Takes the card from the front back to its place in the list.
    cards_[accepted_]->SetSiblingIndex(int(accepted_));
    cards_[accepted_]->ShowOffered();
    Contract& contract = (*contracts_)[accepted_];
    contract.IsAccept = false;
    contract.MaxDesign = contract.MaxTechnology = 0;
    AcceptContractInProfileEvent(*contracts_);
    // Cleared before ContractCompleteEvent, so its listeners see InWork return false.
    work_.reset();
    PastDaysInProfileEvent(0);
    ContractCompleteEvent();
}

} // namespace corvane::ui
