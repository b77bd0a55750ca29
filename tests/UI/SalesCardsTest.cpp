/*
 * Follows sales cards from their first day to their removal, for phones and for product families.
 * Phone cards are driven by separate calls for days, weeks and the end of sales, which also update
 * the list of entries given to SetupGame. Family cards are instead brought in line with a product
 * list each time RefreshSales is called.
 */
#include "UI/Stages/Game/Sales/SalesCards.h"

#include "Logic/Dynamic/Products/Families.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

using Heights = std::vector<float>;

struct SalesCardsTest : testing::Test, test::DataWorld {
    Heights BarsOf(const std::string& card) {
        Heights heights;
        for (Node* bar : cards.Find(card + "/weeks")->Children())
            heights.push_back(static_cast<Bar*>(bar)->Value());
        return heights;
    }

    SalesCards& cards = Scene().Add<SalesCards>("sales");
    // SetupGame ties the cards to this list. Later calls change it in place, so it has to live as
    // long as the cards are in use.
    SalesCards::Entries entries;
};

TEST_F(SalesCardsTest, APhonesCardAndEntryFollowItsSalesToTheEnd) {
    cards.SetupGame(entries);
    cards.StartSales("One", 4);
    cards.AddDayInSaleObject(35, 4, 1999.9f, 35, 1);
    Advance(1.1f);
    EXPECT_EQ(BarsOf("smartphone4"), Heights{0.2f});

    // The first week closes at 35 + 65 = 100 and the second reaches 400. Bars are measured against
    // the best week, which gives 100 / 400 = 0.25 and 1.
    cards.AddDayInSaleObject(65, 4, 5000, 100, 2);
    cards.AddWeekInSaleObject(4);
    cards.AddDayInSaleObject(400, 4, 25'000, 500, 10);
    // Number 5 has no card, so this sale must leave card 4 and its entry unchanged.
    cards.AddDayInSaleObject(9, 5, 9, 9, 9);
    EXPECT_EQ(TextAt("sales/smartphone4/sold"), "500(10%)");
    EXPECT_EQ(entries.at(0).countCopiesInWeek, (std::vector{100, 400}));
    // The bars grow one after the other, a second each.
    Advance(1.1f);
    EXPECT_EQ(BarsOf("smartphone4").at(0), 0.25f);
    EXPECT_LT(BarsOf("smartphone4").at(1), 0.2f);
    Advance(1);
    EXPECT_EQ(BarsOf("smartphone4"), (Heights{0.25f, 1}));

    // Three seconds in view, then a shrink, and a second later its place closes.
    cards.DeleteSales(4);
    // The entry goes at once, while the card stays for its farewell.
    EXPECT_TRUE(entries.empty());
    Advance(3.5f);
    EXPECT_EQ(cards.ChildCount(), 1);
    EXPECT_EQ(cards.Find("smartphone4")->Scale(), 0);
    Advance(0.6f);
    EXPECT_EQ(cards.ChildCount(), 0);
}

TEST_F(SalesCardsTest, ALoadKeepsTheLatestPhonesAndTellsNamesakesApart) {
    // All four share a name, so the last number is what tells them apart. Numbers 7 and 9 stay, in
    // their old order, and 3 and 8 are dropped.
    entries = {{{5}, "Twin", 0, 0, 10, 3},
               {{5}, "Twin", 0, 0, 94, 7},
               {{5}, "Twin", 0, 0, 95, 8},
               {{}, "Twin", 0, 0, 0, 9}};
    cards.SetupGame(entries);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(cards.ChildCount(), 2);

    cards.AddDayInSaleObject(20, 9, 300, 20, 1);
    EXPECT_EQ(TextAt("sales/smartphone9/income"), "+300");
    EXPECT_EQ(TextAt("sales/smartphone7/income"), "+0");
    EXPECT_EQ(entries[1].countCopiesInWeek, std::vector{20});
}

TEST_F(SalesCardsTest, AFamilysCardsMirrorItsProductsOnSale) {
    // Only the product in its sales phase gets a card, named after its place in the list.
    const std::vector products{std::make_shared<logic::VRProduct>(), std::make_shared<logic::VRProduct>()};
    products[0]->phase = logic::ProductPhase::Sales;
    products[0]->weeklySales = {100, 400, 50};
    products[1]->phase = logic::ProductPhase::Complete;
    cards.RefreshSales<logic::VRFamily>(products);
    const Ref<Node> card = cards.Find("vr0");

    // The refresh must update the existing card, drop its third bar and rescale the rest: 175 /
    // 350 = 0.5. An empty laptop list must not touch the VR card.
    products[0]->weeklySales = {175, 350};
    cards.RefreshSales<logic::VRFamily>(products);
    cards.RefreshSales<logic::LaptopFamily>({});
    EXPECT_TRUE(card);
    EXPECT_EQ(cards.ChildCount(), 1);
    EXPECT_EQ(BarsOf("vr0"), (Heights{0.5f, 1}));

    products[0]->phase = logic::ProductPhase::Complete;
    cards.RefreshSales<logic::VRFamily>(products);
    EXPECT_EQ(cards.ChildCount(), 0);
}

} // namespace
} // namespace corvane::ui
