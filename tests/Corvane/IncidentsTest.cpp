// The monthly incidents and the dilemma, played through the controller.
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Incidents/IncidentsProperties.h"
#include "UI/Stages/Info/InfoStage.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::HasSubstr;

// The game is already running when a test begins. Incidents are provoked by letting a month end
// with only one of them allowed, and are then answered through the popup.
struct IncidentsTest : testing::Test, test::GameWorld {
    IncidentsTest() { Play(); }

    logic::CorvaneLogic& Logic() { return Game().logic; }
    logic::WorkerList& Workers() { return Company().team.workers; }
    ui::IncidentsProperties& Incidents() { return Game().ui.info.incidentsProperties; }
    // The founder counts too: with one hired worker present this is 2.
    std::size_t AtWork() { return Logic().workshop.currentWorkersInOffice.size(); }

    // The candidates have to be drawn before anyone can be hired. They keep their positions while
    // hiring goes on, so the index simply counts up.
    void Hire(int count) {
        Company().team.GetCandidates(0, 0);
        for (int candidate = 0; candidate < count; ++candidate)
            Company().team.HireWorker(candidate);
    }
    // Stops on the first day of the next month, however far the current one has got. An empty
    // chance allows no incident at all. The short wait at the end lets the popup appear.
    void EndMonthWith(std::string_view chance) {
        AllowOnlyIncident(chance);
        for (const int month = Company().CurrentMonth(); Company().CurrentMonth() == month;)
            Days(1);
        Advance(0.3f);
    }
    void Answer(const std::string& path) {
        Tap("info/incidents/" + path);
        Advance(0.3f);
    }
    // Finds the worker by the nickname in the popup, so it may be called only while the popup
    // names someone still in the list. The returned pointer shares ownership and stays valid after
    // that worker is gone.
    std::shared_ptr<logic::Worker> Named() {
        return *std::ranges::find(Workers(), TextAt("info/incidents/worker/name"), &logic::Worker::nickname);
    }
};

