/*
 * Renews the hiring candidates on a monthly schedule and sells the three upgrades that shape them.
 * Levels and schedule are read from and written to the current Profile. Resume and OnMonthEnded
 * refresh the list when it is missing or due, and each refresh plans the next one. An upgrade is
 * priced from the data tables by its present level, then paid through CorvaneLogic.
 */
#include "Logic/Dynamic/HrDepartment.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corvane::logic {

using data::HrUpgrade;

namespace {

// Negative, which is how OnMonthEnded tells it from a planned month.
constexpr int NoRefresh = -1;
// At level 3 a refresh asks for 6 on this scale and a quality of 0.15.
constexpr int CandidatesPerLevel = 2;
constexpr float QualityPerLevel = 0.05f;

// Gives a pointer to the member, so that reading, clamping and raising a level share one mapping.
int Profile::*LevelField(HrUpgrade upgrade) {
    switch (upgrade) {
    case HrUpgrade::CandidateCount:
        return &Profile::hrCandidateCountLevel;
    case HrUpgrade::SpecialistQuality:
        return &Profile::hrSpecialistQualityLevel;
    case HrUpgrade::AutoRefresh:
        return &Profile::hrAutoRefreshLevel;
    }
    throw std::out_of_range("upgrade");
}

// Counts from the present month, not from the date planned before.
void ScheduleRefresh(Profile& profile) {
    const int interval = HrDepartment::Interval(profile.hrAutoRefreshLevel);
    profile.hrNextRefreshMonth = interval > 0 ? HrDepartment::Month(profile) + interval : NoRefresh;
}

struct Price {
    std::int64_t money;
    float enhance;
};

/// Nothing at the top level, or where the table holds no sound price.
std::optional<Price> NextPrice(const Profile& profile, HrUpgrade upgrade) {
    // The level is also the index of the next price: level 0 reads entry 0, and level 6 finds
    // none.
    const auto level = std::size_t(HrDepartment::Level(profile, upgrade));
    const auto& [money, enhance] = data::CorvaneData::handler->hr.Prices(upgrade);
    const auto sound = [level](const std::vector<float>& costs) {
        return costs.size() == HrDepartment::MaxLevel && level < costs.size() && costs[level] > 0 &&
               std::isfinite(costs[level]);
    };
    if (!sound(money) || !sound(enhance))
        return std::nullopt;
    return Price{ToLong(std::ceil(money[level])), enhance[level]};
}

} // namespace

// January 2010 gives 24120 and January 2011 gives 24132. The clamp keeps a bad month from spilling
// into another year.
int HrDepartment::Month(const Profile& profile) {
    return Clamp(profile.CurrentMonth(), 1, 12) + profile.CurrentYear() * 12 - 1;
}

// Level 1 waits 6 months, level 3 waits 4, and level 6 or more waits 1.
int HrDepartment::Interval(int level) {
    return level <= 0 ? 0 : MaxLevel + 1 - std::min(level, MaxLevel);
}

int HrDepartment::Level(const Profile& profile, HrUpgrade upgrade) {
    return profile.*LevelField(upgrade);
}

void HrDepartment::Ensure(Profile& profile) {
    for (const auto upgrade :
         {HrUpgrade::CandidateCount, HrUpgrade::SpecialistQuality, HrUpgrade::AutoRefresh})
        profile.*LevelField(upgrade) = Clamp(Level(profile, upgrade), 0, MaxLevel);
}

void HrDepartment::Resume() {
    if (!logic_.currentProfile->hrCandidatesGenerated)
        RefreshCandidates();
    // Catches up a refresh that fell due. After the refresh above it can't run a second one, as
    // the next month planned is later or none.
    OnMonthEnded();
    Changed();
}

void HrDepartment::RefreshCandidates() {
    Profile& profile = *logic_.currentProfile;
    Ensure(profile);
    profile.team.GetCandidates(CandidatesPerLevel * profile.hrCandidateCountLevel,
                               QualityPerLevel * float(profile.hrSpecialistQualityLevel));
    profile.hrCandidatesGenerated = true;
    profile.hrLastCandidateRefreshMonth = Month(profile);
    ScheduleRefresh(profile);
    CandidatesChanged();
}

void HrDepartment::OnMonthEnded() {
    if (!logic_.currentProfile)
        return;
    Profile& profile = *logic_.currentProfile;
    Ensure(profile);
    // Clears the plan at level 0, and starts one for a higher level that has none.
    if (profile.hrAutoRefreshLevel == 0 || profile.hrNextRefreshMonth < 0)
        ScheduleRefresh(profile);
    else if (Month(profile) >= profile.hrNextRefreshMonth)
        RefreshCandidates();
}

bool HrDepartment::CanUpgrade(HrUpgrade upgrade) const {
    const auto price = logic_.currentProfile ? NextPrice(*logic_.currentProfile, upgrade) : std::nullopt;
    return price && logic_.MoneyPoints() >= price->money && logic_.EnhancePoints() >= price->enhance;
}

bool HrDepartment::TryUpgrade(HrUpgrade upgrade) {
    if (!CanUpgrade(upgrade))
        return false;
    Profile& profile = *logic_.currentProfile;
    // Copied before the level rises, because NextPrice would then give the following level's
    // price. CanUpgrade has already shown that a price exists.
    const Price price = *NextPrice(profile, upgrade);
    ++(profile.*LevelField(upgrade));
    if (upgrade == HrUpgrade::AutoRefresh)
        ScheduleRefresh(profile);
    logic_.PayMoney(price.money);
    logic_.SetEnhancePoints(logic_.EnhancePoints() - price.enhance);
    Changed();
    return true;
}

} // namespace corvane::logic
