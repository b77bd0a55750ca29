/*
 * Puts phones on sale and runs the calendar over them, checking dates, saves, earnings and the
 * order of events. A phone is set up as the prototype, `StartSales` turns it into a product, and
 * each day then moves copies into money and followers until its days run out. Phones on sale are
 * listed by `logic`, while the company's released list also keeps those that have finished, so
 * results are read there after the end or a load.
 */
#include "support/RunningCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {

using testing::ElementsAre;

class SmartphoneSalesTest : public testing::Test, public test::RunningCompany {
protected:
    // With no salary to pay, the company's money can be compared directly with what the phone
    // earned.
    SmartphoneSalesTest() { Company().team.player->salary = 0; }

    // A cost of 500 with an extra charge of 1 brings in 1,000 a copy, the figure behind the
    // expected sums below. The prototype must be filled in before `StartSales`, which makes the
    // product from it.
    SmartphoneProduct& Release(int copies) {
        Phone().numberOfCopies = copies;
        Phone().SetProductionCost(500);
        Phone().extraCharge = 1;
        Phone().ranking = 10;
        Phone().buildDays = 60;
        logic->StartSales();
        return *logic->SmartphoneProducts().back();
    }

    const SmartphoneProduct& Released(std::size_t index) {
        return *Company().products.releasedSmartphones.at(index);
    }
};

TEST_F(SmartphoneSalesTest, AReleaseIsDatedByTheWeekdayAndSavedOnceWhenWhole) {
    // Months have 28 days, so this is four months, two weeks and three days after the start. The
    // release day is the fourth of its week, and the two full weeks do not show in it.
    Days(4 * 28 + 2 * 7 + 3);
    const int saves = Saves();
    // The listener saves in the middle of the release. The count may still rise by just one, and
    // the reload must find the phone in that save.
    logic->StartSalesActionEvent.Add(logic->gameTime, &GameTime::Save);
    const SmartphoneProduct& phone = Release(5'000);
    EXPECT_EQ(std::tuple(phone.releaseDay, phone.releaseMonth, phone.releaseYear), std::tuple(4, 5, 2010));
    EXPECT_TRUE(phone.daysSales >= 200 && phone.daysSales < 360);
    EXPECT_EQ(Saves(), saves + 1);
    Reload();
    EXPECT_EQ(logic->SmartphoneProducts().size(), 1u);
}

TEST_F(SmartphoneSalesTest, LoadsPayNoSaleTwiceAndKeepTheReleasedListGrowing) {
    logic->SetMoneyPoints(0);
    const int period = Release(5'000'000).daysSales;
    int days = 0;
    // The limit of 400 lies above the longest sales period of 359 days, so a phone that failed to
    // end would fail the test instead of hanging it.
    while (!logic->SmartphoneProducts().empty() && days < 400) {
        Days(1);
        if (++days % 10 == 0)
            SaveAndReload();
        // Money started at 0, so a day paid twice or lost around a load would part the two amounts
        // at once.
        ASSERT_EQ(logic->MoneyPoints(), Released(0).earnedMoney) << "day " << days;
    }
    EXPECT_EQ(days, period);
    EXPECT_EQ(Released(0).soldCopies + Released(0).copiesRemain, 5'000'000);
    EXPECT_NEAR(double(Released(0).earnedMoney), 5e9, 3e8) << "about the whole batch, beyond 32 bits";
    EXPECT_NEAR(logic->FollowersPoints() / float(Released(0).soldCopies), 0.095, 0.01);
    EXPECT_TRUE(Company().SmartphonePrototypeStructs.empty());
    EXPECT_FALSE(Company().isSale);
}

TEST_F(SmartphoneSalesTest, APhoneThatEndsTodayDoesNotMakeTheNextMissItsDay) {
    // Day one sells both phones and ends the first; day two sells and ends the second; day three
    // adds nothing. The second phone keeps index 1 after the first has left the sale. "none" comes
    // only when no phone remains.
    Release(5'000).daysRemainSales = 1;
    Release(5'000).daysRemainSales = 2;
    std::vector<std::string> trace;
    logic->SellActionInDay +=
        [&](int, int index, auto...) { trace.push_back("day " + std::to_string(index)); };
    logic->FinalSalesActionEvent += [&](int index) { trace.push_back("end " + std::to_string(index)); };
    logic->ChangeIsSaleEvent += [&](bool any) { trace.push_back(any ? "some" : "none"); };
    Days(3);
    EXPECT_THAT(trace, ElementsAre("day 0", "end 0", "day 1", "day 1", "end 1", "none"));
}

TEST_F(SmartphoneSalesTest, ASoldOutPhoneEarnsNothingAndGetsNoWeeklyBubble) {
    // Three copies at 1,000 each make the single bubble of 3,000. The other two of the three weeks
    // sell nothing and must stay silent.
    Release(500'000).copiesRemain = 3;
    std::vector<float> bubbles;
    logic->AddBubbleWithIncome += [&](float income) { bubbles.push_back(income); };
    Days(21);
    EXPECT_THAT(bubbles, ElementsAre(3'000));
    EXPECT_EQ(Released(0).soldCopies, 3);
}

TEST_F(SmartphoneSalesTest, SharesChangeOnlyTheExpectedEarnings) {
    SmartphoneProduct& phone = Release(6'000);
    const SmartphoneProduct fresh = phone;
    const Random dice = Rng();
    logic->SalesForDay(100, 0, 0);
    const int sold = phone.soldCopies;
    EXPECT_EQ(phone.willBeEarned, 1'000 * 119 * 60);

    // Restoring the phone, the dice and the followers repeats the same day, so the first argument,
    // 100 or 60, is the only difference. The copies sold must then match exactly.
    phone = fresh;
    Rng() = dice;
    logic->SetFollowersPoints(0);
    logic->SalesForDay(60, 0, 0);
    EXPECT_EQ(phone.willBeEarned, 0);
    EXPECT_EQ(phone.soldCopies, sold);
}

} // namespace corvane::logic
