// The monthly draw that may bring one staff incident or a production dilemma.
#pragma once

#include "Engine/Random.h"
#include "Logic/Dynamic/Team.h"
#include "UI/Stages/Incidents/DilemmaPopup.h"
#include "UI/Stages/Incidents/StaffPopup.h"

namespace corvane::ui {

/// Nothing of it is saved, so a refused raise is forgotten at the end of a run.
class IncidentsProperties : public Node {
public:
    /// In percent a month. A value under `setting` in the game's settings replaces it.
    struct Chance {
        const char* setting;
        int percent;
    };
    static constexpr Chance chanceConsideringDismissal{"chanceConsideringDismissal", 4};
    static constexpr Chance chanceDismissalWithoutReason{"chanceDismissalWithoutReason", 1};
    static constexpr Chance chanceDismissalDueToConflict{"chanceDismissalDueToConflict", 1};
    static constexpr Chance chanceVacation{"chanceVacation", 6};
    static constexpr Chance chanceDilemma{"chanceDilemma", 8};

    IncidentsProperties();

    /// `workers` is the team's own list, which must outlive the popup.
    void CheckPossibilityOfIncident(bool isLearning, const logic::WorkerList& workers);

    /// A raise was granted.
    Event<const logic::WorkerList&> ChangeWorkersListEvent;
    // Each carries the worker's index.
    Event<int> FireWorkersWithoutReason;
    Event<int> FireWorkersDueToConflict;
    Event<int> WorkerOnVacation;

    StaffPopup& warningWorkers = Add<StaffPopup>("worker");
    DilemmaPopup& warningDilemma = Add<DilemmaPopup>("dilemma");

private:
    bool Draw(Chance chance);
    /// True if this month's incident is settled.
    bool DismissRefusedWorker();
    bool DrawStaffIncident();

    void ConsideringDismissal();
    void DismissalWithoutReason();
    void DismissalDueToConflict();
    void Vacation();
    void IncreaseWorkerSalary();
    void NotIncreaseWorkerSalary() { workerForFire_ = currentWorker_; }

    Random random_ = Rng().Fork();
    const logic::WorkerList* workerList_ = nullptr;
    std::shared_ptr<logic::Worker> currentWorker_;
    /// Was refused a raise, and leaves at the next draw.
    std::shared_ptr<logic::Worker> workerForFire_;
};

} // namespace corvane::ui
