/*
 * Seats a running company's team in offices of different levels and checks who is at work, which
 * desks are taken and how far each vacation ring has filled. The fixture redraws from the current
 * team, both when a test asks and when the office raises its redraw event. Team changes and office
 * calls are separate, so a test alters the team first and then redraws or informs the office.
 */
#include "UI/Stages/Workers/WorkersInOffice.h"

#include "support/RunningCompany.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

struct WorkersInOfficeTest : testing::Test, test::RunningCompany {
    WorkersInOfficeTest() {
        office.RedrawEvent += [this] { Redraw(); };
    }

    void Redraw() { office.SetupWorkersInOffice(level, team.workers, team.player); }
    void Staff(int workers) {
        while (team.WorkersCount() < workers)
            Hire({10, 10, 10});
        Redraw();
    }
    // The player comes first, so the worker with index n sits at seat n + 1.
    OfficeSeat& Seat(int number) {
        return static_cast<OfficeSeat&>(*office.Find("seats/" + std::to_string(number)));
    }
    const logic::WorkerList& AtWork() { return logic->workshop.currentWorkersInOffice; }

    logic::Team& team = Company().team;
    WorkersInOffice& office = Scene().Add<WorkersInOffice>("office");
    int level = 1;
};

TEST_F(WorkersInOfficeTest, EveryOfficeSeatsExactlyItsCapacity) {
    // Seventy workers are more than any office here holds, so each one is filled to its capacity.
    Staff(70);
    for (const logic::Office& row : logic::Offices::CreateDefault().OfficesList) {
        level = row.Level;
        Redraw();
        ASSERT_EQ(int(AtWork().size()), row.CountOfWorkers);
        EXPECT_EQ(AtWork().front(), team.player);
        // The player takes one place and worker indexes start at 0: with 63 places the last worker
        // has index 61.
        EXPECT_EQ(AtWork().back()->index, row.CountOfWorkers - 2);
    }
    // Unknown levels must leave the previous list alone, here the 63 of the last office, even
    // though no workers are passed.
    for (const int missing : {0, 9}) {
        office.SetupWorkersInOffice(missing, {}, team.player);
        EXPECT_EQ(AtWork().size(), 63u);
        EXPECT_TRUE(office.DeskAnchors(missing).empty());
    }
}

TEST_F(WorkersInOfficeTest, AFiringFreesTheLastDeskForWhoeverHadNone) {
    // Six workers and the player make seven people. After two firings five remain at seats 0 to 4,
    // so seat 5 is empty and only five desks have anchors.
    Staff(6);
    team.FireWorker(0);
    Redraw();
    EXPECT_EQ(AtWork().back(), team.workers.back());
    team.FireWorker(0);
    Redraw();
    EXPECT_FALSE(Seat(5).avatar.ActiveSelf());
    EXPECT_EQ(office.DeskAnchors(level).size(), 5u);
}

TEST_F(WorkersInOfficeTest, AVacationEmptiesTheDeskAndFillsTheRing) {
    Staff(2);
    team.WorkerOnVacation(1);
    office.SetWorkerVacationState(1, true);
    EXPECT_EQ(AtWork().size(), 2u);
    EXPECT_FALSE(Seat(2).avatar.ActiveSelf());
    EXPECT_TRUE(Seat(2).badge.ActiveSelf());

    // A vacation fills the ring in 14 days. Days 15 and 16 keep it full, and the redraw after each
    // day must not reset it.
    for (int day = 1; day <= 16; ++day) {
        office.TickVacationDay(team.workers);
        Redraw();
        EXPECT_FLOAT_EQ(Seat(2).ring.Value(), float(std::min(day, 14)) / 14);
    }

    team.workers[1]->onVacation = false;
    office.SetWorkerVacationState(1, false);
    EXPECT_EQ(AtWork().size(), 3u);
    EXPECT_TRUE(Seat(2).avatar.ActiveSelf());
    EXPECT_FALSE(Seat(2).badge.ActiveSelf());
}

TEST_F(WorkersInOfficeTest, ARingStartsFromTheWeeksThatASaveCounted) {
    logic::Worker& away = Hire({10, 10, 10});
    away.onVacation = true;
    // One saved week is 7 of 14 days, or 0.5. Against a length of 28 days the same week is 0.25.
    away.countWeekOnVacation = 1;
    Redraw();
    EXPECT_FLOAT_EQ(Seat(1).ring.Value(), 0.5f);
    office.SyncVacationFills(team.workers, 28);
    EXPECT_FLOAT_EQ(Seat(1).ring.Value(), 0.25f);
    // A length of 0 must give a full ring and not a division by zero.
    office.UpdateWorkerVacationProgress(0, 99, 0);
    EXPECT_FLOAT_EQ(Seat(1).ring.Value(), 1);
}

} // namespace
} // namespace corvane::ui
