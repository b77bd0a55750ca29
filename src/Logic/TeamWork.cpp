/*
 * Reduces the work records of a company to a yes or no and changes none of them.
 */
#include "Logic/TeamWork.h"

#include "Logic/Dynamic/Products/Families.h"
#include "Logic/Dynamic/Profile.h"

namespace corvane::logic {

bool HasFamilyInProduction(const Profile& profile) {
    bool any = false;
    ForEachFamily([&]<class Family>(Family) { any = any || profile.products.*Family::InProduction; });
    return any;
}

bool IsTeamOccupied(const Profile& profile) {
    const OSProduct& os = profile.lastOSPrototype;
    // Equal day counts, 0 and 0 included, mean that no system is being built.
    return profile.team.teamIsBusy || profile.buildDays > 0 || os.passedDays < os.buildDays ||
           HasFamilyInProduction(profile);
}

} // namespace corvane::logic
