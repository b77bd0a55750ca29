/*
 * Answers questions about the window by walking its item tree afresh on each call. CollectVisible
 * flattens the visible part of the tree into one list, parents before children and siblings by z,
 * and the other searches run over that list, so that the last match is the frontmost. Positions
 * are compared in scene coordinates, whichever item they come from. The two scrolling functions
 * change the view, and new rows or positions should be read only after the window has settled.
 */
#include "drive/Items.h"

#include "Engine/Numbers.h"
#include "Platform/Bridge/GraphicItems.h"
#include "Platform/Bridge/ListItem.h"

#include <QQuickWindow>

namespace corvane::drive {

namespace {

// The value of QML's `ListView.Center`, passed as a plain int because the method is invoked by
// name.
constexpr int CentreOfView = 1;

void CollectVisible(QQuickItem& item, Items& items) {
    // Returning here drops the whole subtree, since a child of an item at opacity or scale 0 is
    // not seen either.
    if (!item.isVisible() || item.opacity() == 0 || item.scale() == 0)
        return;
    items += &item;
    Items children = item.childItems();
    // Siblings of equal z are painted in child order, which only a stable sort keeps.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectVisible(*child, items);
}

bool TakesPresses(const QQuickItem& item) {
    return item.isEnabled() && (item.inherits("QQuickMouseArea") || item.inherits("QQuickFlickable") ||
                                item.inherits("QQuickTextInput"));
}

/// A bar reads as the part of it that is filled, in whole percent, a dial as its turn and another number as
/// itself.
QString Reading(const platform::BarItem& item) {
    const qreal value = item.property("value").toReal();
    // Without a bound node the value reads as a percentage, like a bar's.
    const Node* node = item.BoundNode();
    if (dynamic_cast<const Dial*>(node))
        return QString::fromStdString(NumberText(float(value))) + "°";
    if (node && !dynamic_cast<const Bar*>(node))
        return QString::fromStdString(NumberText(float(value)));
    // A fill beyond either end is drawn as empty or full.
    return QString::number(qRound(std::clamp(value, 0.0, 1.0) * 100)) + '%';
}

/// `axis` is "X" or "Y" and `extent` "Width" or "Height", as in the flickable's property names.
void CentreOn(QQuickItem& flickable, const QByteArray& axis, const QByteArray& extent, qreal centre,
              qreal size) {
    const auto read = [&flickable](const QByteArray& name) { return flickable.property(name).toReal(); };
    const qreal origin = read("origin" + axis);
    // Content of 1000 in a view of 400 scrolls at most 600 past its origin. Content smaller than
    // the view stays at the origin.
    const qreal furthest = origin + std::max(read("content" + extent) - size, 0.0);
    // `centre` is relative to the view, so the current offset is added. From offset 100 with a
    // view of 400, a centre at 350 gives 100 + 350 - 200 = 250.
    flickable.setProperty("content" + axis,
                          std::clamp(read("content" + axis) + centre - size / 2, origin, furthest));
}

} // namespace

Items VisibleItems(QQuickItem& root) {
    Items items;
    CollectVisible(root, items);
    return items;
}

Items FrontItems(QQuickItem& root) {
    Items items;
    for (QQuickItem* item : VisibleItems(root)) {
        // The covering item itself stays in the list, while its ancestors go with all else behind
        // it. An item without the property reads as false.
        if (item->property("covers").toBool())
            items.clear();
        items += item;
    }
    return items;
}

platform::NodeItem* ItemOf(QQuickItem& root, const Node& node) {
    platform::NodeItem* front = nullptr;
    // Where items bound to the same node are nested, the outer one is kept. Otherwise the later,
    // and so the nearer, one wins.
    for (QQuickItem* item : VisibleItems(root))
        if (auto* bound = qobject_cast<platform::NodeItem*>(item); bound && bound->BoundNode() == &node)
            front = front && front->isAncestorOf(bound) ? front : bound;
    return front;
}

QString PathOf(const QQuickItem& item) {
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (auto* bound = qobject_cast<const platform::NodeItem*>(above); bound && bound->BoundNode())
            return QString::fromStdString(bound->BoundNode()->Path());
    return "the window";
}

QStringList TextsOf(QQuickItem& item) {
    QStringList texts;
    for (QQuickItem* part : VisibleItems(item))
        if (qobject_cast<platform::TextItem*>(part) || part->inherits("QQuickTextInput"))
            texts += part->property("text").toString();
        else if (auto* number = qobject_cast<platform::BarItem*>(part))
            texts += Reading(*number);
        else if (qobject_cast<platform::ImageItem*>(part) && !part->property("sprite").toString().isEmpty())
            texts += part->property("sprite").toString();
    return texts;
}

QRectF Bounds(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

QRectF Viewport(const QQuickItem& item) {
    // The item must be in a window. Its own clipping does not count, because the walk starts at
    // its parent.
    QRectF viewport({0, 0}, item.window()->size());
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->clip())
            viewport &= Bounds(*above);
    return viewport;
}

QQuickItem* InputAt(QQuickItem& root, QPointF point) {
    QQuickItem* front = nullptr;
    // Bounds alone would also match a row scrolled out of its list, which still has a position, so
    // the clipped area must hold the point too.
    for (QQuickItem* item : VisibleItems(root))
        if (TakesPresses(*item) && Bounds(*item).contains(point) && Viewport(*item).contains(point))
            front = item;
    return front;
}

bool Reaches(QQuickItem& item, QPointF point) {
    const QQuickItem* hit = InputAt(*item.window()->contentItem(), point);
    return hit && (hit == &item || item.isAncestorOf(hit));
}

void ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (!above->inherits("QQuickFlickable") || Bounds(*above).contains(Bounds(item)))
            continue;
        // Measured again for each flickable, as scrolling an inner one has already moved the item.
        const QPointF centre = above->mapFromScene(Bounds(item).center());
        CentreOn(*above, "X", "Width", centre.x(), above->width());
        CentreOn(*above, "Y", "Height", centre.y(), above->height());
    }
}

bool ScrollToRow(QQuickItem& root, Node& node) {
    for (Node* row = &node; row->Parent(); row = row->Parent())
        for (QQuickItem* item : VisibleItems(root)) {
            auto* list = qobject_cast<platform::ListItem*>(item);
            const int index = list ? list->rows()->RowOf(*row) : -1;
            // A list that already has an item for this row needs no scrolling, so the search goes
            // on to others and then to the parent node.
            if (index < 0 || ItemOf(*list, *row))
                continue;
            for (QQuickItem* view : VisibleItems(*list))
                if (view->inherits("QQuickItemView"))
                    return QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index),
                                                     Q_ARG(int, CentreOfView));
        }
    return false;
}

} // namespace corvane::drive
