/*
 * Turns a node's active children into the rows of a Qt model. ListItem::Sync gathers them in
 * order, and NodeModel::SetRows changes the old rows into the new ones by single insertions and
 * removals, so a view need not rebuild everything.
 */
#include "Platform/Bridge/ListItem.h"

#include <algorithm>

namespace corvane::platform {

QVariant NodeModel::data(const QModelIndex& index, int) const {
    return index.isValid() ? QVariant::fromValue(rows_.at(std::size_t(index.row()))) : QVariant();
}

// From A, B, C to B, C, D it removes A, keeps B and C, and inserts D. Rows are never moved: from
// A, B to B, A it removes A and inserts it again, which gives A a new delegate.
void NodeModel::SetRows(const std::vector<Ref<Node>>& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto here = rows_.begin() + std::ptrdiff_t(row);
        if (const auto kept = std::find(here, rows_.end(), rows[row]); kept != rows_.end()) {
            RemoveRows(row, std::size_t(kept - here));
        } else {
            beginInsertRows({}, int(row), int(row));
            rows_.insert(here, rows[row]);
            endInsertRows();
        }
    }
    // The first rows.size() rows now match, so whatever lies behind them is surplus.
    RemoveRows(rows.size(), rows_.size() - rows.size());
}

void NodeModel::RemoveRows(std::size_t first, std::size_t count) {
    if (count == 0)
        return;
    // Qt expects the last row inclusively: 3 rows from row 2 on are 2 to 4. A count of 0 has no
    // such range, hence the return above.
    beginRemoveRows({}, int(first), int(first + count - 1));
    const auto start = rows_.begin() + std::ptrdiff_t(first);
    rows_.erase(start, start + std::ptrdiff_t(count));
    endRemoveRows();
}

int NodeModel::RowOf(Node& node) const {
    const auto row = std::find(rows_.begin(), rows_.end(), Ref<Node>(node));
    return row == rows_.end() ? -1 : int(row - rows_.begin());
}

void ListItem::Sync(Node& node) {
    std::vector<Ref<Node>> rows;
    for (Node* child : node.Children())
        if (child->ActiveSelf())
            rows.emplace_back(child);
    model_.SetRows(rows);
    // Set after the rows, so a handler of countChanged already finds the new ones.
    Assign(count_, int(rows.size()), &ListItem::countChanged);
    NodeItem::Sync(node);
}

} // namespace corvane::platform
