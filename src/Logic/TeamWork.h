// The test that keeps a company from starting a phone or an operating system on top of other work.
#pragma once

namespace corvane::logic {

class Profile;

/// A finished phone counts until it is released, since a new design would take its prototype.
bool IsTeamOccupied(const Profile& profile);

} // namespace corvane::logic
