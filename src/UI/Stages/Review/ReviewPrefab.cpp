/*
 * Fills one review card from a grade and a reviewer, then draws a random text from the table for
 * that grade in the selected language.
 */
#include "UI/Stages/Review/ReviewPrefab.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Review/Reviewers.h"

#include <algorithm>

namespace corvane::ui {

void ReviewPrefab::ChangeReview(float grade, const ReviewerStruct& reviewer, const std::string& prefix) {
    icon.Set(reviewer.Face(grade));
    nameText.Set(reviewer.Name);
    magazine.Set(reviewer.magazine);
    stars.Set(grade);
    reviewNumberText.Set(NumberText(grade));
    ChangeReviewText(ToInt(grade), prefix);
}

void ReviewPrefab::ChangeReviewText(int grade, const std::string& prefix) {
    // The tables run from 1 to 10, and their rows from 1; a table without rows still gives row 1.
    const std::string table = prefix + std::to_string(std::max(grade, 1));
    data::DataCSVReader& reader = *data::CorvaneData::csvReader;
    const int column = LocalizationManager::SelectedLanguage();
    // The upper end of Range is exclusive, hence the added 1: a table with 12 rows gives 1 to 12.
    const int row = Rng().Range(1, std::max(reader.GetMaxRow(table, column), 1) + 1);
    // A missing cell clears the text, so a reused card does not keep its previous review.
    reviewText.Set(reader.GetValueFromCsv(table, column, row).value_or(""));
}

} // namespace corvane::ui
