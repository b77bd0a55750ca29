// The bridge of a model that is shown as a still picture: it says when a new picture is wanted.
#pragma once

#include "Platform/View3D/ModelItem.h"

#include <QUrl>

namespace corvane::platform {

class StillItem : public corvane::platform::ModelItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundStill)
    Q_PROPERTY(QSizeF pixels MEMBER pixels_ NOTIFY pixelsChanged)
    Q_PROPERTY(QUrl photo MEMBER photo_ NOTIFY photoChanged)

public:
    StillItem();

    Drawing GetDrawing() const override { return Drawing::Still; }

    /// Equal for items that can share a picture.
    Q_INVOKABLE QString key() const;
    Q_INVOKABLE bool inView() const;
    /// Raises `wanted` as soon as the item is in view.
    Q_INVOKABLE void outdate();

signals:
    void pixelsChanged();
    void photoChanged();
    void wanted();

private:
    void AskIfInView();

    QSizeF pixels_;
    QUrl photo_;
    bool outdated_ = false;
    QMetaObject::Connection frames_;
};

} // namespace corvane::platform
