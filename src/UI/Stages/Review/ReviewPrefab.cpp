#include "UI/Stages/Review/ReviewPrefab.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Review/Reviewers.h"

#include <algorithm>

namespace corvane::ui {

namespace {

std::vector<std::string> Sentences(const std::string& table) {
    data::DataCSVReader& reader = *data::CorvaneData::csvReader;
    const int column = LocalizationManager::SelectedLanguage();
    std::vector<std::string> sentences;
    for (int row = std::max(reader.GetMaxRow(table, column), 1); row > 0; --row)
        sentences.push_back(reader.GetValueFromCsv(table, column, row).value_or(""));
    return sentences;
}

} // namespace

void ReviewPrefab::ChangeReview(float grade, const ReviewerStruct& reviewer, const std::string& prefix,
                                const std::vector<std::string>& taken) {
    icon.Set(reviewer.Face(grade));
    nameText.Set(reviewer.Name);
    magazine.Set(reviewer.magazine);
    stars.Set(grade);
    reviewNumberText.Set(NumberText(grade));
    ChangeReviewText(ToInt(grade), prefix, taken);
}

void ReviewPrefab::ChangeReviewText(int grade, const std::string& prefix,
                                    const std::vector<std::string>& taken) {
    const auto all = Sentences(prefix + std::to_string(std::max(grade, 1)));
    auto fresh = all;
    for (const std::string& sentence : taken)
        std::erase(fresh, sentence);
    const auto& choices = fresh.empty() ? all : fresh;
    reviewText.Set(choices[std::size_t(Rng().Range(0, int(choices.size())))]);
}

} // namespace corvane::ui
