// The rules of campaigns, analyses and presentations, with no screen.
#include "Logic/Marketing/Analyses.h"
#include "Logic/Marketing/Campaigns.h"
#include "Logic/Marketing/Presentations.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::logic {
namespace {

// Holds a Marketing of its own, since the rules work on that object directly and need no company.
struct MarketingRules : testing::Test, test::TestWorld {
    // Replaces the selection before launching, so each call starts one campaign that is
    // independent of the channels chosen earlier.
    void Launch(std::vector<int> channels, int days, float coefficient) {
        marketing.ActiveButtonsIndexList = std::move(channels);
        campaigns::Launch(marketing, days, coefficient);
    }
    float SalesBoost() const { return campaigns::CalculateBoosts(marketing).sales; }

    Marketing marketing = Marketing::CreateDefault();
};

TEST_F(MarketingRules, OneToFiveChannelsAreSelected) {
    // The second 3 is ignored because the last channel cannot be switched off. 0, 1, 2 and 4 fill
    // the five places, 5 is refused, and the final 0 leaves.
    for (const int channel : {3, 3, 0, 1, 2, 4, 5, 0})
        campaigns::ToggleChannel(marketing, channel);
    EXPECT_EQ(marketing.ActiveButtonsIndexList, (std::vector{3, 1, 2, 4}));
}

TEST_F(MarketingRules, BoostsAddUpChannelsMarksAndThePromotion) {
    Launch({0, 1}, 3, 2);
    EXPECT_FLOAT_EQ(SalesBoost(), 14.6f);
    marketing.AdvertisementTypes[0].analysisDone = true;
    EXPECT_FLOAT_EQ(SalesBoost(), 18.1f);

    campaigns::StartPromo(marketing, 5, {.sales = 1});
    // The later promotion replaces the boosts, so sales are 18.1 + 0.25, but it does not shorten
    // the time left: 5 days stay.
    campaigns::StartPromo(marketing, 3, {.sales = 0.25f, .followers = 20});
    EXPECT_EQ(marketing.presentationDaysLeft, 5);
    const campaigns::Boosts boosts = campaigns::CalculateBoosts(marketing);
    EXPECT_FLOAT_EQ(boosts.sales, 18.35f);
    EXPECT_FLOAT_EQ(boosts.followers, 37);
    EXPECT_FLOAT_EQ(boosts.ranking, 0.28f);
}

TEST_F(MarketingRules, AWeekChargesOnlyTheDaysThatWereLeft) {
    Launch({1}, 1, 1.5f);
    Launch({0}, 7, 1);
    Launch({0, 1}, 10, 2);
    // The first campaign pays for its one day and not for seven, and the third has 3 of its 10
    // days left for the next week. Channels 0 and 1 cost 1,429 and 1,571 a day, so both at
    // coefficient 2 cost 6,000.
    EXPECT_EQ(campaigns::PassWeek(marketing), 2'356 + 7 * 1'429 + 7 * 6'000);
    EXPECT_EQ(marketing.ActiveAdvertisements.size(), 1u);
    EXPECT_EQ(campaigns::PassWeek(marketing), 3 * 6'000);
    EXPECT_EQ(SalesBoost(), 0);
}

TEST_F(MarketingRules, AnAnalysisMarksThreeChannelsUntilTheFourthMonthEnd) {
    auto& types = marketing.AdvertisementTypes;
    // The rounds repeat the choice of channels, and the count of three in the next round also
    // shows that the fourth month end cleared the old marks.
    for (int round = 0; round < 40; ++round) {
        analyses::Conclude(marketing, 2012);
        const std::string& first = marketing.AnalysisPrefabs.back().FirstType;
        EXPECT_LT(std::ranges::find(types, first, &AdvertisementType::analysisText) - types.begin(), 4);
        // The marks are counted before the month passes, so they still hold during the fourth
        // month, whose end returns true.
        for (int month = 1; month <= 4; ++month) {
            EXPECT_EQ(std::ranges::count_if(types, &AdvertisementType::analysisDone), 3);
            EXPECT_EQ(analyses::PassMonth(marketing), month == 4);
        }
    }
    EXPECT_EQ(analyses::MoneyPrice(1'234.5f), 20'617);
    EXPECT_EQ(analyses::ResearchPrice(1'234.5f), 512);
}

TEST_F(MarketingRules, APaidPresentationRoundsPriceAndFollowersUp) {
    for (const auto& [copies, price, followers] :
         {std::tuple{0, 0, 0}, {100'000, 5'000, 1}, {400'001, 20'001, 2}}) {
        SmartphoneProduct phone;
        phone.numberOfCopies = copies;
        phone.SetProductionCost(1);
        const presentations::Offer offer = presentations::CalculateOffer(phone);
        EXPECT_EQ(offer.price, price);
        EXPECT_EQ(offer.followers, followers);
    }
}

} // namespace
} // namespace corvane::logic
