#include "UI/Stages/Review/ReviewStage.h"

#include "Engine/Preferences.h"
#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Review/ReviewPrefab.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::ui {
namespace {

struct ReviewStageTest : testing::Test, test::DataWorld {
    std::vector<ReviewPrefab*> Cards() {
        std::vector<ReviewPrefab*> cards;
        for (Node* card : stage.reviewsContainer.Children())
            cards.push_back(static_cast<ReviewPrefab*>(card));
        return cards;
    }

    void ExpectFourVoices() {
        std::set<std::string> texts;
        for (ReviewPrefab* card : Cards())
            texts.insert({card->reviewText.Value(), card->nameText.Value()});
        EXPECT_EQ(texts.size(), 8);
    }

    ReviewStage& stage = Scene().Add<ReviewStage>("review");
};

TEST_F(ReviewStageTest, GradesAndFacesGoWithTheRatingPassedIn) {
    Prefs().SetFloat("PostMarkupReviewScore", 8.5f);
    struct Case {
        float rating, low, high;
        const char* face;
    };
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

TEST_F(ReviewStageTest, NoTwoCardsSayTheSameInAnyFamily) {
    for (float rating = 0; rating <= 10; rating += 0.5f) {
        stage.ActivityReviews(rating);
        ExpectFourVoices();
        logic::ForEachFamily([&]<class Family>(Family) {
            typename Family::Product product;
            product.ranking = rating;
            stage.ActivityFamilyReviews<Family>(product);
            ExpectFourVoices();
        });
    }
}

TEST_F(ReviewStageTest, ALaptopKeepsItsGrades) {
    logic::LaptopProduct laptop;
    stage.ActivityFamilyReviews<logic::LaptopFamily>(laptop);
    EXPECT_EQ(laptop.reviewGrades.size(), 4);

    for (const auto& [grades, average] :
         {std::pair{std::vector{7.0f, 7.2f, 6.8f, 7.0f}, "7"}, {{7.2f, 7.2f, 7.4f, 7.4f}, "7.3"}}) {
        laptop.reviewGrades = grades;
        stage.ActivityFamilyReviews<logic::LaptopFamily>(laptop);
        EXPECT_EQ(stage.averageValueText.Value(), average);
        EXPECT_EQ(laptop.reviewGrades, grades);
    }
}

TEST_F(ReviewStageTest, ItCanBeClosedOnlyAfterTheLastCard) {
    stage.ActivityReviews(5);
    Advance(2);
    stage.ActivityReviews(5);
    Advance(3);
    EXPECT_FALSE(Shown("review/close"));
    Advance(1.5f);
    EXPECT_TRUE(Shown("review/close"));
    EXPECT_EQ(Cards().back()->Scale(), 1);
}

} // namespace
} // namespace corvane::ui
