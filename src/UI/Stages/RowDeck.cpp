/*
 * Deals row numbers from a list, refilling it with 1 up to the table's last row when it runs out.
 */
#include "UI/Stages/RowDeck.h"

#include "Engine/Random.h"
#include "UI/Stages/TableText.h"

#include <numeric>

namespace corvane::ui {

int RowDeck::Draw() {
    if (rows_.empty()) {
        // At least one row is listed, so the draw below has something to pick.
        rows_.resize(std::size_t(std::max(LastTableRow(table_), 1)));
        std::iota(rows_.begin(), rows_.end(), 1);
    }
    const auto drawn = rows_.begin() + Rng().Range(0, int(rows_.size()));
    const int row = *drawn;
    rows_.erase(drawn);
    return row;
}

} // namespace corvane::ui
