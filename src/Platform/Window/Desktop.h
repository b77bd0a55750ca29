// Puts together the platform services of a desktop computer.
#pragma once

#include "Engine/Runtime.h"

namespace corvane::platform {

/// Saves, preferences and secrets go to `dataFolder`. Later settings files override earlier ones.
PlatformServices DesktopServices(const std::string& dataFolder,
                                 const std::vector<std::string>& settingsFiles);

} // namespace corvane::platform
