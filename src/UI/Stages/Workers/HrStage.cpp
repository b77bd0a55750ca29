/*
 * Shows three upgrades as rows with a value, a level bar and a buy button, and redraws them from
 * the current profile. Bind connects the page to the levels and currencies, and the language is
 * followed only while the page is enabled. A click goes through Buy, which leaves the redrawing to
 * those events.
 */
#include "UI/Stages/Workers/HrStage.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"

#include <cmath>

namespace corvane::ui {

using data::HrUpgrade;
using logic::HrDepartment;

HrStage::HrStage()
    : rows_{&AddRow("count", HrUpgrade::CandidateCount), &AddRow("quality", HrUpgrade::SpecialistQuality),
            &AddRow("refresh", HrUpgrade::AutoRefresh)} {}

HrStage::Row& HrStage::AddRow(std::string name, HrUpgrade upgrade) {
    Row& row = Add<Row>(std::move(name), upgrade);
    row.purchase.button.Clicked += [this, upgrade] { Buy(upgrade); };
    return row;
}

void HrStage::Bind(logic::CorvaneLogic& owner) {
    logic_ = &owner;
    owner.hr.Changed.Add(*this, &HrStage::Refresh);
    owner.OnMoneyPointsChangesEvent.Add(*this, &HrStage::Refresh);
    owner.OnEnhancePointsChangesEvent.Add(*this, &HrStage::Refresh);
    Refresh();
}

void HrStage::OnEnable() {
    languageChange_ = LocalizationManager::OnLanguageChange.Add(*this, &HrStage::Refresh);
    // Catches up with a language change that came while the page was disabled and not subscribed.
    Refresh();
}

void HrStage::Refresh() {
    // The page can be enabled before Bind has run or a profile is loaded.
    if (logic_ && logic_->currentProfile)
        for (Row* row : rows_)
            RefreshRow(*row);
}

void HrStage::RefreshRow(Row& row) const {
    const logic::Profile& profile = *logic_->currentProfile;
    const int level = HrDepartment::Level(profile, row.upgrade);
    row.value.Set(ValueText(profile, row.upgrade));
    row.bar.Set(float(level) / HrDepartment::MaxLevel);
    // Leaves before the price lookup, because a full level has no next step to sell.
    if (level >= HrDepartment::MaxLevel)
        return row.purchase.MaxValue();

    row.purchase.NotMaxValue();
    const auto& [money, research] = data::CorvaneData::handler->hr.Prices(row.upgrade);
    // Prices are listed by the level already reached: at level 2, entry 2 is the cost of going to
    // 3. A negative level would wrap to a huge index, so it counts as 0.
    const auto next = std::size_t(std::max(level, 0));
    row.purchase.ChangeValueTexts(ToLong(std::ceil(money.at(next))), research.at(next));
    if (logic_->hr.CanUpgrade(row.upgrade))
        row.purchase.DoActiveButton();
    else
        row.purchase.DoInactiveButton();
}

void HrStage::Buy(HrUpgrade upgrade) {
    if (logic_ && logic_->hr.TryUpgrade(upgrade))
        logic_->gameTime.Save();
}

std::string HrStage::ValueText(const logic::Profile& profile, HrUpgrade upgrade) {
    const int level = HrDepartment::Level(profile, upgrade);
    // Level 3 reads "+6" here, and "+15%" for quality.
    if (upgrade == HrUpgrade::CandidateCount)
        return "+" + std::to_string(2 * level);
    if (upgrade == HrUpgrade::SpecialistQuality)
        return "+" + std::to_string(5 * level) + "%";
    const int months = HrDepartment::Interval(level);
    // An interval of 0 means that the list does not renew itself yet.
    return months == 0   ? Translate("Level_key") + " 0"
           : months == 1 ? Translate("EveryMonth_key")
                         : Translate("EveryNMonths_key", {std::to_string(months)});
}

} // namespace corvane::ui
