// The whole state of one company, and the root of all that its save slot holds.
#pragma once

#include "Logic/Dynamic/Contracts.h"
#include "Logic/Dynamic/Finance.h"
#include "Logic/Dynamic/Marketing.h"
#include "Logic/Dynamic/Notifications.h"
#include "Logic/Dynamic/OSProduct.h"
#include "Logic/Dynamic/Offices.h"
#include "Logic/Dynamic/ProductSalesProperties.h"
#include "Logic/Dynamic/Products/Products.h"
#include "Logic/Dynamic/Team.h"

namespace corvane::logic {

class Profile : public Tracked {
public:
    Profile();
    Profile(const Profile&) = delete;
    ~Profile();

    // Day 0 to 6, week 0 to 3, month 1 to 12. Each setter raises its event, also when nothing changes.
    int CurrentDay() const { return currentDay_; }
    int CurrentWeek() const { return currentWeek_; }
    int CurrentMonth() const { return currentMonth_; }
    int CurrentYear() const { return currentYear_; }
    void SetCurrentDay(int value);
    void SetCurrentWeek(int value);
    void SetCurrentMonth(int value);
    void SetCurrentYear(int value);
    int CreationMonth() const { return creationMonth_; }
    int CreationYear() const { return creationYear_; }
    void SetCreationMonth(int value) { creationMonth_ = value; }
    void SetCreationYear(int value) { creationYear_ = value; }

    void ChangeCanUseBoost(bool value) { canUseBoost = value; }
    void ChangeTimeForUseBoost(int value) { timeForUseBoost = value; }
    void ChangeIsSale(bool value) { isSale = value; }
    /// Marks the tutorial as finished.
    void ChangeIsLearingMode() { isLearningMode = true; }
    void SaveBlockInlearningMode(int value) { numberSaveBlockInLearningMode = value; }
    void ChangeRescueLoan(int amount, int months);
    void SaveSalesPropertiesList(const std::vector<ProductSalesProperties>& value);

    /// Records how far the phone in production has come.
    void SaveProductionPrototype(int build, int passed, int accruedResearch,
                                 const SmartphoneProduct& prototype);
    // A phone on sale is known by its `indexInReleasedProduct`. With no such snapshot nothing changes.
    void AddSmartphonePrototypeStruct(const SmartphonePrototypeStruct& value);
    void ChangeSmartphonePrototypeStruct(const SmartphonePrototypeStruct& value);
    void RemoveSmartphonePrototypeStruct(int releasedIndex);

    void Describe(json::Fields& fields);

    Event<> OnDayChangesEvent;
    Event<> OnWeekChangesEvent;
    Event<> OnMonthChangesEvent;
    Event<> OnYearChangesEvent;

    /// The save slot, 0 to 2.
    int index = 0;
    std::string companyName;
    int companyIcon = 0;
    bool canUseBoost = false;
    /// What is left of a double speed that was granted for a time.
    int timeForUseBoost = 0;

    std::int64_t moneyPoints = 0;
    float followersPoints = 0;
    /// Research points, and all that were ever gained.
    float enhancePoints = 0;
    float enhancePointForAllGame = 0;

    Team team;
    int hrCandidateCountLevel = 0;
    int hrSpecialistQualityLevel = 0;
    int hrAutoRefreshLevel = 0;
    /// Months counted from year 0, or -1.
    int hrNextRefreshMonth = -1;
    int hrLastCandidateRefreshMonth = -1;
    bool hrCandidatesGenerated = false;

    Offices office;
    Marketing marketing;
    Products products;
    Finance finance;
    Contracts contracts;
    Notifications notifications;

    /// Only kept for the save's sake.
    int adsMoneyCounter = 0;
    int adsEnhanceCounter = 0;
    /// 1 once the community link was opened and its reward given.
    int isOpenDiscord = 0;
    int isOpenTwitter = 0;
    int isOpenYoutube = 0;
    int isOpenTelegram = 0;

    /// A phone is in production while `passedDays` is below `buildDays`. Equal and above 0, they mark a
    /// finished phone that waits for its release.
    int buildDays = 0;
    int passedDays = 0;
    int accruedResearchPoints = 0;
    SmartphonePrototypeStruct smartphonePrototypeInProduction;
    /// Whether any phone is on sale, and a snapshot of each that is.
    bool isSale = false;
    std::vector<SmartphonePrototypeStruct> SmartphonePrototypeStructs;
    std::vector<ProductSalesProperties> productSalesProperties;

    /// True once the tutorial is finished.
    bool isLearningMode = false;
    int numberSaveBlockInLearningMode = 0;
    OSProduct lastOSPrototype;

    /// The rescue loan that is running, or 0, and the month changes since it was taken.
    int rescueLoanAmount = 0;
    int rescueLoanMonths = 0;

private:
    friend class Savings;

    void DescribeCalendar(json::Fields& fields);
    void DescribeRescueLoan(json::Fields& fields);
    std::vector<SmartphonePrototypeStruct>::iterator FindSnapshot(int releasedIndex);

    int creationMonth_ = 0;
    int creationYear_ = 0;
    int currentDay_ = 0;
    int currentWeek_ = 0;
    int currentMonth_ = 0;
    int currentYear_ = 0;
    /// The slot that this company was last read from or written to. That file is known to be its own.
    int ownedSlot_ = -1;
    /// What was last written to that slot, so that the same text is not written again.
    std::string savedText_;
};

} // namespace corvane::logic
