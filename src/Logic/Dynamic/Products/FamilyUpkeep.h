// Keeps a family's saved state in step with the balance tables, and sells its next levels and colours.
#pragma once

#include "Logic/Dynamic/Products/Families.h"

namespace corvane::logic {

class Profile;

/// Takes a purchase's money and research points from the company.
using Payment = std::function<void(std::int64_t money, float research)>;

/// A purchase that is refused returns false and changes nothing.
template <class Family>
struct FamilyUpkeep {
    /// For every company that is created or loaded. It migrates old saves and clamps what the tables lack.
    static void EnsureProfile(Profile& profile);

    /// Opens the parameter's next level. An unknown name throws `std::out_of_range`.
    static bool TryUpgrade(Profile& profile, std::string_view name, const Payment& payForImprovement);

    /// Smart watches and televisions only.
    template <Painted Same = Family>
    static bool TryUnlockColor(Profile& profile, typename Same::Palette::Part part, int color,
                               const Payment& pay);
};

} // namespace corvane::logic
