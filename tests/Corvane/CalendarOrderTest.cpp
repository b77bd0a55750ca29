// The order in which the areas answer the calendar, which follows from the order of the controller's steps.
#include "Logic/Business/Loans.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/StateBubbles.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

// The world stands one day short of both a month's and a year's end, so a single day more sets off
// the salaries, the rent, the loan payment and the save together.
struct CalendarOrder : testing::Test, GameWorld {
    /// A company with a loan, on the last day of its first year.
    CalendarOrder() {
        Play("company.json", [](logic::Profile& company) {
            static_cast<logic::Loan&>(company.finance) = logic::loans::MakeOffer(1'000'000, 120, 10);
            company.finance.IsHaveCredit = true;
            company.SetCurrentYear(2010);
            company.SetCurrentMonth(12);
            // A month here has 28 days: from day 0, the 27 days played below stop on its last one,
            // and one more opens January 2011.
            company.SetCurrentDay(0);
        });
        Game().ui.game.PauseGame(true);
        Days(27);
    }

    std::vector<std::string> BubbleTitles() {
        std::vector<std::string> titles;
        for (const Node* bubble : Game().ui.game.stateBubbles.Children())
            titles.push_back(static_cast<const ui::StateBubblesProperties*>(bubble)->textTitle.Value());
        return titles;
    }
};

TEST_F(CalendarOrder, SalariesAndRentComeBeforeTheLoan) {
    Days(1);
    EXPECT_EQ(BubbleTitles(), (std::vector<std::string>{"Salary:", "Rent:", Translate("finances_credit")}));
}

TEST_F(CalendarOrder, TheYearsEndIsWrittenOnceWithAllThatItBrought) {
    // Counted after the constructor's 27 days, so that only the saves of this one day are
    // compared.
    const int before = Saves();
    Game().logic.gameTime.AdvanceDay();
    EXPECT_EQ(Saves() - before, 1);

    std::shared_ptr<logic::Profile> saved;
    ASSERT_EQ(logic::Savings::LoadGame(0, saved), 0);
    // The live company is compared with the one read from disk: had a payment been taken after the
    // save, the two sums would differ.
    EXPECT_EQ(saved->moneyPoints, Company().moneyPoints);
    EXPECT_EQ(saved->finance.CurrentSumma, Company().finance.CurrentSumma);
    EXPECT_EQ(saved->CreationMonth(), 1);
    EXPECT_EQ(saved->CreationYear(), 2011);
}

} // namespace

} // namespace corvane::test
