// The press reviews of a finished device: their average, and four cards that appear one by one.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/StageBase.h"

namespace corvane::ui {

/// Closing it is left to whoever listens to `buttonClose`.
class ReviewStage : public Stage {
public:
    static constexpr int ReviewCount = 4;

    /// A smartphone's reviews.
    void ActivityReviews(float rating);

    /// The reviews of any other device. A product that keeps its grades shows the same ones again.
    template <class Family>
    void ActivityFamilyReviews(typename Family::Product& product) {
        std::vector<float>* savedGrades = nullptr;
        if constexpr (Family::HasPerformance)
            savedGrades = &product.reviewGrades;
        ActivityProductReviews(product.ranking, TablePrefix(Family::Key), savedGrades);
    }

    /// `prefix` and a grade name a table of sentences. `savedGrades` may be null; unless it holds four
    /// grades already, it is given the new ones.
    void ActivityProductReviews(float rating, const std::string& prefix, std::vector<float>* savedGrades);

    Node& reviewsContainer = Add("cards");
    /// Stands from the opening, while the cards grow in.
    Node& summary = Add("summary");
    Text& averageValueText = summary.Add<Text>("average");
    Number& averageStars = summary.Add<Number>("stars");
    LocalizedText& verdict = summary.Add<LocalizedText>("verdict");
    /// Shown after the last card.
    Button& buttonClose = Add<Button>("close");
    /// Hidden in the tutorial, where the mentor has a word to say before the sales start.
    Node& startsSales = Add("startsSales");

    /// The reviews are open, and the clock must stand.
    Event<> HoldClockEvent;

private:
    static std::string TablePrefix(std::string_view familyKey);

    void CreateReviews(std::vector<float> grades, const std::string& prefix);
    void ShowAverage(const std::vector<float>& grades);
    Routine ScaleUpReviews();
    Routine ScaleUp(Node* card);
};

} // namespace corvane::ui
