// The members of the press.
#pragma once

#include "Engine/Sprite.h"

#include <array>

namespace corvane::ui {

/// 0 for the grades 0 to 2, and one more for each two grades above, up to 4.
int GradeBand(float grade);

struct ReviewerStruct {
    /// The face that goes with a grade from 0 to 10.
    Sprite Face(float grade) const;

    const char* Name;
    const char* magazine;
    /// The reviewer's number among the pictures.
    int portrait;
};

inline constexpr std::array<ReviewerStruct, 6> Reviewers{{
    {"Osric Pemble", "The Circuit Ledger", 0},
    {"Zuri Tandle", "Pocket Parade", 1},
    {"Kip Voltaro", "Overclock Owl", 2},
    {"Maren Quillby", "Bezel Quarterly", 3},
    {"Dario Okemba", "Unboxed at Dawn", 4},
    {"Ilsa Varenne", "Sensible Gadgets", 5},
}};

} // namespace corvane::ui
