// Sells some of the shares that the player holds, after asking.
#pragma once

#include "UI/Stages/Finances/SharesPage.h"
#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class SharesForSell : public SharesPage {
public:
    explicit SharesForSell(FinancesStage& screen);

    /// The percentage held.
    int CurrentCountShares() const { return currentCountShares_; }
    /// Sets the percentage held, and leaves the rest to be bought back.
    void SetupShares(int value);

    Event<int> ChangeCountSharesEvent;
    Event<std::int64_t> SellSharesEvent;

private:
    void SetCurrentCountShares(int value);
    void ClickOnSellButton();
    void SellShares();

    Number& held_ = Add<Number>("held");
    Warning& warningSellShares_ = Add<Warning>("question");
    Text& warningText_ = warningSellShares_.Add<Text>("price");
    int currentCountShares_ = 0;
};

} // namespace corvane::ui
