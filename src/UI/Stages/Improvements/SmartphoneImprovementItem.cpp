/*
 * Tells how far the company has got with one row, whether the row is open and what its next step
 * costs, and records a purchase. An item keeps no progress of its own: each answer is read from
 * the profile, from a switch per option for a chain and from a counter per parameter otherwise.
 * Prices come from the shared tables, looked up by the same parameter.
 */
#include "UI/Stages/Improvements/SmartphoneImprovementItem.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Logic/Dynamic/Profile.h"

namespace corvane::ui {

namespace {

using logic::Profile;

constexpr int Resolution10k = 5;

const data::SmartphoneImproveTables& Tables() {
    return data::CorvaneData::handler->smartphoneImprove;
}

// An option's price stands at its place in the chain, a level item's at its current level, so
// going from level 2 to 3 costs entry 2. A level below 0 counts as 0, and `at` throws for one past
// the end of the list.
float PriceIn(const data::SmartphoneProperties<std::vector<float>>& prices,
              const SmartphoneImprovementItem& item, const Profile& profile) {
    const int index = item.IsOption() ? item.position : std::max(item.Level(profile), 0);
    return prices[item.parameter].at(std::size_t(index));
}

} // namespace

int SmartphoneImprovementItem::Level(const Profile& profile) const {
    return IsOption() ? profile.products.SwitchOpened(parameter.name, position)
                      : profile.products.smartphonePropertiesOpened[parameter];
}

int SmartphoneImprovementItem::MaxLevel() const {
    return IsOption() ? 1 : Tables().maxValue[parameter];
}

bool SmartphoneImprovementItem::HasPrerequisite() const {
    const bool is10k = position == Resolution10k && parameter.name == "layoutScreenResolution";
    const bool isOwnSystem = position == data::OwnOpSystemType && parameter.name == "opSystemType";
    return position > 0 && !is10k && !isOwnSystem;
}

// HasPrerequisite is asked first, so `position - 1` cannot fall below 0.
bool SmartphoneImprovementItem::IsLocked(const Profile& profile) const {
    return HasPrerequisite() && !profile.products.SwitchOpened(parameter.name, position - 1);
}

std::int64_t SmartphoneImprovementItem::MoneyPrice(const Profile& profile) const {
    return ToInt(PriceIn(Tables().moneyCosts, *this, profile));
}

float SmartphoneImprovementItem::ResearchPrice(const Profile& profile) const {
    return PriceIn(Tables().enhanceCosts, *this, profile);
}

// A balance equal to the price is enough.
bool SmartphoneImprovementItem::IsAffordable(std::int64_t money, float research,
                                             const Profile& profile) const {
    if (money <= 0 || research <= 0 || research < ResearchPrice(profile))
        return false;
    // The own system's features ask for the price's fraction too, though they do not charge it.
    return data::IsOpSystemFeature(parameter) ? float(money) >= PriceIn(Tables().moneyCosts, *this, profile)
                                              : money >= MoneyPrice(profile);
}

// Checks neither price nor maximum and takes no payment, so the caller does both. Repeating it
// changes nothing for an option but adds another level to a level item.
void SmartphoneImprovementItem::Raise(Profile& profile) const {
    if (IsOption())
        profile.products.SwitchOpened(parameter.name, position) = true;
    else
        ++profile.products.smartphonePropertiesOpened[parameter];
}

} // namespace corvane::ui
