/*
 * Gives people desks in the office picture, shows them there or as away, and rebuilds the
 * workshop's list of those present. A new office level rebuilds the desks and forgets who sat
 * where; within a level people keep their desks. Two maps keyed by worker index carry the state:
 * the desk number, and the vacation days counted so far. The vacation methods skip people without
 * a desk, so SetupWorkersInOffice or AddWorker has to run before them.
 */
#include "UI/Stages/Workers/WorkersInOffice.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"

#include <algorithm>
#include <fmt/format.h>

namespace corvane::ui {

using logic::Worker;
using logic::WorkerList;

namespace {

constexpr int DaysPerWeek = 7;

WorkerList& CurrentWorkersInOffice() {
    return logic::CorvaneLogic::handler->workshop.currentWorkersInOffice;
}

// 7 of 14 days fill half of the ring, and counts outside the range give an empty or a full one.
float Fill(int days, int totalDays = WorkersInOffice::vacationTotalDays) {
    return std::clamp(float(days) / float(totalDays), 0.0f, 1.0f);
}

int TotalOrDefault(int totalDays) {
    return totalDays > 0 ? totalDays : WorkersInOffice::vacationTotalDays;
}

} // namespace

void WorkersInOffice::SetupWorkersInOffice(int officeLevel, const WorkerList& workers,
                                           const std::shared_ptr<Worker>& player) {
    if (!HasLayout(officeLevel))
        return;
    // The desks must exist before they are cleared, and people must be assigned before they are
    // shown, because ShowAtDesk needs a desk to draw on.
    BuildSeatImagesForLevel(officeLevel);
    for (OfficeSeat* seat : seats_)
        seat->Clear();
    AssignSeats(workers);

    ShowAtDesk(*player, false);
    // The list starts anew with the founder, so whoever left or went away drops out without being
    // searched for.
    CurrentWorkersInOffice() = {player};
    for (const auto& worker : workers) {
        // Somebody for whom the office had no free desk is neither drawn nor counted as present.
        if (!SeatOf(worker->index))
            continue;
        ShowAtDesk(*worker, worker->onVacation);
        if (!worker->onVacation)
            CurrentWorkersInOffice().push_back(worker);
    }
}

void WorkersInOffice::AddWorker(int officeLevel, const std::shared_ptr<Worker>& worker) {
    if (!HasLayout(officeLevel))
        return;
    BuildSeatImagesForLevel(officeLevel);
    if (!AssignSeat(worker->index))
        return;
    ShowAtDesk(*worker, false);
    // A repeated call for the same worker must not enter them twice.
    if (WorkerList& present = CurrentWorkersInOffice(); std::ranges::count(present, worker) == 0)
        present.push_back(worker);
    RedrawEvent();
}

void WorkersInOffice::SetWorkerVacationState(int workerIndex, bool onVacation) {
    if (!SeatOf(workerIndex))
        return;
    // Overwrites a count left from an earlier vacation, so that the ring starts empty.
    if (onVacation)
        vacationDaysByWorker_[workerIndex] = 0;
    else
        vacationDaysByWorker_.erase(workerIndex);
    ApplySeatVisual(workerIndex, onVacation);
    // The list of those present is not changed here; that happens when SetupWorkersInOffice runs
    // in answer to this event.
    RedrawEvent();
}

void WorkersInOffice::TickVacationDay(const WorkerList& workers) {
    for (const auto& worker : workers) {
        OfficeSeat* seat = SeatOf(worker->index);
        if (!seat || !worker->onVacation)
            continue;
        // A reference into the map, so the increment below is stored.
        int& days = VacationDays(*worker);
        // Adds 1 until the limit is reached: 13 becomes 14, and 14 stays.
        days += days < vacationTotalDays;
        seat->ring.Set(Fill(days));
        if (debugLogs)
            Log::Info(fmt::format("[VacationFill-DAY] worker={}#{} seat={} day={}/{} fill={:.3f}",
                                  worker->nickname, worker->index, seat->Name(), days, vacationTotalDays,
                                  Fill(days)));
    }
}

void WorkersInOffice::SyncVacationFills(const WorkerList& workers, int totalDays) {
    const int total = TotalOrDefault(totalDays);
    for (const auto& worker : workers) {
        OfficeSeat* seat = SeatOf(worker->index);
        if (!seat)
            continue;
        seat->ring.Set(worker->onVacation ? Fill(VacationDays(*worker, total), total) : 0);
        if (worker->onVacation)
            continue;
        // Once the old count is gone, a later vacation can be counted from the worker's record
        // again.
        vacationDaysByWorker_.erase(worker->index);
        if (debugLogs)
            Log::Info(fmt::format("[VacationFill] worker={}#{} seat={} onVacation=false -> fill=0.000",
                                  worker->nickname, worker->index, seat->Name()));
    }
}

void WorkersInOffice::UpdateWorkerVacationProgress(int workerIndex, int daysPassed, int totalDays) {
    OfficeSeat* seat = SeatOf(workerIndex);
    if (!seat)
        return;
    const int total = TotalOrDefault(totalDays);
    // Replaces the stored count, so later daily ticks go on from this day.
    const int days = vacationDaysByWorker_[workerIndex] = Clamp(daysPassed, 0, total);
    seat->ring.Set(Fill(days));
    if (debugLogs)
        Log::Info(fmt::format("[VacationFill:Direct] workerIndex={} seat={} days={}/{} -> fill={:.3f}",
                              workerIndex, seat->Name(), days, total, Fill(days)));
    if (daysPassed >= total)
        seat->badge.SetActive(true);
}

std::vector<Vector2> WorkersInOffice::DeskAnchors(int officeLevel) const {
    std::vector<Vector2> anchors;
    if (!HasLayout(officeLevel))
        return anchors;
    const std::vector<SeatLayout>& layouts = officePositions_[std::size_t(officeLevel - 1)];
    // The level is compared first because seats_ holds only the desks of the office shown. For
    // that office its entries match the layouts one to one.
    for (std::size_t seat = 0; seat < layouts.size(); ++seat)
        if (officeLevel != cachedOfficeLevel_ || seats_[seat]->avatar.ActiveSelf())
            anchors.push_back(layouts[seat].bubble);
    return anchors;
}

void WorkersInOffice::BuildSeatImagesForLevel(int level) {
    // Building again for the same level would lose everybody's desk. The cached level starts at -1
    // and real levels at 1, so the first call always builds.
    if (std::exchange(cachedOfficeLevel_, level) == level)
        return;
    room.Set(fmt::format("offices/office-{}.svg", level - 1));
    // A desk number means another place in the new picture, and seats_ points at the nodes that
    // are destroyed here, so all three are emptied together.
    seatOfWorker_.clear();
    seatList_.DestroyChildren();
    seats_.clear();
    for (const SeatLayout& layout : officePositions_[std::size_t(level - 1)])
        seats_.push_back(&seatList_.Add<OfficeSeat>(std::to_string(seats_.size()), layout));
}

void WorkersInOffice::AssignSeats(const WorkerList& workers) {
    // Frees the desks of people who are no longer listed before newcomers look for one. The
    // founder's entry goes too when the list lacks him, and the next statement puts it back.
    std::erase_if(seatOfWorker_, [&](const auto& assignment) {
        return std::ranges::count(workers, assignment.first, &Worker::index) == 0;
    });
    seatOfWorker_[Worker::FounderIndex] = 0;
    for (const auto& worker : workers)
        AssignSeat(worker->index);
}

bool WorkersInOffice::AssignSeat(int workerIndex) {
    if (seatOfWorker_.contains(workerIndex))
        return true;
    // Starts at 1 because desk 0 is kept for the founder.
    const int seat = FindFirstFreeSeat(1);
    if (seat >= 0)
        seatOfWorker_[workerIndex] = seat;
    return seat >= 0;
}

// With desks 0, 1 and 3 of five taken, a search from 1 gives 2. A full office gives -1.
int WorkersInOffice::FindFirstFreeSeat(int startFrom) const {
    for (int seat = startFrom; seat < int(seats_.size()); ++seat)
        if (std::ranges::none_of(seatOfWorker_, [seat](const auto& taken) { return taken.second == seat; }))
            return seat;
    return -1;
}

OfficeSeat* WorkersInOffice::SeatOf(int workerIndex) const {
    const auto assignment = seatOfWorker_.find(workerIndex);
    return assignment == seatOfWorker_.end() ? nullptr : seats_[std::size_t(assignment->second)];
}

void WorkersInOffice::ShowAtDesk(const Worker& worker, bool onVacation) {
    SeatOf(worker.index)->SetPortrait(logic::WorkerDataMessage::Of(worker).workerIcon);
    // Called for its side effect: it stores a count from the worker's record, where
    // ApplySeatVisual would otherwise insert 0 for a missing entry.
    if (onVacation)
        VacationDays(worker);
    ApplySeatVisual(worker.index, onVacation);
}

void WorkersInOffice::ApplySeatVisual(int workerIndex, bool onVacation) {
    // The worker must have a desk, which the callers make sure of. Figure and badge are switched
    // as opposites.
    OfficeSeat& seat = *SeatOf(workerIndex);
    const int days = onVacation ? vacationDaysByWorker_[workerIndex] : 0;
    seat.avatar.SetActive(!onVacation);
    seat.badge.SetActive(onVacation);
    seat.ring.Set(Fill(days));
    if (debugLogs)
        Log::Info(fmt::format("[ApplySeatVisual] seat={} worker={} onVacation={} imgEnabled={} "
                              "badgeActive={} days={} fill={:.3f}",
                              seat.Name(), workerIndex, onVacation, !onVacation, onVacation, days,
                              Fill(days)));
}

int& WorkersInOffice::VacationDays(const Worker& worker, int totalDays) {
    const int counted = Clamp(worker.countWeekOnVacation, 0, Worker::VacationWeeks) * DaysPerWeek;
    // One week away counts as 7 days. A count that is already stored is left alone, so the days
    // ticked since then are not lost.
    return vacationDaysByWorker_.try_emplace(worker.index, std::min(counted, totalDays)).first->second;
}

} // namespace corvane::ui
