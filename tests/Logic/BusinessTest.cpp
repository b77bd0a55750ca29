// The rules of loans, shares and contracts, without their screens.
#include "Logic/Business/ContractWork.h"
#include "Logic/Business/Loans.h"
#include "Logic/Business/Shares.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane::logic {
namespace {

using enum ContractDay::Outcome;

TEST(Loans, OffersFollowTheMoneyAtTheFirstLookUnlessThereWasNone) {
    loans::OfferTable table;
    // A balance below zero must not scale the table, or the offers would turn negative.
    table.ScaleTo(-5);
    // The step lies at exactly 1,000,000: one less still gets the lower range of offers.
    EXPECT_EQ(table.For(999'999).back(), 10'000'000);
    EXPECT_EQ(table.For(1'000'000).front(), 2'000'000);
    EXPECT_EQ(table.For(7'000'000).back(), 12'000'000);
}

TEST(Loans, PaidInFullItEndsWithASmallLastInstalment) {
    Loan loan = loans::MakeOffer(1'000'000, 120, 10);
    std::vector<std::int64_t> paid;
    // The cap on the count ends the loop even if a loan were never paid off.
    while (!loans::IsOver(loan) && paid.size() < 9)
        paid.push_back(loans::SettleMonth(loan, 274'980).paid);
    // The debt is 1,000,000 plus 10%. Four instalments bring 1,099,920, which leaves 80.
    EXPECT_EQ(paid, (std::vector<std::int64_t>{274'980, 274'980, 274'980, 274'980, 80}));
}

TEST(Loans, WhatIsNotPaidGrowsUntilItIs) {
    Loan loan = loans::MakeOffer(1'000'000, 120, 10);
    EXPECT_EQ(loans::SettleMonth(loan, 100'000).paid, 100'000);
    loans::AddDailyPenalty(loan);
    // The unpaid part is 274,980 - 100,000. The daily penalty has added nothing, as the period is
    // not yet over.
    EXPECT_EQ(loan.CurrentArrear, 174'980);
    // A negative balance pays nothing. The arrear grows by 15%, from 174,980 to 201,227, and the
    // next instalment is added on top.
    EXPECT_EQ(loans::SettleMonth(loan, -1).paid, 0);
    EXPECT_EQ(loan.CurrentArrear, 201'227 + 274'980);

    // With no days left the daily penalty applies: 2.5% of 476,207 is 11,905, rounded down.
    loan.CurrentPeriodInDay = 0;
    loans::AddDailyPenalty(loan);
    EXPECT_EQ(loan.CurrentArrear, 476'207 + 11'905);
    EXPECT_TRUE(loans::SettleMonth(loan, 9'000'000).inFull);
    EXPECT_EQ(loan.CurrentArrear, 0);
}

TEST(Shares, AreWorthTheCompanysAssetsAndNeverLessThanNothing) {
    EXPECT_EQ(shares::Valuation({10, 20, 30, 0, 100, 1'000'000}), 7'800'000);
    // The debt outweighs the assets here, and the value stops at zero.
    EXPECT_EQ(shares::Valuation({10, 20, 30, 500, 100, -3'000'000}), 0);
    // 30 percent of the valuation.
    EXPECT_EQ(shares::Price(30, 7'800'000), 2'340'000);
}

TEST(Contracts, OffersRiseInNineTiers) {
    test::TestWorld world;
    const std::vector<Contract> offers = DrawContracts();
    ASSERT_EQ(offers.size(), 9u);
    for (int tier = 0; const Contract& offer : offers) {
        // Tier 0 spans 1 to 100 points and tier 1 spans 101 to 200; the subtraction keeps a full
        // hundred in its own tier.
        EXPECT_EQ((offer.DesignPoints - 1) / 100, tier);
        // The tier moves on here, after both kinds of points have been checked against it.
        EXPECT_EQ((offer.TechnologyPoints - 1) / 100, tier++);
        EXPECT_EQ(offer.Payment, 3000 * (offer.DesignPoints + offer.TechnologyPoints));
        EXPECT_NEAR(offer.Fine, 0.33 * double(offer.Payment), 1);
    }
}

// Both kinds of work are fixed at 150 points, so only skill, deadline and bugs decide how long a
// contract takes.
ContractWork Accepted(float duration, int bugs = 0) {
    Contract contract;
    contract.DesignPoints = contract.TechnologyPoints = 150;
    contract.Duration = duration;
    contract.BugsPoints = bugs;
    return ContractWork(contract);
}

TEST(Contracts, EndAtTheirExecutionTimeOrTheirDeadline) {
    test::TestWorld world;
    const struct {
        const char* name;
        float skill, duration;
        int bugsLeft, days;
        ContractDay::Outcome outcome;
    } cases[]{{"just in time", 100, 52, 0, 52, Fulfilled},
              {"a day late", 100, 51, 0, 51, Failed},
              {"more bugs than there is time for", 100, 90, 500, 90, Failed},
              {"less than a day's work", 9000, 30, -1, 1, Fulfilled},
              {"no skill", 0, 30, 0, 30, Failed}};
    for (const auto& row : cases) {
        ContractWork work = Accepted(row.duration, row.bugsLeft);
        ContractDay day;
        // The limit of 100 days lies above every deadline in the table and only guards against a
        // contract that never ends.
        while (day.outcome == Running && work.pastDays < 100)
            day = work.WorkDay(row.skill, row.skill);
        EXPECT_EQ(work.pastDays, row.days) << row.name;
        EXPECT_EQ(day.outcome, row.outcome) << row.name;
    }
}

TEST(Contracts, ATeamThatOutrunsItsBugsStaysOnUntilTheyAreFixed) {
    test::TestWorld world;
    // One, two and three days of work, which bring 5, 7 and 9 bugs.
    for (const float skill : {6000.f, 2500.f, 1600.f}) {
        ContractWork work = Accepted(30);
        ContractDay day;
        while (day.outcome == Running)
            day = work.WorkDay(skill, skill);
        EXPECT_EQ(day.outcome, Fulfilled) << skill;
        EXPECT_EQ(day.bugs, 0) << skill;
        EXPECT_LE(work.pastDays, 6) << skill;
    }
}

TEST(Contracts, BugsAreCountedOnceAndThePaceFollowsTheTeam) {
    test::TestWorld world;
    ContractWork work = Accepted(90);
    EXPECT_EQ(work.WorkDay(100, 100).bugs, 39);
    // Clears the first day's bugs by hand. If the second day drew bugs again, the contract could
    // not be fulfilled on it.
    work.contractAccept.BugsPoints = 0;
    // The skill jumps from 100 to 3000, and the work is done that same day, so the pace comes from
    // the day's skill and not from the first day's.
    const ContractDay day = work.WorkDay(3000, 3000);
    EXPECT_EQ(day.outcome, Fulfilled);
    EXPECT_EQ(day.progress, 1);
}

} // namespace
} // namespace corvane::logic
