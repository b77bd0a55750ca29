/*
 * Builds the profile of a newly founded company from the player's choices, fixed starting values
 * and the data tables. The calendar is set first, then the opened product levels. The finished
 * profile is returned to the caller and isn't made the current one here.
 */
#include "Logic/Dynamic/NewCompany.h"

#include "Data/CorvaneData.h"

namespace corvane::logic {

namespace {

constexpr int FoundingYear = 2010;
constexpr std::int64_t StartingMoney = 50'000'000;

// Founding date and current date are the same month, so the company starts with an age of zero.
void StartCalendar(Profile& profile) {
    profile.SetCreationMonth(1);
    profile.SetCreationYear(FoundingYear);
    profile.SetCurrentMonth(1);
    profile.SetCurrentYear(FoundingYear);
}

void OpenStartingLevels(Products& products) {
    products.smartphonePropertiesOpened = data::CorvaneData::handler->smartphone.opened;
    products.headphonesPropertiesOpened = data::CorvaneData::handler->headphones.opened;
    // Runs over the levels just copied, so the copy has to come first. Each choice gets its option
    // 0, which leaves none without an opened option.
    for (const data::Parameter& parameter : products.smartphonePropertiesOpened.Parameters())
        if (parameter.IsChoice())
            products.SwitchOpened(parameter.name, 0) = true;
    products.OpenFreeSmartphoneItems();
}

} // namespace

std::shared_ptr<Profile> NewCompany(int index, const std::string& playerName, int playerIcon,
                                    const std::string& companyName, int companyIcon) {
    auto profile = std::make_shared<Profile>();
    profile->index = index;
    profile->companyName = companyName;
    profile->companyIcon = companyIcon;
    profile->moneyPoints = StartingMoney;
    profile->team.player = std::make_shared<Worker>(playerName, "male", playerIcon);
    profile->office = Offices::CreateDefault();
    profile->marketing = Marketing::CreateDefault();
    // A percentage: the company starts out holding all its stock.
    profile->finance.CurrentCountShares = 100;
    StartCalendar(*profile);
    OpenStartingLevels(profile->products);
    return profile;
}

} // namespace corvane::logic
