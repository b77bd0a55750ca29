/*
 * Sorts grades into five bands and picks a reviewer's picture by band.
 */
#include "UI/Stages/Review/Reviewers.h"

#include "Engine/Numbers.h"

#include <fmt/core.h>

namespace corvane::ui {

int GradeBand(float grade) {
    // A grade of 0 counts as 1; 9 gives (9 - 1) / 2 = 4.
    return (Clamp(ToInt(grade), 1, 10) - 1) / 2;
}

Sprite ReviewerStruct::Face(float grade) const {
    return fmt::format("reviewers/reviewer-{}-{}.svg", portrait, GradeBand(grade));
}

} // namespace corvane::ui
