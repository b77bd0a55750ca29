/*
 * Settles at most one incident per check: first the worker whose raise was refused, then the staff
 * incidents in a fixed order, and the dilemma only if neither took the turn. The chosen worker is
 * kept in `currentWorker_`, which the incident methods and the popup's later answer read, so it
 * has to be set before they run. Dismissals, vacations and raises are passed on as events.
 */
#include "UI/Stages/Incidents/IncidentsProperties.h"

#include "Engine/AppSettings.h"
#include "Engine/Numbers.h"
#include "UI/PlaySound.h"

#include <algorithm>
#include <charconv>

namespace corvane::ui {

namespace {

constexpr StaffStory RaiseStory{"incidents_attention", "incidents_raise_male", "incidents_raise_female",
                                "illustrations/raise.svg"};
constexpr StaffStory QuitStory{"incidents_notification", "incidents_quit_male", "incidents_quit_female",
                               "illustrations/empty.svg"};
constexpr StaffStory ConflictStory{"incidents_important", "incidents_conflict_male",
                                   "incidents_conflict_female", "illustrations/conflict.svg"};
constexpr StaffStory VacationStory{"incidents_notification", "incidents_vacation_male",
                                   "incidents_vacation_female", "illustrations/vacation.svg"};

// Serves both the question and the raise itself, so the worker gets the figure that was shown. A
// salary of 1'000 becomes 1'200.
int RaisedSalary(const logic::Worker& worker) {
    return ToInt(float(worker.salary) * 1.2f);
}

// Uses the shared generator and leaves `random_`, which decides the incidents, alone.
void PlayEither(const std::array<AudioClip, 2>& clips) {
    PlaySound(clips[std::size_t(Rng().Range(0, 2))]);
}

} // namespace

IncidentsProperties::IncidentsProperties() {
    warningWorkers.yes.Clicked.Add(*this, &IncidentsProperties::IncreaseWorkerSalary);
    warningWorkers.no.Clicked.Add(*this, &IncidentsProperties::NotIncreaseWorkerSalary);
}

void IncidentsProperties::CheckPossibilityOfIncident(bool isLearning, const logic::WorkerList& workers) {
    if (isLearning)
        return;
    // Kept because a raise may be granted long after this call, and the list is then sent with the
    // event.
    workerList_ = &workers;
    if (!workers.empty() && (DismissRefusedWorker() || DrawStaffIncident()))
        return;
    if (Draw(chanceDilemma))
        warningDilemma.Dilemma();
}

// `chance` is a copy, so a setting replaces the percentage for this draw only. If the text does
// not start with a number, from_chars leaves the default in place. The draw gives 0 to 99, so 4
// percent hits on 0 to 3 and 0 percent never does.
bool IncidentsProperties::Draw(Chance chance) {
    const std::string set = AppSetting(chance.setting);
    std::from_chars(set.data(), set.data() + set.size(), chance.percent);
    return random_.Range(0, 100) < chance.percent;
}

bool IncidentsProperties::DismissRefusedWorker() {
    // The exchange empties the slot, so one refusal leads to one dismissal at most.
    currentWorker_ = std::exchange(workerForFire_, nullptr);
    // The index of somebody who has been fired meanwhile now belongs to a colleague.
    if (std::ranges::count(*workerList_, currentWorker_) == 0)
        return false;
    DismissalWithoutReason();
    return true;
}

bool IncidentsProperties::DrawStaffIncident() {
    using Self = IncidentsProperties;
    // The order matters, as a later incident is drawn only if the earlier ones missed. With the
    // default chances the second one comes up in 1 percent of the remaining 96.
    for (const auto& [chance, happen] : {std::pair{chanceConsideringDismissal, &Self::ConsideringDismissal},
                                         {chanceDismissalWithoutReason, &Self::DismissalWithoutReason},
                                         {chanceDismissalDueToConflict, &Self::DismissalDueToConflict},
                                         {chanceVacation, &Self::Vacation}}) {
        const bool drawn = Draw(chance);
        // Picked in each round, hit or not. The index is valid only because the caller has ruled
        // out an empty list.
        currentWorker_ = workerList_->at(std::size_t(random_.Range(0, int(workerList_->size()))));
        if (drawn) {
            (this->*happen)();
            return true;
        }
    }
    return false;
}

void IncidentsProperties::ConsideringDismissal() {
    warningWorkers.Ask(RaiseStory, *currentWorker_, RaisedSalary(*currentWorker_));
}

// Also ends the employment of a worker who was refused a raise. `currentWorker_` shares ownership,
// so the worker outlives a removal from the list while the event runs.
void IncidentsProperties::DismissalWithoutReason() {
    warningWorkers.Notify(QuitStory, *currentWorker_);
    FireWorkersWithoutReason(currentWorker_->index);
    PlayEither(AudioProperties::dismissalSounds);
}

void IncidentsProperties::DismissalDueToConflict() {
    warningWorkers.Notify(ConflictStory, *currentWorker_);
    FireWorkersDueToConflict(currentWorker_->index);
    PlayEither(AudioProperties::conflictSounds);
}

// For a worker who is already away nothing is shown or sent, yet DrawStaffIncident still counts
// the incident as drawn and no other follows.
void IncidentsProperties::Vacation() {
    if (currentWorker_->onVacation)
        return;
    warningWorkers.Notify(VacationStory, *currentWorker_);
    WorkerOnVacation(currentWorker_->index);
    PlaySound(AudioProperties::vacationSound);
}

void IncidentsProperties::IncreaseWorkerSalary() {
    // The list holds the same shared worker, so the new salary is already in it when the event is
    // sent.
    currentWorker_->salary = RaisedSalary(*currentWorker_);
    ChangeWorkersListEvent(*workerList_);
}

} // namespace corvane::ui
