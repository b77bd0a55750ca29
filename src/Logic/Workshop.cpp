/*
 * Plans, runs and resumes the production of a smartphone. Starting or resuming sets the day
 * counters and launches a routine that reports progress each frame. The routine does not advance
 * the days itself: `CheckBuildDays` does, and once they reach the build days, the routine's next
 * pass finishes the phone. The routine's handle also tells the daily and weekly steps whether
 * anything is in production.
 */
#include "Logic/Workshop.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/ProductRules.h"
#include "Services/Routines.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace corvane::logic {

ProductionPlan Workshop::PlanProduction(float points, int year) const {
    float design = 0;
    float technology = 0;
    for (const auto& worker : currentWorkersInOffice) {
        design += float(worker->levels.design);
        technology += float(worker->levels.technology);
    }
    // At least one day, because the bonus below divides by the days.
    ProductionPlan plan{.buildDays = std::max(DeviceEconomy::BuildDays(points), 1)};
    const float days = float(plan.buildDays);
    plan.designPoints = design * days / 100;
    plan.technologyPoints = technology * days / 100;
    const float total = plan.designPoints + plan.technologyPoints;
    // Levels of 40 in all over 50 days make 20 points and the root of 2 * 50, so 10 bugs. In 2020
    // the divisor is 3 and the bonus 20 / 50 / 3 * 3 = 0.4.
    plan.bugs = ToInt(std::sqrt(total / 10 * days));
    // From 2013 on the same team impresses the press less each year.
    plan.reviewBonus = total / days / std::max(float(year - 2008) * 0.25f, 1.0f) * 3;
    return plan;
}

void Workshop::StartProductionPrototype(const std::string& productName) {
    SmartphoneProduct& phone = smartphonePrototype;
    // The plan must come first: it reads the points of the design, which are then replaced by
    // those that the staff will make.
    const ProductionPlan plan = PlanProduction(phone.designPoints + phone.technologyPoints, rawYear_);
    phone.productName = productName;
    phone.accruedDesignPoints = phone.accruedTechnologyPoints = 0;
    phone.buildDays = buildDays = plan.buildDays;
    phone.designPoints = plan.designPoints;
    phone.technologyPoints = plan.technologyPoints;
    phone.bugs = plan.bugs;
    phone.ranking = CalculatePostMarkupReviewScore(plan.reviewBonus);
    Log::Info(fmt::format("[PHONE] {} days, team bonus {} in {}, score {}", buildDays, plan.reviewBonus,
                          rawYear_, phone.ranking));
    // Cleared before the routine starts, which compares the passed days with the build days.
    passedDays_ = accruedResearchPoints_ = 0;
    CreateProductionStatus(phone.productName);
    RunProduction();
    SaveProduction();
}

void Workshop::SetupWorkshop(int savedBuildDays, int passedDays, int accruedResearchPoints,
                             const SmartphonePrototypeStruct& prototype) {
    SmartphoneProduct& phone = smartphonePrototype;
    phone.Restore(prototype);
    phone.buildDays = savedBuildDays;
    // A finished phone, say 30 of 30 days, starts no routine and leaves the workshop's counters
    // untouched.
    if (passedDays >= savedBuildDays) {
        phone.ranking = DeviceEconomy::RoundRating(phone.ranking);
        return FinishedPhoneRestoredEvent();
    }
    buildDays = savedBuildDays;
    passedDays_ = passedDays;
    accruedResearchPoints_ = accruedResearchPoints;
    CreateProductionStatus(phone.productName);
    DesignAndTechnologyInSetupEvent(phone.accruedDesignPoints, phone.accruedTechnologyPoints);
    RemainingValuesEvent(phone.bugs, 0);
    RunProduction();
}

void Workshop::CheckBuildDays() {
    if (!productionRoutine_)
        return;
    ++passedDays_;
    const int drawn = Rng().Range(ProductRules::MinBugsFixed, ProductRules::MaxBugsFixed + 1);
    const int fixed = ProductRules::FixBugs(smartphonePrototype, drawn);
    RemainingValuesEvent(smartphonePrototype.bugs, fixed);
    SaveProduction();
}

void Workshop::ResearchPointForWeek(int researchPoints) {
    if (!productionRoutine_)
        return;
    // The points granted so far are passed along, and a grant of 0 causes neither an event nor a
    // save.
    const int grant = ProductRules::WeeklyResearch(researchPoints, buildDays, accruedResearchPoints_);
    if (grant == 0)
        return;
    accruedResearchPoints_ += grant;
    AddResearchPointsEvent(float(grant));
    SaveProduction();
}

void Workshop::RunProduction() {
    // A routine that still runs is stopped first, or two would share the same counters and both
    // would finish the phone.
    productionRoutine_.Stop();
    productionRoutine_ = Routines::StartRoutine(ProductionRoutine());
}

Routine Workshop::ProductionRoutine() {
    while (passedDays_ < buildDays) {
        // The value moves in daily steps: after 3 of 12 days it stays at 0.25 until the next day
        // is counted.
        UpdateProductionStatus(float(passedDays_) / float(buildDays));
        co_await NextFrame{};
    }
    FinishProduction();
}

void Workshop::FinishProduction() {
    // The saved days stay until sales start: quitting at the release window must not lose the phone.
    SaveProductionEvent(buildDays, buildDays, 0, smartphonePrototype);
    // Cleared only after the event above, which passes the length as both build days and passed
    // days. `SetupWorkshop` recognizes a finished phone by that equality.
    buildDays = passedDays_ = accruedResearchPoints_ = 0;
    KillProductionStatus();
}

void Workshop::SaveProduction() {
    SaveProductionEvent(buildDays, passedDays_, accruedResearchPoints_, smartphonePrototype);
}

} // namespace corvane::logic
