/*
 * Decides when a still picture has to be drawn anew. A change of look or size marks the item
 * outdated and queues one check; if the item is out of view by then, later frames of its window
 * check again. The mark is cleared when `wanted` is raised, and postpone() sets it again.
 */
#include "Platform/View3D/StillItem.h"

#include <QQuickWindow>

namespace corvane::platform {

StillItem::StillItem() {
    connect(this, &ModelItem::lookChanged, this, &StillItem::Outdate);
    connect(this, &StillItem::pixelsChanged, this, &StillItem::Outdate);
    // Scrolling tells an item nothing, so one that is waiting looks again with every frame.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        // Without this, an item moved to another window would still count the frames of the old
        // one.
        disconnect(frames_);
        if (window)
            frames_ = connect(window, &QQuickWindow::afterAnimating, this, &StillItem::OnFrame,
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

void StillItem::Outdate() {
    if (!std::exchange(outdated_, true))
        QMetaObject::invokeMethod(this, &StillItem::AskIfInView, Qt::QueuedConnection);
}

void StillItem::postpone() {
    outdated_ = true;
    if (inView())
        window()->update();
}

void StillItem::OnFrame() {
    constexpr qreal Creep = 3;
    const QPointF before = std::exchange(place_, mapToScene({0, 0}));
    // The distance is across plus down: a move of 2 and 1 still counts as rest, one of 2 and 2
    // starts the count afresh.
    const bool still = (place_ - before).manhattanLength() <= Creep && inView();
    framesAtRest_ = still ? std::min(framesAtRest_ + 1, RestFrames) : 0;
    AskIfInView();
}

void StillItem::AskIfInView() {
    if (!Waiting())
        return;
    // Cleared before the signal, so a directly connected handler that calls postpone() leaves the
    // item outdated.
    outdated_ = false;
    emit wanted();
}

} // namespace corvane::platform
