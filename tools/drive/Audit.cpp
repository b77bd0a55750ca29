#include "drive/Audit.h"

#include "Platform/Bridge/ControlItems.h"
#include "Platform/Bridge/GraphicItems.h"
#include "drive/Items.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace corvane::drive {

namespace {

using platform::TextItem;

// In the scene's units. A target answers over 40, of which the outermost may be shared with a neighbour.
constexpr qreal Reach = 19;
constexpr qreal Tolerance = 1;

QString Describe(const TextItem& label) {
    return QString("\"%1\" in %2").arg(label.text(), PathOf(label));
}

/// Where the glyphs are, in the window's pixels.
QRectF Ink(const TextItem& label) {
    const QRectF ink = label.property("inkRect").toRectF();
    return label.mapRectToScene(ink.adjusted(Tolerance, Tolerance, -Tolerance, -Tolerance));
}

/// Whether the text leaves the window or the panel or button that it stands on. A list may scroll it away.
bool SticksOut(const TextItem& label) {
    for (const QQuickItem* above = label.parentItem(); above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable") || above->clip())
            return false;
        if (above->property("holdsText").toBool() && !Bounds(*above).contains(Ink(label)))
            return true;
    }
    return !Viewport(label).contains(Ink(label));
}

/// Whether `label` stands on an opaque panel that is drawn in front of `earlier` where the two meet, as a
/// notice over a card is.
bool HidesBehindItsPanel(const TextItem& label, const TextItem& earlier) {
    for (const QQuickItem* above = label.parentItem(); above; above = above->parentItem())
        if (above->property("holdsText").toBool())
            return !above->isAncestorOf(&earlier) &&
                   above->property("color").value<QColor>().alpha() == 255 &&
                   Bounds(*above).contains(Ink(label) & Ink(earlier));
    return false;
}

void AuditLabels(const Items& items, QStringList& faults) {
    static const QRegularExpression rawKey("^[a-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|\\{[0-9]\\}");
    QList<TextItem*> earlier;
    for (QQuickItem* item : items) {
        auto* label = qobject_cast<TextItem*>(item);
        if (!label || label->text().trimmed().isEmpty())
            continue;
        if (rawKey.match(label->text()).hasMatch())
            faults += "raw text key: " + Describe(*label);
        if (label->property("cut").toBool() || SticksOut(*label))
            faults += "cut off: " + Describe(*label);
        for (const TextItem* other : earlier)
            if ((Ink(*label) & Viewport(*label)).intersects(Ink(*other) & Viewport(*other)) &&
                !HidesBehindItsPanel(*label, *other))
                faults += "overlap: " + Describe(*label) + " and " + Describe(*other);
        earlier += label;
    }
}

void AuditTarget(platform::ControlItem& target, QStringList& faults) {
    const auto* control = static_cast<Control*>(target.BoundNode());
    const QPointF centre(target.width() / 2, target.height() / 2);
    // What is covered outright is meant to be.
    if (!control || !control->CanBeUsed() || !Reaches(target, target.mapToScene(centre)))
        return;
    for (const QPointF step :
         {QPointF(Reach, 0), QPointF(-Reach, 0), QPointF(0, Reach), QPointF(0, -Reach)}) {
        const QPointF point = target.mapToScene(centre + step);
        if (Viewport(target).contains(point) && !Reaches(target, point)) {
            faults += "too small to touch: " + PathOf(target);
            return;
        }
    }
}

} // namespace

QStringList Audit(QQuickItem& root) {
    QStringList faults;
    const Items items = FrontItems(root);
    AuditLabels(items, faults);
    for (QQuickItem* item : items) {
        if (auto* target = qobject_cast<platform::ControlItem*>(item))
            AuditTarget(*target, faults);
        if (item->property("unknownIcon").toBool())
            faults += "unknown icon: " + item->property("name").toString() + " in " + PathOf(*item);
    }
    return faults;
}

} // namespace corvane::drive
