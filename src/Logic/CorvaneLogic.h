// The hub of the game model: the clock, the workshop, the company being played, its currencies and its sales.
#pragma once

#include "Logic/Dynamic/HrDepartment.h"
#include "Logic/Dynamic/Profile.h"
#include "Logic/GameTime.h"
#include "Logic/Savings.h"
#include "Logic/Workshop.h"

#include <array>

namespace corvane::logic {

/// The look of one training button.
struct WorkerLevelUpDataMessage {
    bool max = false;
    bool blocked = false;
    int moneyPoints = 0;
    float enhancePoints = 0;
};

class CorvaneLogic : public Tracked {
public:
    static constexpr std::int64_t MaxMoney = 9'223'372'000'000'000'000;
    static constexpr int MinSalesDays = 200;
    static constexpr int MaxSalesDays = 360;

    /// The hub of the running scene, or null.
    static inline CorvaneLogic* handler = nullptr;

    CorvaneLogic(float timeSpeed, float boostRatio, float weekDuration);
    CorvaneLogic(const CorvaneLogic&) = delete;
    ~CorvaneLogic();

    /// Starts play on `currentProfile`: resumes its work, announces its currencies and starts the clock.
    void StartGame();
    /// Resumes the company's production and puts its phones back on sale.
    void SetupLogic();
    /// Raises `BreakTimeEvent` once, three hours from now.
    void StartBreakRoutine();

    // Each setter announces the stored value, changed or not. Only money can be negative.
    std::int64_t MoneyPoints() const { return currentProfile->moneyPoints; }
    void SetMoneyPoints(std::int64_t value);
    /// Both stop at the ends of the range, where a plain sum would overflow.
    void AddMoney(std::int64_t amount);
    void PayMoney(std::int64_t amount);
    float FollowersPoints() const { return currentProfile->followersPoints; }
    void SetFollowersPoints(float value);
    float EnhancePoints() const { return currentProfile->enhancePoints; }
    void SetEnhancePoints(float value);

    // The workshop (CorvaneLogicProduction.cpp).
    void SetupSmartphoneWorkshop() { SetupWorkshopSmartphoneOpenedProperties(*currentProfile); }
    void SetupOSWorkshop() { SetupOSSmartphoneOpenedProperties(*currentProfile); }
    void StartProductionPrototype(const std::string& name);
    void StartProductionOSPrototype(const std::string& osName);
    /// What the own operating system of the company being played is worth; 0 with no company.
    static float OwnOSPoints();
    /// Rounds the smartphone prototype's ranking to one decimal.
    void CheckRanking();
    /// Adds one build day's share of the points to the phone in production.
    void SetupDesignAndTechnologyValues(int fixedBugs);
    void SetupDesignAndTechnologyValuesInSetupWorkshop(float design, float technology);
    void CreateMiniBubbles(float design, float technology, int fixedBugs);
    /// The research that the phone in production is worth so far, and with the team's research skill.
    float ResearchPointsWithoutBuff() const;
    float ResearchPointsWithBuff() const;
    /// 1 if a design is better than the earlier one, 0 if it is the same, else -1.
    static int ValueComparison(float currentDesign, float earlyDesign, float currentTechnology,
                               float earlyTechnology);

    // The valuation (CorvaneLogicValuation.cpp).
    /// The points of every smartphone option at its unlocked level, which set the price of a share.
    float DesignOfAllImprovements() const;
    float TechnologyOfAllImprovements() const;

    // The staff (CorvaneLogicStaff.cpp). Index -1 is the founder; without `levelUp` a call only reports.
    void PaySalary();
    void TeachWorkerResearch(int index, bool levelUp);
    void TeachWorkerDesign(int index, bool levelUp);
    void TeachWorkerTechnology(int index, bool levelUp);
    void UpdateButtons(const Worker& worker);

    // The smartphones on sale (CorvaneLogicSales.cpp).
    /// Puts the workshop's finished phone on sale and saves the company.
    void StartSales();
    void SalesForDay(int sharesCount, float salesBoost, float followersBoostPercent);
    void SalesForWeek();
    /// Announces the followers won or lost since the last call, which comes every week.
    void CheckFollowerInMonthPoints();
    const std::vector<std::shared_ptr<SmartphoneProduct>>& SmartphoneProducts() const {
        return smartphoneProducts_;
    }

    /// Null until a company is created or continued.
    std::shared_ptr<Profile> currentProfile;
    /// The save slots, null while empty or unread.
    std::array<std::shared_ptr<Profile>, Savings::SlotCount> profiles;
    GameTime gameTime;
    Workshop workshop;
    HrDepartment hr{*this};

    Event<std::int64_t> OnMoneyPointsChangesEvent;
    Event<float> OnFollowersPointsChangesEvent;
    Event<float> OnEnhancePointsChangesEvent;
    Event<> BreakTimeEvent;

    Event<Profile&> SetupWorkshopSmartphoneOpenedProperties;
    Event<Profile&> SetupOSSmartphoneOpenedProperties;
    /// Design and technology points to add to the production counters.
    Event<float, float> SetupDesignAndTechnologyValuesEvent;
    /// Design points, technology points, bugs fixed.
    Event<float, float, int> CreateMiniBubblesEvent;

    Event<std::int64_t> PaySalaryWorkersEvent;
    /// The research, design and technology buttons.
    Event<WorkerLevelUpDataMessage, WorkerLevelUpDataMessage, WorkerLevelUpDataMessage> TeachEvent;
    /// The worker's index, the skill's level, the team buff.
    using LevelUpEvent = Event<int, int, float>;
    LevelUpEvent WorkerLevelUpResearch;
    LevelUpEvent WorkerLevelUpDesign;
    LevelUpEvent WorkerLevelUpTechnology;

    // A phone is known by its index in the released list.
    Event<const std::string&, int> StartSalesActionEvent;
    Event<std::shared_ptr<SmartphoneProduct>> AddNewDeviceEvent;
    Event<bool> ChangeIsSaleEvent;
    Event<const SmartphonePrototypeStruct&> AddSmartphonePrototypeStructEvent;
    Event<const SmartphonePrototypeStruct&> ChangeSmartphonePrototypeStructEvent;
    Event<int> RemoveSmartphonePrototypeStructEvent;
    /// A phone's income and new followers of the day, for the listener to add to the currencies.
    Event<std::int64_t> SaleActionEvent;
    Event<float> FollowersForSaleActionEvent;
    /// Copies sold today, the index, then the income, copies and percentage sold so far.
    Event<int, int, float, float, int> SellActionInDay;
    Event<int> SellActionInWeek;
    Event<int> FinalSalesActionEvent;
    /// A phone's income of the week.
    Event<float> AddBubbleWithIncome;
    /// Whether followers were gained, and how many were gained or lost.
    Event<bool, int> AddBubbleFollowersEvent;

private:
    static void PlayCashSound();
    Routine BreakInfoRoutine();
    void ResumeProduction();
    void TeachWorker(Skill skill, int index, bool levelUp, const LevelUpEvent& report);
    void ResumeSales();
    void PutOnSale(const std::shared_ptr<SmartphoneProduct>& phone);
    void SellForDay(SmartphoneProduct& phone, float followersBoostPercent);
    void EndSales(const std::shared_ptr<SmartphoneProduct>& phone);

    std::vector<std::shared_ptr<SmartphoneProduct>> smartphoneProducts_;
    float followersPointInMonth_ = 0;
    float followersInLastMonth_ = 0;
    Subscription payroll_;
};

} // namespace corvane::logic
