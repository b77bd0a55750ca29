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
    /// In view and yet to get its picture. The driver waits for that before a screenshot.
    Q_PROPERTY(bool drawing READ Waiting)

public:
    StillItem();

    Drawing GetDrawing() const override { return Drawing::Still; }

    /// Equal for items that can share a picture.
    Q_INVOKABLE QString key() const;
    Q_INVOKABLE bool inView() const;
    /// In view, and hardly moved over the last frames.
    Q_INVOKABLE bool atRest() const { return framesAtRest_ >= RestFrames && inView(); }
    /// Raises `wanted` again with the next frame in which the item is in view.
    Q_INVOKABLE void postpone();

signals:
    void pixelsChanged();
    void photoChanged();
    void wanted();

private:
    static constexpr int RestFrames = 2;

    bool Waiting() const { return outdated_ && inView(); }
    void Outdate();
    void OnFrame();
    void AskIfInView();

    QSizeF pixels_;
    QUrl photo_;
    bool outdated_ = false;
    QPointF place_;
    int framesAtRest_ = 0;
    QMetaObject::Connection frames_;
};

} // namespace corvane::platform
