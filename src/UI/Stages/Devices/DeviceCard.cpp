/*
 * Writes the labels and sets the button state that any device card shares. Derived cards choose
 * the product and the status text, then call these methods to fill the rest. A card starts with
 * its update button enabled, and the derived card sets it again once it knows whether the team is
 * busy. The product is not kept here, so a label stays as written until the next call.
 */
#include "UI/Stages/Devices/DeviceCard.h"

#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/TeamWork.h"
#include "Services/Functions.h"
#include "UI/Stages/Devices/CardModel.h"

#include <fmt/core.h>

namespace corvane::ui {

namespace {

constexpr Color ActiveInk{1, 1, 1, 1};
constexpr Color InactiveInk{1, 1, 1, 0.5f};

} // namespace

DeviceCard::DeviceCard() : model(Add<CardModel>("model")) {
    ActiveButton(true);
}

void DeviceCard::ActiveButton(bool isActive) {
    blockedButtonObject.SetActive(!isActive);
    updateButton.SetInteractable(isActive);
    iconButtonImage.SetColor(isActive ? ActiveInk : InactiveInk);
    textButton.SetColor(isActive ? ActiveInk : InactiveInk);
}

void DeviceCard::UpdateSoldAndEarned(std::int64_t earned, int sold) {
    earnedText.Set(Functions::CutIntValue(earned));
    soldText.Set(Functions::CutIntValue(sold));
}

void DeviceCard::ShowFigures(const logic::ProductFigures& product, std::int64_t earned, std::int64_t spent) {
    nameText.Set(product.productName);
    UpdateSoldAndEarned(earned, product.soldCopies);
    spentText.Set(Functions::CutIntValue(spent));
}

void DeviceCard::ShowRanking(logic::ProductFigures& product) {
    // The cap is stored in the product as well: 11.5 becomes 10 in both places, while 7.25 stays
    // as it is.
    product.ranking = std::min(product.ranking, 10.0f);
    rankingText.Set(Functions::WithDecimalSeparator(NumberText(product.ranking)));
}

std::string DeviceCard::ReleaseDate(const logic::ProductFigures& product) {
    return fmt::format("{}.{}.{}", product.releaseDay, product.releaseMonth, product.releaseYear);
}

bool DeviceCard::TeamIsBusy() {
    const auto* hub = logic::CorvaneLogic::handler;
    // With no handler or no current profile the team counts as free. The checks run in this order
    // so that no null pointer is followed.
    return hub && hub->currentProfile && logic::IsTeamOccupied(*hub->currentProfile);
}

} // namespace corvane::ui