TEST_F(IncidentsTest, AGrantedRaiseAddsAFifthAndKeepsTheWorker) {
    Hire(1);
    Workers()[0]->salary = 10'000;
    Workers()[0]->sex = "female";
    EndMonthWith("chanceConsideringDismissal");
    EXPECT_THAT(TextAt("info/incidents/worker/description"), HasSubstr("keep her on"));
    EXPECT_FALSE(Shown("info/incidents/worker/anywhere"));
    Answer("worker/yes");
    // A further month without incidents shows that a granted raise leaves no departure pending.
    // The salary of 10'000 has grown by 2'000, a fifth.
    EndMonthWith({});
    ASSERT_EQ(Workers().size(), 1u);
    EXPECT_EQ(Workers()[0]->salary, 12'000);
}

TEST_F(IncidentsTest, ARefusedWorkerLeavesNextMonthWhateverTheirIndexHasBecome) {
    Hire(4);
    // Repeats until the popup names someone other than the first worker. Only then does firing
    // worker 0 move the refused worker to another index, which is the point of the test.
    do
        EndMonthWith("chanceConsideringDismissal");
    while (Named()->index == 0);
    const auto refused = Named();
    Answer("worker/no");
    Company().team.FireWorker(0);
    // The dilemma is allowed, yet the pending departure takes this month's turn. Of four workers
    // one was fired and one left, so two remain.
    EndMonthWith("chanceDilemma");
    EXPECT_EQ(TextAt("info/incidents/worker/name"), refused->nickname);
    EXPECT_EQ(Workers().size(), 2u);
    EXPECT_THAT(Workers(), testing::Not(testing::Contains(refused)));
    EXPECT_FALSE(Shown("info/incidents/dilemma"));
}

TEST_F(IncidentsTest, ARefusalIsDroppedWhenThatWorkerHasLeft) {
    Hire(4);
    EndMonthWith("chanceConsideringDismissal");
    const int index = Named()->index;
    Answer("worker/no");
    // The worker who was refused is fired before the month ends, so nobody else may leave in their
    // place: three of four stay.
    Company().team.FireWorker(index);
    EndMonthWith({});
    EXPECT_EQ(Workers().size(), 3u);
    EXPECT_FALSE(Shown("info/incidents/worker"));
}

TEST_F(IncidentsTest, ADismissalFreesTheDeskAndTheCard) {
    Hire(3);
    for (const char* chance : {"chanceDismissalWithoutReason", "chanceDismissalDueToConflict"}) {
        const std::size_t left = Workers().size() - 1;
        EndMonthWith(chance);
        Answer("worker/anywhere");
        EXPECT_EQ(Workers().size(), left) << chance;
        // One more than the workers left, for the founder.
        EXPECT_EQ(AtWork(), left + 1) << chance;
        // The container has other children as well; only active ones whose name begins with a
        // digit are counted as workers' cards.
        const auto cards = Scene().Find("workers/team/cards")->Children();
        EXPECT_EQ(std::ranges::count_if(
                      cards, [](Node* card) { return card->ActiveSelf() && std::isdigit(card->Name()[0]); }),
                  std::ptrdiff_t(left))
            << chance;
    }
}

TEST_F(IncidentsTest, AVacationTakesAWorkerAwayForTwoWeeks) {
    Hire(1);
    EndMonthWith("chanceVacation");
    // Moves on to day 13, on which the worker is still away and only the founder is at work. The
    // next day brings the worker back.
    Days(13 - Company().CurrentDay());
    EXPECT_EQ(AtWork(), 1u);
    Days(1);
    EXPECT_EQ(AtWork(), 2u);
}

TEST_F(IncidentsTest, NothingHappensInTheTutorial) {
    AllowOnlyIncident("chanceDilemma");
    // Asks directly, with the flag for the tutorial set. The dilemma is the one incident allowed,
    // so only the flag can hold it back.
    Incidents().CheckPossibilityOfIncident(true, Workers());
    EXPECT_FALSE(Incidents().warningDilemma.IsOpen());
}

TEST_F(IncidentsTest, TheDilemmaChargesWhatItsButtonsSayAlsoInDebt) {
    struct Case {
        std::int64_t money;
        std::string option, label;
        std::int64_t moneyAfter;
        float followersAfter, researchAfter;
    };
    // Repairing costs 15% of the money and continuing 25%, with a tenth of the followers lost and
    // 15% research gained: 5000 becomes 4500 and 40 becomes 46. In debt the share is taken of the
    // amount owed, so -800'000 falls by 120'000.
    for (const Case& each : {Case{1'000'000, "repair", "-150K", 850'000, 5000, 40},
                             {1'000'000, "continue", "-250K", 750'000, 4500, 46},
                             {-800'000, "repair", "-120K", -920'000, 5000, 40}}) {
        EndMonthWith("chanceDilemma");
        // Set while the dilemma is already open, so the labels have to follow the money.
        Logic().SetMoneyPoints(each.money);
        Logic().SetFollowersPoints(5000);
        Logic().SetEnhancePoints(40);
        EXPECT_EQ(TextAt("info/incidents/dilemma/" + each.option + "/money"), each.label);
        Tap("info/incidents/dilemma/" + each.option);
        EXPECT_EQ(Logic().MoneyPoints(), each.moneyAfter);
        EXPECT_EQ(Logic().FollowersPoints(), each.followersAfter);
        EXPECT_EQ(Logic().EnhancePoints(), each.researchAfter);
    }
}

TEST_F(IncidentsTest, AnOptionShowsOnlyThePartsThatAmountToSomething) {
    struct Case {
        std::int64_t money;
        float followers, research;
        // Empty where the part is hidden.
        std::string repair, money2, followers2, research2;
    };
    EndMonthWith("chanceDilemma");
    // Fractions are cut, not rounded. A quarter of 3 is 0.75, a tenth of 9.9 followers is 0.99 and
    // 15% of 6.6 is 0.99, and all of these count as nothing and are hidden.
    for (const Case& each : {Case{1'000'000, 5000, 40, "-150K", "-250K", "-500", "+6"},
                             {3, 5, 100, "", "", "", "+15"},
                             {-3, 9.9f, 6.6f, "", "", "", ""}}) {
        Logic().SetMoneyPoints(each.money);
        Logic().SetFollowersPoints(each.followers);
        Logic().SetEnhancePoints(each.research);
        for (const auto& [part, label] : {std::pair{"repair/money", each.repair},
                                          {"continue/money", each.money2},
                                          {"continue/followers", each.followers2},
                                          {"continue/research", each.research2}}) {
            const std::string path = "info/incidents/dilemma/" + std::string(part);
            EXPECT_EQ(Shown(path), !label.empty()) << each.money << " " << part;
            if (!label.empty()) {
                EXPECT_EQ(TextAt(path), label) << each.money << " " << part;
            }
        }
    }
}

// Two popups are open at once, and closing the first must not start the clock while the second
// still waits for its answer.
TEST_F(IncidentsTest, TheClockWaitsForTheLastOfTwoPopups) {
    Game().ui.info.BreakActivity();
    EndMonthWith("chanceDilemma");
    Tap("info/break/close");
    EXPECT_FALSE(Logic().gameTime.CheckTimeStatus());
    Answer("dilemma/repair");
    EXPECT_TRUE(Logic().gameTime.CheckTimeStatus());
}

} // namespace
} // namespace corvane
