/*
 * Reports the price of the chosen percentage, then raises the holding through SharesForSell, whose
 * SetupShares also sets this page's new limit.
 */
#include "UI/Stages/Finances/SharesForBuy.h"

#include "UI/Stages/Finances/FinancesStage.h"
#include "UI/Stages/Finances/SharesForSell.h"

namespace corvane::ui {

SharesForBuy::SharesForBuy(FinancesStage& screen) : SharesPage(screen) {
    button_.Clicked.Add(*this, &SharesForBuy::BuyShares);
    SetCurrentCountSharesForBuy(0);
}

void SharesForBuy::BuyShares() {
    // Must precede SetupShares, which resets the slider.
    BuySharesEvent(Price());
    SharesForSell& holding = financesStage_.sharesForSell;
    holding.SetupShares(holding.CurrentCountShares() + ChosenCountShares());
}

} // namespace corvane::ui
