/*
 * Turns a device's rating into four grades, shows their average at once and grows the cards in one
 * after another. Both public entries lead to ActivityProductReviews, which reuses or draws the
 * grades; CreateReviews then builds hidden cards and starts the coroutine that reveals them. The
 * close button is hidden on opening and comes back when that coroutine reaches its end.
 */
#include "UI/Stages/Review/ReviewStage.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Services/AudioProperties.h"
#include "UI/Stages/Review/ReviewPrefab.h"
#include "UI/Stages/Review/Reviewers.h"
#include "UI/Widgets/Warning.h"

#include <algorithm>
#include <numeric>

namespace corvane::ui {

namespace {

using data::DataCSVReader;

constexpr float MaxGrade = 10;
/// How far a reviewer's grade may lie from the device's rating.
constexpr float GradeSpread = 0.3f;
constexpr float GrowthSpeed = 7;
constexpr float PauseSeconds = 0.3f;
/// One for each two grades, as the faces are.
constexpr std::array VerdictKeys{"review_verdict_flop", "review_verdict_weak", "review_verdict_fair",
                                 "review_verdict_good", "review_verdict_hit"};

template <class List>
void Shuffle(List& list) {
    // Each pass settles the last open place with a pick from the places still open, itself
    // included, so no order is favoured.
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[std::size_t(Rng().Range(0, int(count)))], list[count - 1]);
}

// The range is cut at both ends of the scale: a rating of 9.9 draws from 9.6 to 10, and 0.1 from 0
// to 0.4.
std::vector<float> GetGrades(float rating, int count) {
    std::vector<float> grades;
    for (; count > 0; --count)
        grades.push_back(
            Rng().Range(std::max(rating - GradeSpread, 0.0f), std::min(rating + GradeSpread, MaxGrade)));
    return grades;
}

} // namespace

void ReviewStage::ActivityReviews(float rating) {
    ActivityProductReviews(rating, DataCSVReader::reviewsPath, nullptr);
}

void ReviewStage::ActivityProductReviews(float rating, const std::string& prefix,
                                         std::vector<float>* savedGrades) {
    Activity(true);
    buttonClose.SetActive(false);
    startsSales.SetActive(!Warning::InTutorial());
    if (AudioProperties* audio = data::CorvaneData::handler->audioProperties)
        audio->PlaySound(AudioProperties::reviewSound);

    std::vector<float> unsaved;
    std::vector<float>& grades = savedGrades ? *savedGrades : unsaved;
    // Saved grades are kept whatever the rating is now. Any other count is replaced through the
    // reference, which also fills the product's own list. The clamp keeps the range in order: a
    // rating of 11 would otherwise ask for 10.7 to 10.
    if (grades.size() != ReviewCount)
        grades = GetGrades(Clamp(rating, 0.0f, MaxGrade), ReviewCount);
    CreateReviews(grades, prefix);
    HoldClockEvent();
}

// An unlisted key makes `at` throw, so a new family needs an entry here.
std::string ReviewStage::TablePrefix(std::string_view familyKey) {
    static const std::map<std::string_view, std::string> prefixes{
        {"headphones", DataCSVReader::headphonesReviewsPath},
        {"laptop", DataCSVReader::laptopReviewsPath},
        {"smartwatch", DataCSVReader::smartWatchReviewsPath},
        {"television", DataCSVReader::televisionReviewsPath},
        {"vr", "reviewsOnVR"}};
    return prefixes.at(familyKey);
}

void ReviewStage::CreateReviews(std::vector<float> grades, const std::string& prefix) {
    // The reveal of an earlier opening holds pointers to the old cards, so it must stop before
    // they are destroyed.
    StopAllCoroutines();
    reviewsContainer.DestroyChildren();
    // The grades came in by value, so a product's saved order is untouched.
    Shuffle(grades);
    ShowAverage(grades);
    auto reviewers = Reviewers;
    Shuffle(reviewers);
    // With six reviewers for four grades, no reviewer appears twice. A grade of 8.96 becomes 89.6,
    // then 90, and reaches the card as 9.
    for (std::size_t i = 0; i < grades.size(); ++i)
        reviewsContainer.AddHidden<ReviewPrefab>(std::to_string(i))
            .ChangeReview(Round(grades[i] * 10) / 10, reviewers[i], prefix);
    StartCoroutine(ScaleUpReviews());
}

// Needs at least one grade, as it divides by their count.
void ReviewStage::ShowAverage(const std::vector<float>& grades) {
    const float average = std::accumulate(grades.begin(), grades.end(), 0.0f) / float(grades.size());
    averageValueText.Set(NumberText(average, 0, 1));
    averageStars.Set(average);
    // The verdict goes by the figure that the player reads: 8.96 shows as 9.
    verdict.Localize(VerdictKeys[std::size_t(GradeBand(average + 0.05f))]);
}

Routine ReviewStage::ScaleUpReviews() {
    for (Node* card : reviewsContainer.Children()) {
        co_await ScaleUp(card);
        co_await Seconds{PauseSeconds};
    }
    buttonClose.SetActive(true);
}

Routine ReviewStage::ScaleUp(Node* card) {
    card->SetScale(0);
    card->SetActive(true);
    // Each step covers a share of the distance left, so the scale nears 1 without reaching it; the
    // loop stops at 0.99 and the end is set exactly. At 60 frames a second the share is about
    // 0.117, which takes some 38 frames.
    while (card->Scale() <= 0.99f) {
        card->SetScale(Lerp(card->Scale(), 1, GrowthSpeed * Time::DeltaTime()));
        co_await NextFrame{};
    }
    card->SetScale(1);
}

} // namespace corvane::ui
