// The bridge of a node whose children are the rows of a list.
#pragma once

#include "Platform/Bridge/NodeItem.h"

#include <QAbstractListModel>

namespace corvane::platform {

/// One row for each node, with the single role `node`.
class NodeModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "node"}}; }

    /// Rows that stay keep their items.
    void SetRows(const std::vector<Ref<Node>>& rows);
    /// -1 if the node is no row.
    int RowOf(Node& node) const;

private:
    void RemoveRows(std::size_t first, std::size_t count);

    std::vector<Ref<Node>> rows_;
};

/// Offers the node's active children as the model of a view or a repeater, whose delegate is a bound item
/// that declares `required node`.
class ListItem : public corvane::platform::NodeItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundList)
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
    Q_PROPERTY(int count MEMBER count_ NOTIFY countChanged)

public:
    NodeModel* rows() { return &model_; }

signals:
    void countChanged();

protected:
    void Sync(Node& node) override;

private:
    NodeModel model_;
    int count_ = 0;
};

} // namespace corvane::platform
