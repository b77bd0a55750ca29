/*
 * Holds the player's percentage and divides the whole between the two share pages. The trade
 * button only asks, showing the price; confirming raises the event and lowers the holding.
 */
#include "UI/Stages/Finances/SharesForSell.h"

#include "Logic/Business/Shares.h"
#include "Services/Functions.h"
#include "UI/Stages/Finances/FinancesStage.h"
#include "UI/Stages/Finances/SharesForBuy.h"

namespace corvane::ui {

namespace shares = logic::shares;

SharesForSell::SharesForSell(FinancesStage& screen) : SharesPage(screen) {
    button_.Clicked.Add(*this, &SharesForSell::ClickOnSellButton);
    warningSellShares_.AddCloseButton("cancel");
    warningSellShares_.AddCloseButton("confirm").Clicked.Add(*this, &SharesForSell::SellShares);
    // Not SetupShares, because the screen builds the buying page after this one.
    SetCurrentCountShares(shares::All);
}

void SharesForSell::SetupShares(int value) {
    SetCurrentCountShares(value);
    financesStage_.sharesForBuy.SetCurrentCountSharesForBuy(shares::All - value);
}

void SharesForSell::SetCurrentCountShares(int value) {
    currentCountShares_ = value;
    held_.Set(float(value));
    // The kept part cannot be sold. A limit of zero or less disables the trade button.
    ChangeValueAndTexts(value, value - shares::Kept);
    ChangeCountSharesEvent(value);
}

void SharesForSell::ClickOnSellButton() {
    warningText_.Set(Functions::CutIntValue(Price()) + "?");
    warningSellShares_.Activity(true);
}

void SharesForSell::SellShares() {
    // The price has to be read before SetupShares puts the slider back.
    SellSharesEvent(Price());
    SetupShares(currentCountShares_ - ChosenCountShares());
}

} // namespace corvane::ui
