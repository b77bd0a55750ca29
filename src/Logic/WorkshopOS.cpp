// The production of the company's own operating system.
#include "Logic/Workshop.h"

#include "Data/CorvaneData.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "Services/Routines.h"

#include <algorithm>
#include <utility>

namespace corvane::logic {

namespace {

// Together with OSStepSeconds this makes a full production last at least a minute: 60 steps of no
// less than one second each.
constexpr int OSBuildSteps = 60;
constexpr float OSStepSeconds = 1;

constexpr Translations OperatingSystemName{
    {"Operating System", "Sistema operativo", "Sistema operativo", "Sistema operacional", "Betriebssystem",
     "Système d'exploitation", "Besturingssysteem", "System operacyjny", "Операционная система",
     "İşletim Sistemi", "操作系统", "オペレーティングシステム", "운영 체제", "Sistem operasi"}};

Profile& CurrentProfile() {
    return *CorvaneLogic::handler->currentProfile;
}

} // namespace

void Workshop::StartProductionOSPrototype(const std::string& osName) {
    Log::Info("[OS] Production started: " + osName);
    osPrototype_ = {};
    osPrototype_.osName = OperatingSystemName.Selected();
    osPrototype_.buildDays = OSBuildSteps;
    osPrototype_.designPoints = smartphonePrototype.designPoints;
    osPrototype_.technologyPoints = osPrototype_.savedTechnologyPoints = smartphonePrototype.technologyPoints;
    // The phone prototype is not saved, so the record itself must carry what was paid for.
    osPrototype_.features = smartphonePrototype.properties.opSystemProperties;
    CurrentProfile().lastOSPrototype = osPrototype_;
    CreateProductionStatus(osPrototype_.osName);
    SaveOSProductionEvent(0, 0, osPrototype_);
    RunOSProduction();
}

void Workshop::SetupOSWorkshop(const OSProduct& prototype) {
    osPrototype_ = prototype;
    // FinishOSProduction leaves both counts at 0, so a finished record returns here because 0 >=
    // 0, while one with 20 of 60 steps goes on with the 21st.
    if (prototype.passedDays >= prototype.buildDays)
        return;
    CreateProductionStatus(osPrototype_.osName);
    RunOSProduction();
}

void Workshop::RunOSProduction() {
    // Two routines would both advance the one osPrototype_, so the old one has to end before the
    // new one starts.
    osProductionRoutine_.Stop();
    osProductionRoutine_ = Routines::StartRoutine(OSProductionRoutine());
}

Routine Workshop::OSProductionRoutine() {
    // The last step and the end share a frame, so no save can fall between them.
    for (float time = 0; osPrototype_.passedDays < osPrototype_.buildDays;) {
        // The loop runs only while passedDays is below buildDays, so a record with both at 0 never
        // reaches this division. After 15 of 60 steps the status gets 0.25.
        UpdateOSProductionStatus(float(osPrototype_.passedDays) / float(osPrototype_.buildDays));
        co_await NextFrame{};
        time += Time::DeltaTime();
        if (time >= OSStepSeconds) {
            // The surplus is dropped, so a frame of 2.5 seconds completes one step, not two.
            time = 0;
            CompleteOSStep();
        }
    }
    FinishOSProduction();
}

void Workshop::CompleteOSStep() {
    OSProduct& os = osPrototype_;
    ++os.passedDays;
    const Team& team = CurrentProfile().team;
    // Each step pays out an equal share of prototype and team together: 120 design points and 60
    // from the team give 180 / 60 = 3. The team is read anew at each step, so a change in it
    // alters only the steps still to come.
    const float design = os.designPoints + team.GetTeamDesignPointsWithWorkersCount();
    const float technology = team.GetTeamTechnologyPointsWithWorkersCount() +
                             std::max(os.technologyPoints, os.savedTechnologyPoints);
    OSProductionPointsEvent(design / float(os.buildDays), technology / float(os.buildDays), 0);
    CurrentProfile().lastOSPrototype = os;
}

void Workshop::FinishOSProduction() {
    // The closing event still needs the step count, so it is taken out before both fields go to 0,
    // which SetupOSWorkshop reads as nothing left to build.
    const int passed = std::exchange(osPrototype_.passedDays, 0);
    osPrototype_.buildDays = 0;
    CurrentProfile().lastOSPrototype = osPrototype_;
    // Has to follow the copy above, which would overwrite the sum.
    CurrentProfile().lastOSPrototype.savedTechnologyPoints = SumOsTechnologyPoints();
    KillOSProductionStatus();
    SaveOSProductionEvent(0, passed, osPrototype_);
}

float Workshop::SumOsTechnologyPoints() const {
    const auto& table = data::CorvaneData::handler->smartphone.technologyPoints.opSystemProperties;
    float sum = 0;
    for (const data::Parameter& feature : table.Parameters())
        sum += table[feature].at(std::size_t(osPrototype_.features[feature]));
    // Features worth 10, 20 and 30 points give 60 / 2 = 30.
    return sum / 2;
}

} // namespace corvane::logic
