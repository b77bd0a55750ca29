// The flat list of parts that one 3D view draws. Parts are reused from change to change and model to model.
#pragma once

#include "Platform/View3D/ModelItem.h"
#include "Platform/View3D/ModelPart.h"

#include <QAbstractListModel>

namespace corvane::platform {

class ModelParts : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// The model's `Framing`.
    Q_PROPERTY(QVector3D centre MEMBER centre_ NOTIFY framingChanged)
    Q_PROPERTY(QSizeF size MEMBER size_ NOTIFY framingChanged)
    Q_PROPERTY(qreal pitch MEMBER pitch_ NOTIFY framingChanged)

public:
    Q_INVOKABLE void show(corvane::platform::ModelItem* item);

    int rowCount(const QModelIndex&) const override { return int(parts_.size()); }
    QVariant data(const QModelIndex& index, int) const override {
        return QVariant::fromValue(parts_[index.row()]);
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "part"}}; }

signals:
    void framingChanged();

private:
    void Append(const Drawn& drawn);
    void Frame(const Framing& framing);

    std::vector<ModelPart*> parts_;
    std::optional<Framing> framing_;
    QVector3D centre_;
    QSizeF size_{1, 1};
    qreal pitch_ = 0;
};

} // namespace corvane::platform
