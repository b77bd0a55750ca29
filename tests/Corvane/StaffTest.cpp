// The workers and offices screens, played through the controller.
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Incidents/IncidentsProperties.h"
#include "UI/Stages/Info/InfoStage.h"
#include "UI/Stages/Workers/WorkersStage.h"
#include "support/GameWorld.h"
#include "support/RichCompany.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

// Founds a company with ample balances for each test and holds the shared steps. Screens are
// opened directly, without the way through the menus, and the balances can be set again at any
// moment.
struct StaffTest : testing::Test, test::GameWorld {
    StaffTest() {
        Found();
        Give(10'000'000, 10'000);
    }

    logic::CorvaneLogic& Logic() { return Game().logic; }
    logic::WorkerList& Workers() { return Company().team.workers; }
    // Counts the founder too, so five hires make 6.
    std::size_t AtWork() { return Logic().workshop.currentWorkersInOffice.size(); }
    void Give(std::int64_t money, float research) {
        Logic().SetMoneyPoints(money);
        Logic().SetEnhancePoints(research);
    }
    void Open(const char* screen) { Game().ui.Screen(screen).Activity(true); }
    // Reaches a button that Tap would refuse. The path must exist, and a node of another type
    // makes the cast throw.
    Button& ButtonAt(const std::string& path) { return dynamic_cast<Button&>(*Scene().Find(path)); }
    // Cards keep their places while people are hired from them, so the taps go to 0, 1, 2 and on.
    // A later call starts at 0 again. It ends on the team tab, where most callers go on.
    void Hire(int count) {
        Open("workers");
        Tap("workers/tabs/search");
        for (int card = 0; card < count; ++card)
            Tap("workers/search/cards/" + std::to_string(card) + "/hire");
        Tap("workers/tabs/team");
    }
};

TEST_F(StaffTest, HiringStopsAtAFullOfficeAndResumesInALargerOne) {
    // Five hires and the founder fill all six desks of the first office, so the sixth card must
    // refuse.
    Hire(5);
    EXPECT_EQ(AtWork(), 6u);
    Tap("workers/tabs/search");
    EXPECT_TRUE(Shown("workers/search/full"));
    EXPECT_FALSE(ButtonAt("workers/search/cards/5/hire").CanBeUsed());

    Open("office");
    Tap("office/cards/1/pay/button");
    Hire(3);
    // 6 + 3 = 9, all of whom have a desk in the larger office.
    EXPECT_EQ(AtWork(), 9u);

    // Moving back is free, and leaves three people without a desk.
    Open("office");
    const auto money = Logic().MoneyPoints();
    Tap("office/cards/0/pay/button");
    EXPECT_EQ(Logic().MoneyPoints(), money);
    // Nobody is dismissed by the move: nine people stay on the team, six of them work, and the
    // head count shows people before desks.
    EXPECT_EQ(AtWork(), 6u);
    Open("workers");
    EXPECT_EQ(TextAt("workers/headcount"), "9 / 6");
}

TEST_F(StaffTest, ALoadedListLeavesOutTheHiredAndStillHiresTheRightPerson) {
    Hire(2);
    // Cards 0 and 1 were hired, so the person at 2 is the first still free. The name is taken down
    // before the restart replaces the company.
    const std::string third = Company().team.candidates[2]->nickname;
    Game().Save();
    Restart();
    Continue();
    Open("workers");
    Game().ui.workers.tabs.SetCurrent(ui::WorkersStage::SearchTab);
    // Two of twenty candidates are hired, which leaves 18 cards.
    EXPECT_EQ(Scene().Find("workers/search/cards")->ChildCount(), 18);
    // Card 0 now belongs to candidate 2. Using the card's number as an index into the candidates
    // would hire the wrong person.
    Tap("workers/search/cards/0/hire");
    EXPECT_EQ(Workers().back()->nickname, third);
}

TEST_F(StaffTest, TheFireDialogActsOnceAndTheDeskIsClearedSoonAfter) {
    Hire(3);
    const std::string second = Workers()[1]->nickname;
    Tap("workers/team/cards/0/fire");
    Tap("workers/firing/confirm");
    // Pressed once more, past the checks that Tap makes. A second dismissal would leave one worker
    // instead of two.
    ButtonAt("workers/firing/confirm").Press();
    EXPECT_EQ(Workers().size(), 2u);
    EXPECT_EQ(TextAt("workers/team/cards/0/name"), second);
    // The desk is cleared with a delay. After it the founder and the two who stay are counted.
    Advance(0.6f);
    EXPECT_EQ(AtWork(), 3u);
}

// The cards are made anew each time, and a new card's bars glide from the template's 0 to the person's skill.
TEST_F(StaffTest, EachShowingAndEachDismissalMakeNewCardsWhoseBarsGlideFromNought) {
    const auto fill = [this](const std::string& card) {
        return dynamic_cast<Bar&>(*Scene().Find("workers/team/cards/" + card + "/research/bar")).Value();
    };
    Hire(2);
    // Bars are filled when cards are made, so the new skills are seen only after the team tab has
    // been left and shown again.
    Workers()[0]->levels.research = 80;
    Workers()[1]->levels.research = 20;
    Tap("workers/tabs/search");
    Tap("workers/tabs/team");
    Advance(1.1f);
    EXPECT_FLOAT_EQ(fill("1"), 0.2f);

    // Tapping the tab that is already shown makes the cards anew as well, and their bars start
    // from 0.
    Tap("workers/tabs/team");
    Advance(0.5f);
    // Halfway through a glide of about a second: 80 gives 0.8 / 2 = 0.4 and 20 gives 0.2 / 2 =
    // 0.1. The tolerance allows for the length of the frames.
    EXPECT_NEAR(fill("0"), 0.4f, 0.03f);
    EXPECT_NEAR(fill("1"), 0.1f, 0.03f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(fill("1"), 0.2f);

    Tap("workers/team/cards/0/fire");
    Tap("workers/firing/confirm");
    Advance(0.5f);
    // The person with 20 has moved up to card 0. The bar is at 0.1 again rather than at the 0.2 it
    // had reached, so the dismissal made a new card.
    EXPECT_NEAR(fill("0"), 0.1f, 0.03f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(fill("0"), 0.2f);
}

TEST_F(StaffTest, TeamsOfNoneOneAndSixtyTwoHaveACardEachAndLoseTheLastWorkerToAFiring) {
    // A list of its own, so the expected names stay when the company's team loses somebody.
    const logic::WorkerList late = test::RichCompany(test::LateCompany)->team.workers;
    ASSERT_EQ(late.size(), 62u);
    for (const std::size_t size : {0, 1, 62}) {
        Company().team.workers.assign(late.begin(), late.begin() + std::ptrdiff_t(size));
        Open("workers");
        ASSERT_EQ(Scene().Find("workers/team/cards")->ChildCount(), int(size));
        // An empty team has no last card, and size - 1 would wrap around.
        if (size > 0) {
            const std::string last = "workers/team/cards/" + std::to_string(size - 1);
            EXPECT_EQ(TextAt(last + "/name"), late[size - 1]->nickname);
            Tap(last + "/fire");
            Tap("workers/firing/confirm");
            EXPECT_EQ(Workers().size(), size - 1);
            EXPECT_EQ(Scene().Find("workers/team/cards")->ChildCount(), int(size - 1));
        }
        // Lets the delayed clearing of the desk pass before the next round replaces the team.
        Advance(0.6f);
        Tap("workers/back");
    }
}

TEST_F(StaffTest, CardsFollowADismissalThatHappenedElsewhere) {
    Hire(2);
    Tap("workers/back");
    // The dismissal goes past the screen while it is closed, so only the next opening can bring
    // the cards up to date.
    Company().team.FireWorker(0);
    Open("workers");
    EXPECT_EQ(TextAt("workers/team/cards/0/name"), Workers()[0]->nickname);
    EXPECT_EQ(Scene().Find("workers/team/cards")->ChildCount(), 1);
}

// The clock may run behind this screen after a visit to the shop, and a dialog takes a moment to stop it.
TEST_F(StaffTest, ADismissalClosesTheDialogThatKnewTheOldNumbers) {
    Hire(2);
    Tap("workers/team/cards/1/fire");
    // An incident dismisses people while the dialog is open. The number it holds may now mean
    // somebody else or nobody, so its confirmation must no longer take a press.
    Game().ui.info.incidentsProperties.FireWorkersWithoutReason(0);
    EXPECT_FALSE(ButtonAt("workers/firing/confirm").CanBeUsed());
}

TEST_F(StaffTest, AWorkerOnVacationIsMarkedAndNotCountedUntilBack) {
    Hire(2);
    Company().team.WorkerOnVacation(1);
    // The founder and two hires make three, less the one who is away.
    EXPECT_EQ(AtWork(), 2u);
    // The mark appears on cards made after the vacation began, so the tab is shown again.
    Tap("workers/tabs/team");
    EXPECT_TRUE(Shown("workers/team/cards/1/vacation"));
    for (int week = 0; week < logic::Worker::VacationWeeks; ++week)
        Company().team.WeekVacationHasPassed();
    EXPECT_EQ(AtWork(), 3u);
}

TEST_F(StaffTest, TrainingPaysForOneSkillOfOnePersonWhileItCan) {
    Hire(2);
    logic::Worker& worker = *Workers()[1];
    worker.levels = {40, 99, 40};
    // Exactly the price of the step from 99 to 100 in design. It leaves 0, so nothing more can be
    // bought, while the neighbouring skill stays at 40.
    Give(worker.LevelUpMoneyCost(logic::Skill::Design), 1000);
    Tap("workers/team/cards/1/study");
    Tap("workers/study/design/buy/button");
    EXPECT_EQ(Logic().MoneyPoints(), 0);
    EXPECT_EQ(TextAt("workers/team/cards/1/design/value"), "100");
    EXPECT_EQ(TextAt("workers/study/card/research/value"), "40");
    EXPECT_TRUE(Shown("workers/study/design/buy/max"));
    EXPECT_FALSE(ButtonAt("workers/study/research/buy/button").CanBeUsed());
}

TEST_F(StaffTest, APromotionRaisesTheShownSkillsUpTo100) {
    Company().team.player->levels = {30, 90, 0};
    // The promotion is made in the team first, and the screen is then told to show it.
    Company().team.IncreaseBuff();
    Game().ui.workers.IncreaseBuff();
    Open("workers");
    // The promotion would carry 90 past the end of the scale, and the shown value stops at 100.
    EXPECT_EQ(TextAt("workers/team/player/design/value"), "100");
    Tap("workers/team/player/study");
    Tap("workers/study/research/buy/button");
    Advance(1.1f);
    const auto& bar = dynamic_cast<Bar&>(*Scene().Find("workers/team/player/research/bar"));
    // From a bare 30, one study step and the promotion bring the shown skill to 37, which fills
    // 0.37 of the bar.
    EXPECT_FLOAT_EQ(bar.Value(), 0.37f);
    EXPECT_EQ(bar.GetColor(), Color::Rgb(237, 49, 38));
}

TEST_F(StaffTest, EachHrLevelIsSavedAndShownUpToTheLast) {
    Give(100'000'000, 100'000);
    Open("workers");
    Tap("workers/tabs/hr");
    const int saves = Saves();
    // Each text is read before the purchase that replaces it, so six purchases lead from Level 0
    // to the monthly refresh.
    for (const char* effect : {"Level 0", "Every 6 months", "Every 5 months", "Every 4 months",
                               "Every 3 months", "Every 2 months"}) {
        EXPECT_EQ(TextAt("workers/hr/refresh/value"), effect);
        Tap("workers/hr/refresh/buy/button");
    }
    EXPECT_EQ(TextAt("workers/hr/refresh/value"), "Every month");
    EXPECT_TRUE(Shown("workers/hr/refresh/buy/max"));
    // One save for each of the six levels.
    EXPECT_EQ(Saves(), saves + 6);
    Give(100'000'000, 0);
    EXPECT_TRUE(Shown("workers/hr/count/buy/blocked"));
}

TEST_F(StaffTest, AnOfficeIsPaidOnceAndItsRentEveryMonth) {
    const logic::Office third = Company().office.OfficesList[2];
    // One unit of research short: the tap lands on the blocked button and leads to the shop, and
    // the office stays as it was.
    Give(third.CostInMoney, third.CostInEnhance - 1);
    Open("office");
    Tap("office/cards/2/pay/blocked");
    EXPECT_TRUE(Shown("shop"));
    EXPECT_EQ(Company().office.Level, 1);
    Game().ui.Screen("shop").Activity(false);

    Give(third.CostInMoney, third.CostInEnhance);
    Tap("office/cards/2/pay/button");
    // No save is made by hand, so the purchase has to save itself to be there after the restart.
    Restart();
    Continue();
    EXPECT_EQ(Company().office.Level, 3);
    EXPECT_EQ(Logic().EnhancePoints(), 0);
    Days(28);
    // The purchase left 0, and 28 days bring one rent and one salary, so the balance ends below
    // zero by their sum.
    EXPECT_EQ(Logic().MoneyPoints(), -third.CostForRent - Company().team.player->salary);
}

// An edited file may list its offices in any order. The company goes on working where it did.
TEST_F(StaffTest, OfficesSavedOutOfOrderAreLoadedInLevelOrder) {
    std::vector<logic::Office>& offices = Company().office.OfficesList;
    // Moves the third office to the front: levels 1, 2, 3 become 3, 1, 2. The rest of the list
    // keeps its order.
    std::rotate(offices.begin(), offices.begin() + 2, offices.begin() + 3);
    offices[0].Paid = true;
    // The index and the level both name the loft at its new place, as a file saved in this order
    // would.
    Company().office.selectedIndex = 0;
    Company().office.Level = offices[0].Level;
    Game().Save();
    Restart();
    Continue();
    EXPECT_TRUE(Logged("offices"));

    Open("office");
    for (const auto& [card, name] : {std::pair{"0", "Garage"}, {"1", "Apartment"}, {"2", "Loft"}})
        EXPECT_EQ(TextAt(std::string("office/cards/") + card + "/name"), name);
    // The loft went back from index 0 to 2 in loading, and the choice has to follow the office and
    // not the old index.
    EXPECT_TRUE(Shown("office/cards/2/current"));
    EXPECT_TRUE(Shown("office/cards/0/owned"));
    // Found by level, so the expected rent does not rely on the order under test.
    const logic::Office loft = *std::ranges::find(Company().office.OfficesList, 3, &logic::Office::Level);
    Give(0, 0);
    Days(28);
    EXPECT_EQ(Logic().MoneyPoints(), -loft.CostForRent - Company().team.player->salary);
}

} // namespace
} // namespace corvane
