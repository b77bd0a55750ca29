// One of the smartphone's seven research pages. Its rows come from the table of the phone's parameters.
#pragma once

#include "UI/Stages/Improvements/ImprovementPage.h"
#include "UI/Stages/Improvements/SmartphoneImprovementItem.h"

namespace corvane::ui {

/// It raises what the company has opened, asks for the payment and writes nothing to disk.
class SmartphoneImprovementsPage : public ImprovementPage {
public:
    using Item = SmartphoneImprovementItem;

    /// Sells what the workshop's page `page` offers. The own system's features are the page "ownOS".
    explicit SmartphoneImprovementsPage(std::string_view page);

    /// The max looks, and the covers over the workshop's options.
    void CheckMaxValue(const logic::Profile& profile);
    /// What can be bought with these balances.
    void CheckCurrentValue(std::int64_t money, float research, const logic::Profile& profile);
    void CheckLockObject(const logic::Profile& profile);
    /// The levels and prices.
    void ChangeTexts(const logic::Profile& profile);
    /// Buys the item, unless it is locked, at its maximum or too dear.
    void ClickOnButton(const Item& item, logic::Profile& profile);

    std::vector<Item> items;
    Event<std::int64_t, float> PayForImprovement;

private:
    void AddItem(const ParameterInfo& info);
    void AddChain(const ParameterInfo& info);
};

} // namespace corvane::ui
