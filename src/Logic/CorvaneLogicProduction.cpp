// The hub's side of production: starting and resuming it, and the points that the team adds to a phone.
#include "Logic/CorvaneLogic.h"

#include "Engine/Log.h"
#include "Logic/DeviceEconomy.h"
#include "Logic/ProductRules.h"
#include "Logic/TeamWork.h"

#include <algorithm>

namespace corvane::logic {

void CorvaneLogic::StartProductionPrototype(const std::string& name) {
    workshop.SetCurrentYear(currentProfile->CurrentYear());
    workshop.StartProductionPrototype(name);
}

void CorvaneLogic::StartProductionOSPrototype(const std::string& osName) {
    workshop.SetCurrentYear(currentProfile->CurrentYear());
    workshop.StartProductionOSPrototype(osName);
}

void CorvaneLogic::ResumeProduction() {
    Profile& profile = *currentProfile;
    const OSProduct& os = profile.lastOSPrototype;
    const bool buildsPhone = profile.buildDays > 0 && profile.passedDays < profile.buildDays;
    // A phone under way takes precedence, so at most one of the two flags is true. Work whose
    // passed days have reached its build days, such as 30 of 30, is no longer under way.
    const bool buildsOS = !buildsPhone && os.buildDays > 0 && os.passedDays < os.buildDays;
    Log::Info(buildsPhone ? "[SETUP_LOGIC] Восстанавливаем производство ТЕЛЕФОНА"
              : buildsOS ? "[SETUP_LOGIC] Восстанавливаем производство ОС"
                         : "[SETUP_LOGIC] Нет активного производства");
    // Worked out anew from the work itself, whatever the flag said before: a phone, an operating
    // system, a device of another family or an accepted contract each keeps the team busy.
    profile.team.teamIsBusy = buildsPhone || buildsOS || HasFamilyInProduction(profile) ||
                              std::ranges::any_of(profile.contracts.contracts, &Contract::IsAccept);
    // Wider than buildsPhone on purpose of the condition: a phone with all its days passed is
    // handed to the workshop too, though it does not make the team busy.
    if (profile.buildDays > 0)
        workshop.SetupWorkshop(profile.buildDays, profile.passedDays, profile.accruedResearchPoints,
                               profile.smartphonePrototypeInProduction);
    if (buildsOS)
        workshop.SetupOSWorkshop(os);
}

float CorvaneLogic::OwnOSPoints() {
    // A static call can come before there is a hub or a company, so both pointers are tested.
    return handler && handler->currentProfile ? handler->currentProfile->lastOSPrototype.savedTechnologyPoints
                                              : 0;
}

void CorvaneLogic::CheckRanking() {
    float& ranking = workshop.smartphonePrototype.ranking;
    ranking = DeviceEconomy::RoundRating(ranking);
}

void CorvaneLogic::SetupDesignAndTechnologyValues(int fixedBugs) {
    // The day's points are worked out once and sent two ways, so the production counters and the
    // bubbles show the same figures.
    const auto [design, technology] =
        ProductRules::AccrueDay(workshop.smartphonePrototype, currentProfile->team, workshop.buildDays);
    SetupDesignAndTechnologyValuesEvent(design, technology);
    CreateMiniBubbles(design, technology, fixedBugs);
}

void CorvaneLogic::SetupDesignAndTechnologyValuesInSetupWorkshop(float design, float technology) {
    // Raises the counters by points that the caller already has; nothing is accrued and no bubbles
    // appear.
    SetupDesignAndTechnologyValuesEvent(design, technology);
}

void CorvaneLogic::CreateMiniBubbles(float design, float technology, int fixedBugs) {
    CreateMiniBubblesEvent(design, technology, fixedBugs);
}

float CorvaneLogic::ResearchPointsWithoutBuff() const {
    return ProductRules::PlainResearch(workshop.smartphonePrototype, currentProfile->team);
}

float CorvaneLogic::ResearchPointsWithBuff() const {
    const float points = ResearchPointsWithoutBuff();
    // The team's factor comes on top of the plain points: 0.2 turns 100 into 120, and 0 leaves
    // 100.
    return points * currentProfile->team.GetTeamResearchPointsWithWorkersCount() + points;
}

int CorvaneLogic::ValueComparison(float currentDesign, float earlyDesign, float currentTechnology,
                                  float earlyTechnology) {
    if (currentDesign == earlyDesign && currentTechnology == earlyTechnology)
        return 0;
    // A gain in one can outweigh a loss in the other: design up 5 with technology down 3 gives 1.
    // Up 3 with down 3 gives -1, since 0 is kept for two equal pairs.
    return (currentDesign - earlyDesign) + (currentTechnology - earlyTechnology) > 0 ? 1 : -1;
}

} // namespace corvane::logic
