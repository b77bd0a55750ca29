// One reviewer's card: a face, a grade in stars and figures, and a sentence.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

struct ReviewerStruct;

class ReviewPrefab : public Node {
public:
    /// Takes any sentence of the grade's table, so two cards may say the same.
    void ChangeReview(float grade, const ReviewerStruct& reviewer, const std::string& prefix);

    Image& icon = Add<Image>("icon");
    Text& nameText = Add<Text>("name");
    Text& magazine = Add<Text>("magazine");
    Text& reviewText = Add<Text>("text");
    Text& reviewNumberText = Add<Text>("grade");
    /// From 0 to 10; a fraction is part of a star.
    Number& stars = Add<Number>("stars");

private:
    void ChangeReviewText(int grade, const std::string& prefix);
};

} // namespace corvane::ui
