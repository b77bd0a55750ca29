// The payroll and training.
#include "Logic/CorvaneLogic.h"

#include "Engine/Numbers.h"

namespace corvane::logic {

// The player's own salary starts the sum, so a company without workers still pays one.
// SaturatingAdd holds a huge total at the limit where a plain sum would overflow.
void CorvaneLogic::PaySalary() {
    const Team& team = currentProfile->team;
    std::int64_t total = team.player->salary;
    for (const auto& worker : team.workers)
        total = SaturatingAdd(total, worker->salary);
    PayMoney(total);
    PaySalaryWorkersEvent(total);
    PlayCashSound();
}

void CorvaneLogic::TeachWorkerResearch(int index, bool levelUp) {
    TeachWorker(Skill::Research, index, levelUp, WorkerLevelUpResearch);
}

void CorvaneLogic::TeachWorkerDesign(int index, bool levelUp) {
    TeachWorker(Skill::Design, index, levelUp, WorkerLevelUpDesign);
}

void CorvaneLogic::TeachWorkerTechnology(int index, bool levelUp) {
    TeachWorker(Skill::Technology, index, levelUp, WorkerLevelUpTechnology);
}

// With `levelUp` false nothing is bought, yet the worker's level and buttons are still reported.
void CorvaneLogic::TeachWorker(Skill skill, int index, bool levelUp, const LevelUpEvent& report) {
    const Team& team = currentProfile->team;
    Worker& worker = team.Member(index);
    if (levelUp) {
        // Both costs are read before LevelUp, so the worker pays the prices of the level being
        // left.
        PayMoney(worker.LevelUpMoneyCost(skill));
        SetEnhancePoints(EnhancePoints() - worker.LevelUpEnhanceCost(skill));
        worker.LevelUp(skill);
    }
    report(index, worker.levels[skill], team.teamParametersBuff);
    // Comes after the payment, so that `blocked` is judged by the balance that remains.
    UpdateButtons(worker);
}

// Sends all three skills together, because paying for one can leave too little money or research
// for the others.
void CorvaneLogic::UpdateButtons(const Worker& worker) {
    const auto button = [&](Skill skill) {
        return WorkerLevelUpDataMessage{.max = worker.IsLevelMax(skill),
                                        .blocked = worker.BlockLevelUp(skill, MoneyPoints(), EnhancePoints()),
                                        .moneyPoints = worker.LevelUpMoneyCost(skill),
                                        .enhancePoints = worker.LevelUpEnhanceCost(skill)};
    };
    TeachEvent(button(Skill::Research), button(Skill::Design), button(Skill::Technology));
}

} // namespace corvane::logic
