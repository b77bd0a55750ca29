/*
 * Passes the company's money and valuation on to the pages of the finances screen. Money and
 * followers are kept as they arrive, and a valuation combines its arguments with the latest of
 * both. One result goes to both share pages, so selling and buying start from the same price.
 */
#include "UI/Stages/Finances/FinancesStage.h"

#include "Logic/Business/Shares.h"
#include "Services/Functions.h"
#include "UI/Stages/Finances/Credits.h"
#include "UI/Stages/Finances/SharesForBuy.h"
#include "UI/Stages/Finances/SharesForSell.h"
#include "UI/Widgets/Submenu.h"

namespace corvane::ui {

FinancesStage::FinancesStage()
    : tabs_(Add<Submenu>("tabs")), credits(AddHidden<Credits>("credits")),
      sharesForSell(shares_.Add<SharesForSell>("sell", *this)),
      sharesForBuy(shares_.Add<SharesForBuy>("buy", *this)) {
    tabs_.AddTab(credits);
    tabs_.AddTab(shares_);
}

void FinancesStage::CheckCurrentMoney(std::int64_t value) {
    currentMoney_ = value;
    moneyText_.Set(Functions::CutIntValue(value));
    credits.CheckCurrentMoney(value);
}

void FinancesStage::CalculatePriceOfAllShares(float design, float technology, float teamSkills,
                                              std::int64_t officePrice) {
    // New money or followers count only if they were reported before this call; a later report
    // leaves the value as it is.
    priceOfAllShares_ = logic::shares::Valuation(
        {design, technology, teamSkills, officePrice, currentFollowers_, currentMoney_});
    valueText_.Set(Functions::CutIntValue(priceOfAllShares_));
    sharesForSell.SetPriceOfAllShares(priceOfAllShares_);
    sharesForBuy.SetPriceOfAllShares(priceOfAllShares_);
}

} // namespace corvane::ui
