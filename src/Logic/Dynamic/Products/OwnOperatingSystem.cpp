/*
 * Turns the technology points saved in the profile into a share of a device's review score;
 * without a finished system the share is 0.
 */
#include "Logic/Dynamic/Products/OwnOperatingSystem.h"

#include "Logic/CorvaneLogic.h"

namespace corvane::logic::OwnOperatingSystem {

bool IsAvailable(const Profile* profile) {
    return profile && profile->lastOSPrototype.savedTechnologyPoints > 0 &&
           profile->lastOSPrototype.passedDays >= profile->lastOSPrototype.buildDays;
}

float TechnologyPoints(bool selected) {
    const Profile* profile = CorvaneLogic::handler ? CorvaneLogic::handler->currentProfile.get() : nullptr;
    // IsAvailable is tested first because it also rules out a null profile.
    return selected && IsAvailable(profile) ? profile->lastOSPrototype.savedTechnologyPoints : 0;
}

float ReviewContribution(bool selected, int year) {
    return TechnologyPoints(selected) * 10 / Workshop::ReviewDenominator(year);
}

} // namespace corvane::logic::OwnOperatingSystem
