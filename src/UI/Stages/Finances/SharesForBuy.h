// Buys sold shares back: at once, and even if that leaves the company in debt.
#pragma once

#include "UI/Stages/Finances/SharesPage.h"

namespace corvane::ui {

class SharesForBuy : public SharesPage {
public:
    explicit SharesForBuy(FinancesStage& screen);

    /// The percentage that others hold.
    void SetCurrentCountSharesForBuy(int value) { ChangeValueAndTexts(value, value); }

    Event<std::int64_t> BuySharesEvent;

private:
    void BuyShares();
};

} // namespace corvane::ui
