// What one row of the smartphone's pages sells, where the company records it and what it costs.
#pragma once

#include "Data/Properties/Parameter.h"

#include <cstdint>

namespace corvane::logic {
class Profile;
}

namespace corvane::ui {

class ImprovementRow;
class Option;

/// A level item, a one-shot feature, which is a level item with one level, or one option of a chain.
struct SmartphoneImprovementItem {
    bool IsOption() const { return parameter.IsChoice(); }
    /// 0 or 1 for an option.
    int Level(const logic::Profile& profile) const;
    int MaxLevel() const;
    bool IsAtMax(const logic::Profile& profile) const { return Level(profile) >= MaxLevel(); }
    /// The options of a chain open in order, except for the 10k screen and the own system.
    bool HasPrerequisite() const;
    bool IsLocked(const logic::Profile& profile) const;

    // These four are for an item below its maximum.
    std::int64_t MoneyPrice(const logic::Profile& profile) const;
    float ResearchPrice(const logic::Profile& profile) const;
    /// Nothing is, not even for free, while either balance is 0 or less.
    bool IsAffordable(std::int64_t money, float research, const logic::Profile& profile) const;
    void Raise(logic::Profile& profile) const;

    data::Parameter parameter;
    /// An option's place in its chain.
    int position = 0;
    ImprovementRow* row = nullptr;
    /// An option's control in the workshop, which is covered until the option is bought.
    Option* workshopObject = nullptr;
};

} // namespace corvane::ui
