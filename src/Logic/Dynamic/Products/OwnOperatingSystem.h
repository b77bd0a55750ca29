// What the company's own operating system adds to a laptop, smart watch, television or VR headset.
#pragma once

namespace corvane::logic {

class Profile;

namespace OwnOperatingSystem {

/// Whether the company has developed a system to the end. False for null.
bool IsAvailable(const Profile* profile);

/// The finished system's points in the company being played; 0 if there is none or it is not `selected`.
float TechnologyPoints(bool selected);

/// Those points as a part of that year's review score.
float ReviewContribution(bool selected, int year);

} // namespace OwnOperatingSystem

} // namespace corvane::logic
