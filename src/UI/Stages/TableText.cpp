/*
 * Reads sentences and row counts from the text tables in the selected language. A cell that is not
 * found gives an empty string.
 */
#include "UI/Stages/TableText.h"

#include "Data/CorvaneData.h"
#include "Engine/Random.h"
#include "Services/LocalizationManager.h"

namespace corvane::ui {

using data::CorvaneData;

std::string TableText(const std::string& table, int row) {
    return CorvaneData::csvReader->GetValueFromCsv(table, LocalizationManager::SelectedLanguage(), row)
        .value_or("");
}

int LastTableRow(const std::string& table) {
    return CorvaneData::csvReader->GetMaxRow(table, LocalizationManager::SelectedLanguage());
}

int RandomTableRow(const std::string& table) {
    // Rows count from 1, and the upper bound is left out of the draw, so the 1 added lets the last
    // row come up.
    return Rng().Range(1, LastTableRow(table) + 1);
}

} // namespace corvane::ui
