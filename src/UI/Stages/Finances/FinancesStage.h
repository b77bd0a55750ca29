// The finances screen: bank loans on one tab, the company's shares on the other.
#pragma once

#include "UI/StageBase.h"

#include <cstdint>

namespace corvane::ui {

class Credits;
class SharesForBuy;
class SharesForSell;
class Submenu;

class FinancesStage : public FramedStage {
    Submenu& tabs_;
    Node& shares_ = Add("shares");

public:
    FinancesStage();

    /// Both follow the company while the screen is hidden, too.
    void CheckCurrentMoney(std::int64_t value);
    void CheckCurrentFollowers(float value) { currentFollowers_ = value; }
    /// The value holds until the next valuation, whatever is traded meanwhile.
    void CalculatePriceOfAllShares(float design, float technology, float teamSkills,
                                   std::int64_t officePrice);
    std::int64_t PriceOfAllShares() const { return priceOfAllShares_; }

    Credits& credits;
    SharesForSell& sharesForSell;
    SharesForBuy& sharesForBuy;

    Event<> OpenFinanceEvent;

protected:
    void OnEnable() override { OpenFinanceEvent(); }

private:
    Text& moneyText_ = Add<Text>("money");
    Text& valueText_ = shares_.Add<Text>("value");
    std::int64_t currentMoney_ = 0;
    float currentFollowers_ = 0;
    std::int64_t priceOfAllShares_ = 0;
};

} // namespace corvane::ui
