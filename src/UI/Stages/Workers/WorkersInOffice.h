// The office picture: it seats the team at the desks, and so decides who is counted by production.
#pragma once

#include "Logic/Dynamic/Team.h"
#include "UI/Stages/Workers/OfficeSeat.h"

#include <map>

namespace corvane::ui {

/// It keeps the workshop's `currentWorkersInOffice`: the founder and whoever has a desk and is not away.
/// Office levels count from 1, and a level that has no picture is ignored.
class WorkersInOffice : public Node {
public:
    static constexpr int vacationTotalDays = 14;

    /// Seats everybody who has no desk yet. A desk belongs to an index, until the level changes.
    void SetupWorkersInOffice(int officeLevel, const logic::WorkerList& workers,
                              const std::shared_ptr<logic::Worker>& player);
    void AddWorker(int officeLevel, const std::shared_ptr<logic::Worker>& worker);

    void SetWorkerVacationState(int workerIndex, bool onVacation);
    void TickVacationDay(const logic::WorkerList& workers);
    /// Redraws every ring from the workers' records.
    void SyncVacationFills(const logic::WorkerList& workers, int totalDays = vacationTotalDays);
    void UpdateWorkerVacationProgress(int workerIndex, int daysPassed, int totalDays);

    /// Where mini bubbles start, as fractions of the picture: above the head of everybody who is at work,
    /// or above every desk for an office other than the one shown. Empty for a level that does not exist.
    std::vector<Vector2> DeskAnchors(int officeLevel) const;

    /// Asks for `SetupWorkersInOffice`, after a hire and when a vacation starts or ends.
    Event<> RedrawEvent;
    bool debugLogs = true;

    Image& room = Add<Image>("room");

private:
    bool HasLayout(int level) const { return level >= 1 && level <= int(officePositions_.size()); }
    void BuildSeatImagesForLevel(int level);
    void AssignSeats(const logic::WorkerList& workers);
    /// False if the office is full.
    bool AssignSeat(int workerIndex);
    int FindFirstFreeSeat(int startFrom) const;
    /// Null for somebody who has no desk.
    OfficeSeat* SeatOf(int workerIndex) const;
    void ShowAtDesk(const logic::Worker& worker, bool onVacation);
    void ApplySeatVisual(int workerIndex, bool onVacation);
    /// Counted from the worker's weeks away when none are stored yet.
    int& VacationDays(const logic::Worker& worker, int totalDays = vacationTotalDays);

    const std::vector<std::vector<SeatLayout>> officePositions_ = SeatLayout::LoadOffices();
    Node& seatList_ = Add("seats");
    std::vector<OfficeSeat*> seats_;
    std::map<int, int> seatOfWorker_;
    std::map<int, int> vacationDaysByWorker_;
    int cachedOfficeLevel_ = -1;
};

} // namespace corvane::ui
