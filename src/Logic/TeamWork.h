// The tests that keep a company from starting a device or an operating system on top of other work.
#pragma once

namespace corvane::logic {

class Profile;

/// Whether a device other than a smartphone is being built or awaits its reviews.
bool HasFamilyInProduction(const Profile& profile);
/// A finished phone counts until it is released, since a new design would take its prototype.
bool IsTeamOccupied(const Profile& profile);

} // namespace corvane::logic
