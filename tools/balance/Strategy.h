// The ways in which the simulated players run their companies.
#pragma once

#include <string_view>
#include <vector>

namespace corvane::balance {

/// A device family, by the names of its workshop and of its branch of the improvements.
struct Line {
    std::string_view workshop;
    std::string_view improvements;
    /// Its claim on the research of a player who builds several families.
    float weight = 1;
};

inline constexpr Line Lines[] = {
    {"smartphone", "smartphone", 3}, {"headphones", "headphones"}, {"smartWatch", "smartwatch"},
    {"television", "television"},    {"laptop", "laptop"},         {"vr", "vr"}};
inline constexpr Line Phones = Lines[0];

/// Every player hires for free desks, builds without a break and never watches an advert.
struct Strategy {
    /// Throws `std::invalid_argument` for an unknown name.
    static const Strategy& Named(std::string_view name);

    std::string_view name;
    /// Built by turns.
    std::vector<Line> lines = {Phones};
    /// If not, research points are never spent at all.
    bool researches = true;
    /// The part of all research that is put by for lessons, HR and offices. The rest buys improvements.
    float teamShare = 0.4f;
    /// A lesson is a tap, so patience limits them more than their price does.
    int lessonsPerRelease = 30;
    /// At least 1, which is 100 %: below that, reviews reach 10 and hide the design's own score.
    float markup = 2;
    /// The position of the slider.
    float batch = 0.7f;
};

} // namespace corvane::balance
