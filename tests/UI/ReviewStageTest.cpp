/*
 * Opens the review stage with phone ratings and with products of each family, then reads the cards
 * it creates. Card texts vary between openings, so the checks use ranges for grades and collect
 * texts over many openings instead of expecting fixed ones. The remaining tests cover grades
 * stored in the product, which later openings must reuse, and the timing of the close button.
 */
#include "UI/Stages/Review/ReviewStage.h"

#include "Data/CorvaneData.h"
#include "Engine/Preferences.h"
#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Review/ReviewPrefab.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace corvane::ui {
namespace {

struct ReviewStageTest : testing::Test, test::DataWorld {
    std::vector<ReviewPrefab*> Cards() {
        std::vector<ReviewPrefab*> cards;
        // The cast is unchecked, so it relies on the container holding nothing but review cards.
        for (Node* card : stage.reviewsContainer.Children())
            cards.push_back(static_cast<ReviewPrefab*>(card));
        return cards;
    }

    ReviewStage& stage = Scene().Add<ReviewStage>("review");
};

TEST_F(ReviewStageTest, GradesAndFacesGoWithTheRatingPassedIn) {
    // The stored score lies outside all four ranges below, so a stage that read it instead of its
    // argument would fail.
    Prefs().SetFloat("PostMarkupReviewScore", 8.5f);
    struct Case {
        float rating, low, high;
        const char* face;
    };
    // Grades stay within 0.3 of the rating, and the result is kept between 0 and 10. A rating of
    // 0.1 therefore allows 0 to 0.4, and 12 counts as 10 and allows 9.7 to 10.
    for (const Case& each : {Case{0.1f, 0, 0.4f, "-0.svg"},
                             {3.5f, 3.2f, 3.8f, "-1.svg"},
                             {6.5f, 6.2f, 6.8f, "-2.svg"},
                             {12, 9.7f, 10, "-4.svg"}}) {
        stage.ActivityReviews(each.rating);
        for (ReviewPrefab* card : Cards()) {
            EXPECT_GE(card->stars.Value(), each.low);
            EXPECT_LE(card->stars.Value(), each.high);
            EXPECT_TRUE(card->icon.Value().ends_with(each.face)) << card->icon.Value();
        }
    }
}

// Every card draws its row from the whole table of its grade, so two cards may say the same.
TEST_F(ReviewStageTest, EachCardDrawsFromTheWholeTable) {
    const auto expectWholeTable = [&](const std::function<void()>& open, const std::string& table) {
        std::set<std::string> said;
        bool echoed = false;
        for (int showing = 0; showing < 40; ++showing) {
            open();
            std::set<std::string> texts;
            for (ReviewPrefab* card : Cards())
                texts.insert(card->reviewText.Value());
            // The set drops repeats, so fewer texts than cards means that two cards of this
            // showing said the same.
            echoed = echoed || texts.size() < Cards().size();
            said.insert(texts.begin(), texts.end());
        }
        EXPECT_TRUE(echoed) << table;
        data::DataCSVReader& reader = *data::CorvaneData::csvReader;
        // Equality needs two things: each row was drawn at least once in the 40 openings, and no
        // two rows hold the same text.
        EXPECT_EQ(int(said.size()), reader.GetMaxRow(table, 0)) << table;
    };
    // Every grade of a rating of 5.5 lies in the table of 5.
    expectWholeTable([&] { stage.ActivityReviews(5.5f); }, "reviewsOnSmartphone5");
    // The argument matters only for its type, which selects the product and the key of the table.
    logic::ForEachFamily([&]<class Family>(Family) {
        typename Family::Product product;
        product.ranking = 5.5f;
        static const std::map<std::string_view, std::string> tables{{"headphones", "reviewsOnHeadphones5"},
                                                                    {"laptop", "reviewsOnLaptop5"},
                                                                    {"smartwatch", "reviewsOnSmartWatch5"},
                                                                    {"television", "reviewsOnTelevision5"},
                                                                    {"vr", "reviewsOnVR5"}};
        // A family without an entry in the map makes at() throw, so a new family has to be added
        // above.
        const std::string& table = tables.at(Family::Key);
        expectWholeTable([&] { stage.ActivityFamilyReviews<Family>(product); }, table);
    });
}

TEST_F(ReviewStageTest, ALaptopKeepsItsGrades) {
    logic::LaptopProduct laptop;
    // The product starts without grades, and the first opening stores four in it.
    stage.ActivityFamilyReviews<logic::LaptopFamily>(laptop);
    EXPECT_EQ(laptop.reviewGrades.size(), 4);

    // The averages are 28 / 4 = 7, shown without a decimal, and 29.2 / 4 = 7.3. Grades already in
    // the product must be used as they are and not drawn anew.
    for (const auto& [grades, average] :
         {std::pair{std::vector{7.0f, 7.2f, 6.8f, 7.0f}, "7"}, {{7.2f, 7.2f, 7.4f, 7.4f}, "7.3"}}) {
        laptop.reviewGrades = grades;
        stage.ActivityFamilyReviews<logic::LaptopFamily>(laptop);
        EXPECT_EQ(stage.averageValueText.Value(), average);
        EXPECT_EQ(laptop.reviewGrades, grades);
    }
}

// The average stands from the opening, while the cards grow in; only the close button waits for them.
TEST_F(ReviewStageTest, ItCanBeClosedOnlyAfterTheLastCard) {
    stage.ActivityReviews(5);
    Advance(2);
    // Reopening after two seconds must restart the wait. The check three seconds later comes five
    // seconds after the first opening, when a timer left over from it would already have shown the
    // button.
    stage.ActivityReviews(5);
    EXPECT_TRUE(Shown("review/summary"));
    EXPECT_EQ(stage.summary.Scale(), 1);
    EXPECT_FALSE(stage.averageValueText.Value().empty());
    EXPECT_FALSE(Shown("review/close"));
    Advance(3);
    EXPECT_FALSE(Shown("review/close"));
    Advance(1.5f);
    EXPECT_TRUE(Shown("review/close"));
    EXPECT_EQ(Cards().back()->Scale(), 1);
}

} // namespace
} // namespace corvane::ui
