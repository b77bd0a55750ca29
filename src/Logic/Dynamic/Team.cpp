/*
 * Manages a company's founder, its workers and the candidates for hire. A hired candidate is
 * shared between both lists, and a worker's index is its position in the list of workers, which
 * hiring and firing keep true. Changes are announced through events that carry either the worker
 * or a message made for display. Skill sums apply the team's buff and leave out workers on
 * vacation.
 */
#include "Logic/Dynamic/Team.h"

#include "Data/CorvaneData.h"
#include "Engine/Json.h"
#include "Engine/Numbers.h"

#include <algorithm>
#include <utility>

namespace corvane::logic {

namespace {

constexpr int BaseCandidates = 20;

} // namespace

// Carries the plain levels without the team's buff. The global data handler must be set before
// this is called.
WorkerDataMessage WorkerDataMessage::Of(const Worker& worker) {
    const data::CorvaneData& data = *data::CorvaneData::handler;
    const bool founder = worker.index == Worker::FounderIndex;
    return {.index = worker.index,
            .workerIcon = founder ? data.PlayerIcon(worker.icon) : data.GetIcon(worker.sex, worker.icon),
            .workerName = worker.nickname,
            .salaryValue = worker.salary,
            .researchPoints = worker.levels.research,
            .designPoints = worker.levels.design,
            .technologyPoints = worker.levels.technology,
            .onVacation = worker.onVacation};
}

int Team::ActiveWorkersCount() const {
    // Counts those whose flag is false. The founder is not in this list.
    return int(std::ranges::count(workers, false, &Worker::onVacation));
}

// A wrong index throws `std::out_of_range`, also a negative one, which the cast makes huge. The
// founder is not checked for null.
Worker& Team::Member(int index) const {
    return index == Worker::FounderIndex ? *player : *workers.at(std::size_t(index));
}

// Starts a new list on each call, so the returned reference shows the latest search. Workers
// already hired live on through the team's own pointers.
const WorkerList& Team::GetCandidates(int additionalCandidates, float qualityBonus) {
    candidates.clear();
    for (int index = 0; index < BaseCandidates + additionalCandidates; ++index)
        candidates.emplace_back(std::make_shared<Worker>(index))->ApplyCandidateQuality(qualityBonus);
    return candidates;
}

void Team::HireWorker(int index, bool) {
    if (index < 0 || index >= CandidatesCount())
        return;
    // A copy of the pointer, so the worker outlives a change of the candidates by a listener.
    const auto candidate = candidates[std::size_t(index)];
    // Sets the mark and tests its old value in one step, so a second hire of the same candidate
    // does nothing.
    if (std::exchange(candidate->hiredFromSearch, true))
        return;
    // Taken before the worker is added, so it is the position the worker is about to get.
    candidate->index = WorkersCount();
    workers.push_back(candidate);
    WorkerHireEvent(candidate);
}

void Team::StudyWorker(int index, bool) {
    const Worker& worker = Member(index);
    WorkerDataMessage message = WorkerDataMessage::Of(worker);
    // Replaces the plain levels by the buffed ones. The worker itself is not changed here.
    message.researchPoints = ToInt(BuffedLevel(worker, Skill::Research));
    message.designPoints = ToInt(BuffedLevel(worker, Skill::Design));
    message.technologyPoints = ToInt(BuffedLevel(worker, Skill::Technology));
    message.onVacation = false;
    DoWorkerStudyEvent(message);
}

// Only raises the two events; the list stays as it is. The overload without the flag is the one
// that removes.
void Team::FireWorker(int index, bool) {
    const auto worker = workers.at(std::size_t(index));
    WorkerDataMessage message = WorkerDataMessage::Of(*worker);
    message.onVacation = false;
    DoWorkerFireEvent(message);
    WorkerFireEvent(worker);
}

void Team::FireWorker(int index) {
    // Must be a copy: it keeps the worker alive past the erasure, and a reference into the list
    // would shift while erasing.
    const auto worker = workers.at(std::size_t(index));
    WorkerFireEvent(worker);
    std::erase(workers, worker);
    // Closes the gap in the numbering. After worker 1 of four leaves, the former 2 and 3 become 1
    // and 2.
    for (int position = 0; const auto& remaining : workers)
        remaining->index = position++;
}

void Team::WorkerOnVacation(int index) {
    const auto worker = workers.at(std::size_t(index));
    worker->onVacation = true;
    WorkerVacationEvent(worker);
}

void Team::WeekVacationHasPassed() {
    // Walks a copy of the list, so listeners may hire or fire meanwhile.
    for (const auto& worker : WorkerList(workers)) {
        if (!worker->onVacation)
            continue;
        // The count is brought into range before the week is added. The setter may end the
        // vacation, so the flag is read again below.
        worker->SetCountWeekOnVacation(Clamp(worker->countWeekOnVacation, 0, Worker::VacationWeeks) + 1);
        if (!worker->onVacation)
            WorkerVacationFinishEvent(worker);
    }
}

float Team::BuffedLevel(const Worker& worker, Skill skill) const {
    return std::min(teamParametersBuff * float(worker.levels[skill]), float(Worker::MaxLevel));
}

float Team::SumActiveSkills(Skill skill) const {
    double sum = 0;
    for (const auto& worker : workers)
        if (!worker->onVacation)
            sum += BuffedLevel(*worker, skill);
    // The founder always counts, with no test for vacation, and adds 0 while there is none.
    return (player ? BuffedLevel(*player, skill) : 0) + float(sum);
}

// The 1 stands for the founder and keeps the head count above 0. Four active workers at 10 points
// per head divide the sum by 50.
float Team::Ratio(Skill skill, int pointsPerHead) const {
    return SumActiveSkills(skill) / float((ActiveWorkersCount() + 1) * pointsPerHead);
}

float Team::GetTeamAllSkillPoints() const {
    return GetTeamResearchPoints() + GetTeamDesignPoints() + GetTeamTechnologyPoints();
}

void Team::Describe(json::Fields& fields) {
    fields.Required("player", player);
    JSON_FIELDS(fields, workers, candidates, teamIsBusy, teamParametersBuff);
    // Passes a getter for a derived value that has no field of its own to be read back into.
    const auto computed = [&](std::string_view key, auto get) {
        fields.Computed(key, [&] { return (this->*get)(); });
    };
    computed("candidatesCount", &Team::CandidatesCount);
    computed("workersCount", &Team::WorkersCount);
    computed("activeWorkersCount", &Team::ActiveWorkersCount);
    computed("GetTeamResearchPointsWithWorkersCount", &Team::GetTeamResearchPointsWithWorkersCount);
    computed("GetTeamDesignPointsWithWorkersCount", &Team::GetTeamDesignPointsWithWorkersCount);
    computed("GetTeamTechnologyPointsWithWorkersCount", &Team::GetTeamTechnologyPointsWithWorkersCount);
    computed("GetTeamResearchPoints", &Team::GetTeamResearchPoints);
    computed("GetTeamDesignPoints", &Team::GetTeamDesignPoints);
    computed("GetTeamTechnologyPoints", &Team::GetTeamTechnologyPoints);
    computed("GetTeamAllSkillPoints", &Team::GetTeamAllSkillPoints);
}

} // namespace corvane::logic
