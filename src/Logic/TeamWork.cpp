#include "Logic/TeamWork.h"

#include "Logic/Dynamic/Profile.h"

namespace corvane::logic {

bool IsTeamOccupied(const Profile& profile) {
    const OSProduct& os = profile.lastOSPrototype;
    return profile.team.teamIsBusy || profile.buildDays > 0 || os.passedDays < os.buildDays ||
           profile.products.headphonesInProduction || profile.products.smartWatchInProduction;
}

} // namespace corvane::logic
