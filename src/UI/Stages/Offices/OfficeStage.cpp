/*
 * Lists the offices as cards and keeps one of them as the company's current office. A press ends
 * in the shop, in a purchase followed by the move, or in the move alone if the office is already
 * paid. Cards, office list and saved index share the same positions, and Offices must be set
 * before SetupOffice reads through it.
 */
#include "UI/Stages/Offices/OfficeStage.h"

#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "UI/Stages/Offices/OfficeCard.h"

namespace corvane::ui {

using logic::CorvaneLogic;
using logic::Office;

namespace {

logic::Offices& CompanyOffices() {
    return CorvaneLogic::handler->currentProfile->office;
}

bool Affordable(const Office& office, std::int64_t money, float research) {
    return money >= office.CostInMoney && research >= office.CostInEnhance;
}

} // namespace

void OfficeStage::SetCurrentLevel(int level) {
    currentLevel_ = level;
    ChangeOffice();
}

void OfficeStage::SetupOffice() {
    cardList_.DestroyChildren();
    // These pointers refer to the cards just destroyed, so they have to go before new ones are
    // added.
    cards_.clear();
    const auto selected = std::size_t(CompanyOffices().selectedIndex);
    for (std::size_t index = 0; index < Offices->size(); ++index) {
        AddCard(index);
        if (Office& office = (*Offices)[index]; office.Paid)
            office.Selected = index == selected;
    }
    // An index outside the list falls back to the first office, which thereby counts as paid
    // without a charge. A negative index ends here too, since the cast makes it huge.
    TakeCurrentOffice(selected < Offices->size() ? selected : 0);
}

void OfficeStage::AddCard(std::size_t index) {
    OfficeCard& card = cardList_.Add<OfficeCard>(std::to_string(index), (*Offices)[index]);
    card.Clicked += [this, index] { OnClickButtons(index); };
    cards_.push_back(&card);
}

void OfficeStage::TakeCurrentOffice(std::size_t index) {
    // Level 3 is position 2. The starting level of 0 wraps to a huge position and deselects
    // nothing. This has to come before the new selection, or taking the same office again would
    // clear its flag.
    if (const auto previous = std::size_t(currentLevel_ - 1); previous < Offices->size())
        (*Offices)[previous].Selected = false;
    Office& office = (*Offices)[index];
    office.Paid = office.Selected = true;
    for (std::size_t position = 0; position < cards_.size(); ++position)
        cards_[position]->ShowMarks((*Offices)[position].Paid, position == index);
    SetCurrentLevel(office.Level);
    CompanyOffices().selectedIndex = int(index);
    CompanyOffices().Level = currentLevel_;
}

void OfficeStage::CheckCurrentValue(std::int64_t money, float research) {
    if (!ActiveSelf())
        return;
    balances_.Show(money, research);
    CheckButtons(money, research);
}

void OfficeStage::CheckButtons(std::int64_t money, float research) {
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        const Office& office = (*Offices)[index];
        // A paid office stays active at any balance, because moving back costs nothing.
        if (office.Paid || Affordable(office, money, research))
            cards_[index]->pay.DoActiveButton();
        else
            cards_[index]->pay.DoInactiveButton();
    }
}

void OfficeStage::OnClickButtons(std::size_t index) {
    Office& office = (*Offices)[index];
    if (!office.Paid && cards_[index]->pay.IsBlockedButton())
        return OpenShopEvent();
    if (!office.Paid && !Buy(office))
        return;
    TakeCurrentOffice(index);
    SaveOffice();
}

bool OfficeStage::Buy(Office& office) {
    // The button shows the balance of the last CheckButtons call, so the current one is compared
    // again.
    if (!Affordable(office, CorvaneLogic::handler->MoneyPoints(), CorvaneLogic::handler->EnhancePoints()))
        return false;
    // Set before the event, so that its handlers already find the office paid.
    office.Paid = true;
    PayOfficeEvent(office.CostInMoney, office.CostInEnhance);
    data::CorvaneData::handler->audioProperties->PlaySound(AudioProperties::cashSound);
    return true;
}

void OfficeStage::SaveOffice() {
    CorvaneLogic::handler->gameTime.Save();
}

} // namespace corvane::ui
