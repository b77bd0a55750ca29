/*
 * Builds a page's rows from the sections of the parameter table and keeps them in step with the
 * profile. Each item ties a parameter to its row, and the refreshing methods walk the items and
 * push maximum, affordability, lock and price into the widgets. A click repeats the tests, raises
 * the item and then asks for payment through an event. The page keeps no copy of the profile, so
 * the refreshes have to be called again after it changes.
 */
#include "UI/Stages/Improvements/SmartphoneImprovementsPage.h"

#include "Data/CorvaneData.h"
#include "Logic/Dynamic/Profile.h"
#include "UI/Stages/Workshop/Smartphones/SmartphoneParameters.h"
#include "UI/Widgets/SwitchParameters.h"

namespace corvane::ui {

namespace {

const data::Parameter& ParameterOf(const ParameterInfo& info) {
    return data::SmartphoneProperties<int>::Parameters()[info.name];
}

const std::vector<std::string>& LabelsOf(const ParameterInfo& info) {
    return data::CorvaneData::handler->smartphone.textValues[info.name];
}

// The first parameter decides for the whole section, so a section cannot be split between two
// pages.
std::string_view PageOf(const SectionInfo& section) {
    return data::IsOpSystemFeature(ParameterOf(section.parameters.front())) ? "ownOS" : section.page;
}

} // namespace

SmartphoneImprovementsPage::SmartphoneImprovementsPage(std::string_view page) {
    for (const SectionInfo& section : SmartphoneParameters::Sections()) {
        if (PageOf(section) != page)
            continue;
        // A chain has a heading of its own, and the chains come last in their section.
        if (section.parameters.front().options.empty())
            AddSection(section.name, section.caption);
        for (const ParameterInfo& info : section.parameters)
            info.options.empty() ? AddItem(info) : AddChain(info);
    }
}

void SmartphoneImprovementsPage::AddItem(const ParameterInfo& info) {
    const data::Parameter& parameter = ParameterOf(info);
    // A toggle has no levels to name, so its row is made without labels.
    items.push_back({parameter, 0, parameter.IsToggle() ? &AddRow(info) : &AddRow(info, LabelsOf(info))});
}

// Makes one row and one item per option. The row's name joins the parameter's name and the
// option's label, which tells the rows of a chain apart.
void SmartphoneImprovementsPage::AddChain(const ParameterInfo& info) {
    AddSection(info.name, info.caption);
    for (std::size_t position = 0; position < info.options.size(); ++position) {
        const std::string name = std::string(info.name) + LabelsOf(info).at(position);
        const Item item{ParameterOf(info), int(position), &AddRow({name, info.options[position], info.icon})};
        // `items.back()` is still the previous option here, because the new one is pushed only
        // afterwards. The option at position 0 has no prerequisite, so an empty list is not read.
        if (item.HasPrerequisite())
            item.row->Follow(*items.back().row);
        items.push_back(item);
    }
}

void SmartphoneImprovementsPage::CheckMaxValue(const logic::Profile& profile) {
    for (const Item& item : items) {
        const bool atMax = item.IsAtMax(profile);
        atMax ? item.row->purchase.MaxValue() : item.row->purchase.NotMaxValue();
        if (item.workshopObject)
            item.workshopObject->Block(!atMax);
    }
}

void SmartphoneImprovementsPage::CheckCurrentValue(std::int64_t money, float research,
                                                   const logic::Profile& profile) {
    // A locked option is tested like the others: its lock keeps it from being pressed.
    for (const Item& item : items) {
        PurchaseParameterButton& button = item.row->purchase;
        // Tested first because an item at its maximum has no next price to compare with.
        if (item.IsAtMax(profile))
            button.MaxValue();
        else
            item.IsAffordable(money, research, profile) ? button.DoActiveButton() : button.DoInactiveButton();
    }
    UpdateTab();
}

// An option that is already bought shows no lock, even if the one before it is closed.
void SmartphoneImprovementsPage::CheckLockObject(const logic::Profile& profile) {
    for (const Item& item : items)
        item.row->lockObject.SetActive(item.IsLocked(profile) && !item.IsAtMax(profile));
    // What lies under a lock cannot be bought, whatever it costs.
    UpdateTab();
}

void SmartphoneImprovementsPage::ChangeTexts(const logic::Profile& profile) {
    for (const Item& item : items) {
        item.row->ShowLevel(item.Level(profile), item.MaxLevel());
        // At the maximum there is no next price to look up, so the price texts are left as they
        // were.
        if (!item.IsAtMax(profile))
            item.row->purchase.ChangeValueTexts(item.MoneyPrice(profile), item.ResearchPrice(profile));
    }
}

void SmartphoneImprovementsPage::ClickOnButton(const Item& item, logic::Profile& profile) {
    if (item.IsAtMax(profile) || item.IsLocked(profile) ||
        !item.IsAffordable(profile.moneyPoints, profile.enhancePoints, profile))
        return;
    // Both prices are read before Raise, as a level item would quote the following level
    // afterwards: a step from level 2 has to charge entry 2, not entry 3.
    const std::int64_t money = item.MoneyPrice(profile);
    const float research = item.ResearchPrice(profile);
    item.Raise(profile);
    CheckMaxValue(profile);
    // Buying an option can open the one after it, so the locks are checked after the raise.
    CheckLockObject(profile);
    // Whoever listens takes the payment. This method changes neither balance itself.
    PayForImprovement(money, research);
    ChangeTexts(profile);
}

} // namespace corvane::ui
