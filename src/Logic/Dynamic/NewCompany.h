// The starting values of a company.
#pragma once

#include "Logic/Dynamic/Profile.h"

namespace corvane::logic {

/// A company in January 2010. Its contract board is still empty, and the lifecycles have yet to fill in
/// what the laptop, watch, television and VR families start with. Nothing is saved.
std::shared_ptr<Profile> NewCompany(int index, const std::string& playerName, int playerIcon,
                                    const std::string& companyName, int companyIcon);

} // namespace corvane::logic
