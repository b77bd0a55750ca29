// Reads the text tables in the selected language.
#pragma once

#include "Data/DataCSVReader.h"

namespace corvane::ui {

/// Empty when there is no such table or row.
std::string TableText(const std::string& table, int row);
/// Row 0 is the header.
int LastTableRow(const std::string& table);
/// 1 for a table without rows.
int RandomTableRow(const std::string& table);

} // namespace corvane::ui
