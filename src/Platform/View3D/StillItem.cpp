#include "Platform/View3D/StillItem.h"

#include <QQuickWindow>

namespace corvane::platform {

StillItem::StillItem() {
    connect(this, &ModelItem::lookChanged, this, &StillItem::outdate);
    connect(this, &StillItem::pixelsChanged, this, &StillItem::outdate);
    // Scrolling tells an item nothing, so one that is waiting looks again with every frame.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        disconnect(frames_);
        if (window)
            frames_ = connect(window, &QQuickWindow::afterAnimating, this, &StillItem::AskIfInView,
                              Qt::QueuedConnection);
    });
}

QString StillItem::key() const {
    return QString("%1 %2 %3")
        .arg(Model() ? StillKey(*Model()) : 0)
        .arg(pixels_.width())
        .arg(pixels_.height());
}

bool StillItem::inView() const {
    return Model() && window() && isVisible() && !pixels_.isEmpty() &&
           mapRectToScene(boundingRect()).intersects({{0, 0}, window()->size()});
}

void StillItem::outdate() {
    if (!std::exchange(outdated_, true))
        QMetaObject::invokeMethod(this, &StillItem::AskIfInView, Qt::QueuedConnection);
}

void StillItem::AskIfInView() {
    if (!outdated_ || !inView())
        return;
    outdated_ = false;
    emit wanted();
}

} // namespace corvane::platform
