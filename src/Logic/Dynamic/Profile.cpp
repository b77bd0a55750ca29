/*
 * Changes a company's state and describes it for the save. The calendar setters store a value and
 * then tell their listeners, while the phone in production and the phones on sale are kept as
 * snapshots that are replaced whole. One description serves both reading and writing, so a field
 * left out of it is not kept.
 */
#include "Logic/Dynamic/Profile.h"

#include "Engine/Json.h"

#include <algorithm>

namespace corvane::logic {

Profile::Profile() = default;

Profile::~Profile() = default;

// The day is stored before the event, so listeners already read the new one. Nothing is checked or
// carried over into the week; that is up to the caller, as with the other three setters.
void Profile::SetCurrentDay(int value) {
    currentDay_ = value;
    OnDayChangesEvent();
}

void Profile::SetCurrentWeek(int value) {
    currentWeek_ = value;
    OnWeekChangesEvent();
}

void Profile::SetCurrentMonth(int value) {
    currentMonth_ = value;
    OnMonthChangesEvent();
}

void Profile::SetCurrentYear(int value) {
    currentYear_ = value;
    OnYearChangesEvent();
}

void Profile::ChangeRescueLoan(int amount, int months) {
    rescueLoanAmount = amount;
    rescueLoanMonths = months;
}

// Replaces the whole list with a copy; nothing is appended.
void Profile::SaveSalesPropertiesList(const std::vector<ProductSalesProperties>& value) {
    productSalesProperties = value;
}

void Profile::SaveProductionPrototype(int build, int passed, int accruedResearch,
                                      const SmartphoneProduct& prototype) {
    buildDays = build;
    passedDays = passed;
    accruedResearchPoints = accruedResearch;
    SmartphonePrototypeStruct snapshot = prototype.Snapshot();
    snapshot.buildDays = build;
    // These two values are carried over from the stored snapshot, which must happen before it is
    // overwritten below.
    snapshot.daysSales = smartphonePrototypeInProduction.daysSales;
    snapshot.selectedOfficeIndex = smartphonePrototypeInProduction.selectedOfficeIndex;
    smartphonePrototypeInProduction = std::move(snapshot);
}

// Does not look for an existing entry with the same index. Of two such entries, the change and the
// removal would reach only the first.
void Profile::AddSmartphonePrototypeStruct(const SmartphonePrototypeStruct& value) {
    SmartphonePrototypeStructs.push_back(value);
}

void Profile::ChangeSmartphonePrototypeStruct(const SmartphonePrototypeStruct& value) {
    if (const auto found = FindSnapshot(value.indexInReleasedProduct);
        found != SmartphonePrototypeStructs.end())
        *found = value;
}

void Profile::RemoveSmartphonePrototypeStruct(int releasedIndex) {
    if (const auto found = FindSnapshot(releasedIndex); found != SmartphonePrototypeStructs.end())
        SmartphonePrototypeStructs.erase(found);
}

// Searches by the released index, not by position, since an erased entry moves the later ones
// down. Gives `end()` if there is none, which callers must test before use.
std::vector<SmartphonePrototypeStruct>::iterator Profile::FindSnapshot(int releasedIndex) {
    return std::ranges::find(SmartphonePrototypeStructs, releasedIndex,
                             &ProductFigures::indexInReleasedProduct);
}

void Profile::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, index, companyName, companyIcon, canUseBoost, timeForUseBoost, moneyPoints,
                followersPoints, enhancePoints, enhancePointForAllGame);
    fields.Required("team", team);
    JSON_FIELDS(fields, hrCandidateCountLevel, hrSpecialistQualityLevel, hrAutoRefreshLevel,
                hrNextRefreshMonth, hrLastCandidateRefreshMonth, hrCandidatesGenerated);
    fields.Required("office", office);
    fields.Required("marketing", marketing);
    fields.Required("products", products);
    fields.Required("finance", finance);
    JSON_FIELDS(fields, contracts, notifications, adsMoneyCounter, adsEnhanceCounter, isOpenDiscord,
                isOpenTwitter, isOpenYoutube, isOpenTelegram, buildDays, passedDays, accruedResearchPoints,
                smartphonePrototypeInProduction, isSale, SmartphonePrototypeStructs, productSalesProperties,
                isLearningMode, numberSaveBlockInLearningMode, lastOSPrototype);
    DescribeCalendar(fields);
    DescribeRescueLoan(fields);
}

void Profile::DescribeRescueLoan(json::Fields& fields) {
    // Without a loan neither key is written. Reading always asks for both, as the amount is not
    // known until then.
    if (rescueLoanAmount > 0 || !fields.Writing())
        JSON_FIELDS(fields, rescueLoanAmount, rescueLoanMonths);
}

// The keys differ from the members' names, so they are spelled out. Values go straight into the
// members, so loading a calendar raises no day, week, month or year event.
void Profile::DescribeCalendar(json::Fields& fields) {
    fields("CurrentDay", currentDay_);
    fields("CurrentWeek", currentWeek_);
    fields("CurrentMonth", currentMonth_);
    fields("CurrentYear", currentYear_);
    fields("CreationMonth", creationMonth_);
    fields("CreationYear", creationYear_);
}

} // namespace corvane::logic
