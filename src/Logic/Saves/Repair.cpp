/*
 * Works in two steps on a company that was just read. `RequirePlayable` changes nothing and throws
 * where a record is missing; `Repair` then corrects the rest in place, part by part. The order
 * matters, since the repair dereferences the founder and takes its upper bounds from the marketing
 * tables. The bounds of levels and icons come from the shared game data, so its handler must be
 * set before a repair.
 */
#include "Logic/Saves/Repair.h"

#include "Data/CorvaneData.h"
#include "Engine/JsonValue.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/Dynamic/Profile.h"

#include <algorithm>
#include <functional>
#include <string>

namespace corvane::logic {

namespace {

const data::CorvaneData& Data() {
    return *data::CorvaneData::handler;
}

void Hold(int& value, int low, int high) {
    value = Clamp(value, low, high);
}

// The list must not be empty, or the upper bound would be -1 and lie below the lower one.
template <class List>
void HoldIndex(int& index, const List& list) {
    Hold(index, 0, int(list.size()) - 1);
}

/// For the smartphone's record and the own system's.
template <class Levels>
void RepairLevels(Levels& levels) {
    // A level is an index into the texts of its parameter, so a parameter with four texts allows 0
    // to 3.
    for (const data::Parameter& parameter : Levels::Parameters())
        HoldIndex(levels[parameter], Data().smartphone.textValues[parameter]);
}

// Opened levels have their own limits, which are inclusive: a maximum of 4 allows 0 to 4, however
// many texts the parameter has.
template <class Levels>
void RepairOpened(Levels& opened) {
    for (const data::Parameter& parameter : Levels::Parameters())
        Hold(opened[parameter], 0, Data().smartphoneImprove.maxValue[parameter]);
}

/// A phone on sale that the released list lacks joins it, since any index within the list is another phone's.
void EnsureReleased(Profile& profile, SmartphonePrototypeStruct& snapshot) {
    auto& released = profile.products.releasedSmartphones;
    // The cast turns a negative index into a huge one, so this one test catches both -1 and an
    // index past the end.
    if (std::size_t(snapshot.indexInReleasedProduct) < released.size())
        return;
    // The sales entries are matched by the old index, so they must move before the snapshot's own
    // index is overwritten. With three released phones and a stray index 7, the entries that hold
    // 7 get 3, and so does the snapshot.
    for (ProductSalesProperties& bar : profile.productSalesProperties)
        if (bar.index == snapshot.indexInReleasedProduct)
            bar.index = int(released.size());
    // The size is read before the phone is appended, which makes it the position that the phone is
    // about to take.
    snapshot.indexInReleasedProduct = int(released.size());
    released.emplace_back(std::make_shared<SmartphoneProduct>())->Restore(snapshot);
}

void RepairSmartphones(Profile& profile) {
    Products& products = profile.products;
    RepairOpened(products.smartphonePropertiesOpened);
    products.OpenFreeSmartphoneItems();
    RepairOpened(products.osPropertiesOpened);
    RepairLevels(profile.lastOSPrototype.features);
    RepairLevels(profile.smartphonePrototypeInProduction.properties);
    // A released phone's index must equal its position in the list, whatever the file said. This
    // pass comes before the snapshots, which may append further phones with the right index
    // already set.
    for (int position = 0; const auto& phone : products.releasedSmartphones) {
        phone->indexInReleasedProduct = position++;
        RepairLevels(phone->properties);
    }
    // The levels are fitted first, because a phone that has to be added to the released list is
    // restored from this snapshot and is not visited by the loop above.
    for (SmartphonePrototypeStruct& snapshot : profile.SmartphonePrototypeStructs) {
        RepairLevels(snapshot.properties);
        EnsureReleased(profile, snapshot);
    }
}

// The number of icons is passed in because the founder has a separate set, while that of other
// people depends on their sex.
void RepairPerson(Worker& person, int iconCount) {
    Hold(person.icon, 0, iconCount - 1);
    Hold(person.countWeekOnVacation, 0, Worker::VacationWeeks - 1);
    for (const Skill skill : {Skill::Research, Skill::Design, Skill::Technology})
        Hold(person.levels[skill], 0, Worker::MaxLevel);
}

// The founder's index and sex are fixed values, so they are set rather than checked.
void RepairTeam(Team& team) {
    team.player->index = Worker::FounderIndex;
    team.player->sex = "male";
    RepairPerson(*team.player, int(Data().playerIcons().size()));
    for (const WorkerList* list : {&team.workers, &team.candidates})
        for (int position = 0; const auto& person : *list) {
            // A hired candidate keeps the index that they were given among the workers.
            if (list == &team.workers || !person->hiredFromSearch)
                person->index = position;
            // The position advances for hired candidates too. If the second of three candidates
            // was hired, the others get 0 and 2, and the hired one keeps its index.
            RepairPerson(*person, Data().GetIconsCount(person->sex));
            ++position;
        }
}

// Gives the levels in list order with blanks between them, such as "1 3 2", for the warning about
// repaired offices.
std::string LevelsOf(const std::vector<Office>& list) {
    std::string levels;
    for (const Office& office : list)
        levels += (levels.empty() ? "" : " ") + std::to_string(office.Level);
    return levels;
}

/// The screen, the rent and the valuation find the office of level L at position L - 1. The office that the
/// company works in stays the same; a selection outside the list takes the first office.
void RepairOffices(Offices& offices) {
    std::vector<Office>& list = offices.OfficesList;
    const int levels = int(Offices::CreateDefault().OfficesList.size());
    const auto unknown = [&](const Office& office) { return office.Level < 1 || office.Level > levels; };
    // Sound means known levels in strictly rising order. The search looks for a neighbour that is
    // not greater than the one before it, so 1 2 2 fails just as 2 1 does.
    const bool sound = std::ranges::none_of(list, unknown) &&
                       std::ranges::adjacent_find(list, std::greater_equal{}, &Office::Level) == list.end();
    // The text has to be taken now, since the steps below change the list.
    const std::string before = sound ? "" : LevelsOf(list);
    const auto selected = std::size_t(offices.selectedIndex);
    // The selection is remembered by level, because erasing and sorting move the positions. A
    // negative index becomes huge in the cast and so falls back to level 1.
    const int selectedLevel = selected < list.size() ? list[selected].Level : 1;
    std::erase_if(list, unknown);
    offices.EnsureDefaults();
    // Of two offices of one level, one that was bought is kept.
    std::ranges::stable_sort(list, {},
                             [](const Office& office) { return std::pair(office.Level, !office.Paid); });
    const auto sameLevel = [](const Office& one, const Office& other) { return one.Level == other.Level; };
    // `unique` drops all but the first of equal neighbours, so it relies on the sort. An unpaid
    // and a paid office of level 2 were sorted as paid, unpaid, and the paid one stays.
    list.erase(std::unique(list.begin(), list.end(), sameLevel), list.end());
    const auto current = std::ranges::find(list, selectedLevel, &Office::Level);
    offices.selectedIndex = current == list.end() ? 0 : int(current - list.begin());
    Hold(offices.Level, 1, levels);
    if (!sound)
        Log::Warning("The saved offices were not one of each level in order (" + before +
                     "), now they are (" + LevelsOf(list) + ")");
}

// Channel indexes outside the table are erased, not clamped, since a clamped one would stand for a
// different channel.
void RepairMarketing(Marketing& marketing) {
    const auto isNoChannel = [&](int index) {
        return std::size_t(index) >= marketing.AdvertisementTypes.size();
    };
    std::erase_if(marketing.ActiveButtonsIndexList, isNoChannel);
    for (Advertisement& campaign : marketing.ActiveAdvertisements)
        std::erase_if(campaign.ActiveButtonsIndex, isNoChannel);
    // Only an analysis that runs can hold a renewal for its end.
    marketing.analysisRenewed = marketing.analysisRenewed && marketing.analysisRunning;
    // These two levels count from 1, so a table of four entries allows 1 to 4. An empty table
    // would put the upper bound below the lower one, which `RequirePlayable` rules out.
    Hold(marketing.CurrentMaxDayLevel, 1, int(marketing.MaxDayLevels.size()));
    Hold(marketing.CurrentMaxBudgetLevel, 1, int(marketing.MaxBudgetLevels.size()));
}

// Days and weeks count from 0 but months from 1: a day 9 becomes 6, a week 4 becomes 3 and a month
// 0 becomes 1.
void RepairCalendar(Profile& profile) {
    // Day numbers of later years would leave 32 bits.
    constexpr int lastYear = 999'999;
    profile.SetCurrentDay(Clamp(profile.CurrentDay(), 0, 6));
    profile.SetCurrentWeek(Clamp(profile.CurrentWeek(), 0, 3));
    profile.SetCurrentMonth(Clamp(profile.CurrentMonth(), 1, 12));
    profile.SetCurrentYear(Clamp(profile.CurrentYear(), 0, lastYear));
    profile.SetCreationMonth(Clamp(profile.CreationMonth(), 1, 12));
    profile.SetCreationYear(Clamp(profile.CreationYear(), 0, lastYear));
}

} // namespace

void RequirePlayable(const Profile& profile) {
    if (!profile.team.player)
        throw json::Error("team: player is missing");
    const Marketing& marketing = profile.marketing;
    if (marketing.AdvertisementTypes.empty() || marketing.MaxDayLevels.empty() ||
        marketing.MaxBudgetLevels.empty())
        throw json::Error("marketing: a table is missing");
}

// The five other families are fitted to their tables by their lifecycles, when the company is continued.
void Repair(Profile& profile) {
    HoldIndex(profile.companyIcon, Data().companyIcons);
    for (int* level :
         {&profile.hrCandidateCountLevel, &profile.hrSpecialistQualityLevel, &profile.hrAutoRefreshLevel})
        Hold(*level, 0, data::HrData::Levels);
    Hold(profile.finance.CurrentCountShares, 0, 100);
    RepairCalendar(profile);
    RepairTeam(profile.team);
    RepairOffices(profile.office);
    RepairMarketing(profile.marketing);
    RepairSmartphones(profile);
}

} // namespace corvane::logic
