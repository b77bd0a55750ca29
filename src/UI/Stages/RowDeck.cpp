#include "UI/Stages/RowDeck.h"

#include "Data/CorvaneData.h"
#include "Engine/Random.h"
#include "Services/LocalizationManager.h"

#include <numeric>

namespace corvane::ui {

using data::CorvaneData;

int RowDeck::Draw() {
    if (rows_.empty()) {
        const int count = CorvaneData::csvReader->GetMaxRow(table_, LocalizationManager::SelectedLanguage());
        rows_.resize(std::size_t(std::max(count, 1)));
        std::iota(rows_.begin(), rows_.end(), 1);
    }
    const auto drawn = rows_.begin() + Rng().Range(0, int(rows_.size()));
    const int row = *drawn;
    rows_.erase(drawn);
    return row;
}

std::string RowDeck::Cell(const std::string& table, int row) {
    const int column = LocalizationManager::SelectedLanguage();
    return CorvaneData::csvReader->GetValueFromCsv(table, column, row).value_or("");
}

} // namespace corvane::ui
