// What is checked and put right in a company that was read from a file, which anyone may have edited.
#pragma once

namespace corvane::logic {

class Profile;

/// Throws `json::Error` if a record is lacking that play needs and that cannot be made up.
void RequirePlayable(const Profile& profile);

/// Brings every level, icon and other index inside its table. A sound company stays as it is.
void Repair(Profile& profile);

} // namespace corvane::logic
