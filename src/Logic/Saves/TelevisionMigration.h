// Brings the television levels of older saves up to date before they are read.
#pragma once

#include "Engine/JsonValue.h"

namespace corvane::logic {

/// At first a television had five bezel widths and five thicknesses, then three stands and three
/// thicknesses, and since version 2 a level without a stand comes first. Throws `json::Error`.
void MigrateTelevisionDesign(json::Document& save);

} // namespace corvane::logic
