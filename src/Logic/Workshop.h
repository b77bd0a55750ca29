// The production department: it holds every family's prototype and builds smartphones and the company's OS.
#pragma once

#include "Engine/Event.h"
#include "Engine/Routine.h"
#include "Logic/Dynamic/OSProduct.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "Logic/Dynamic/Team.h"

namespace corvane::logic {

/// What the seated staff will make of a design.
struct ProductionPlan {
    int buildDays;
    float designPoints;
    float technologyPoints;
    int bugs;
    /// Added to the design's review sum.
    float reviewBonus;
};

class Workshop : public Tracked {
public:
    Workshop() = default;
    Workshop(const Workshop&) = delete;

    void SetCurrentYear(int year) { rawYear_ = year; }
    /// `points` are the design and technology points of a design together.
    ProductionPlan PlanProduction(float points, int year) const;

    // The smartphone is built in calendar days (Workshop.cpp).
    void StartProductionPrototype(const std::string& productName);
    /// The daily step: a day more is done and a few bugs are fixed.
    void CheckBuildDays();
    /// Grants this week's share of four fifths of `researchPoints`.
    void ResearchPointForWeek(int researchPoints);
    /// Resumes a saved phone: its production, or its wait for release if all its days are done.
    void SetupWorkshop(int savedBuildDays, int passedDays, int accruedResearchPoints,
                       const SmartphonePrototypeStruct& prototype);

    // The operating system is built in seconds, whatever the calendar does (WorkshopOS.cpp).
    void StartProductionOSPrototype(const std::string& osName);
    void SetupOSWorkshop(const OSProduct& prototype);

    /// The review sum that earns a 10 in that year.
    static float ReviewDenominator(int year);
    /// The score, to one decimal, of a device whose design was projected onto smartphone levels.
    static float EvaluateDeviceRating(data::SmartphoneProperties<int> properties, int year, float markup,
                                      float teamBonus, float premiumFeatureBonus, bool ownOS);

    SmartphoneProduct smartphonePrototype;
    HeadphonesProduct headphonesPrototype;
    SmartWatchProduct smartWatchPrototype;
    TelevisionProduct televisionPrototype;
    LaptopProduct laptopPrototype;
    VRProduct vrPrototype;

    /// The founder and the workers at their desks, kept by the office picture. Only they build.
    WorkerList currentWorkersInOffice;
    /// The markup that the smartphone's creation screen shows, as a fraction of the cost.
    float markupPercent = 0;
    /// The length of the smartphone production that is running, or 0.
    int buildDays = 0;

    /// A smartphone or an operating system of that name has started or resumed.
    Event<const std::string&> CreateProductionStatus;
    /// Every frame, from 0 to 1.
    Event<float> UpdateProductionStatus;
    Event<> KillProductionStatus;
    /// A loaded company's phone was finished but not yet on sale. The prototype holds it again.
    Event<> FinishedPhoneRestoredEvent;
    /// Build days, passed days, research granted, the phone. A finished phone has passed all its days.
    Event<int, int, int, const SmartphoneProduct&> SaveProductionEvent;
    /// The design and technology points that a resumed phone had already accrued.
    Event<float, float> DesignAndTechnologyInSetupEvent;
    /// Bugs left, bugs fixed today.
    Event<int, int> RemainingValuesEvent;
    Event<float> AddResearchPointsEvent;

    Event<float> UpdateOSProductionStatus;
    /// One step's design points, technology points and fixed bugs (none).
    Event<float, float, int> OSProductionPointsEvent;
    /// At the start with (0, 0), at the end with (0, the steps done).
    Event<int, int, const OSProduct&> SaveOSProductionEvent;
    Event<> KillOSProductionStatus;

private:
    void RunProduction();
    Routine ProductionRoutine();
    void FinishProduction();
    void SaveProduction();
    float CalculatePostMarkupReviewScore(float reviewBonus) const;

    void RunOSProduction();
    Routine OSProductionRoutine();
    void CompleteOSStep();
    void FinishOSProduction();
    float SumOsTechnologyPoints() const;

    /// Runs for as long as a smartphone is in production.
    RoutineHandle productionRoutine_;
    RoutineHandle osProductionRoutine_;
    int passedDays_ = 0;
    int accruedResearchPoints_ = 0;
    int rawYear_ = 0;
    OSProduct osPrototype_;
};

} // namespace corvane::logic
