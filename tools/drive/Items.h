// Questions about what the window shows: which item draws a node, where it is, and what a finger would hit.
#pragma once

#include "Platform/Bridge/NodeItem.h"

namespace corvane::drive {

using Items = QList<QQuickItem*>;

/// The visible items at and under `root`, from back to front.
Items VisibleItems(QQuickItem& root);
/// Those of them that no screen or popup covers.
Items FrontItems(QQuickItem& root);
/// The frontmost visible item that draws the node.
platform::NodeItem* ItemOf(QQuickItem& root, const Node& node);
/// The path of the nearest node at or above the item.
QString PathOf(const QQuickItem& item);
/// The texts drawn at and under the item. A bar's fill counts as one, the whole percent drawn such as "84%",
/// a dial as its turn such as "90°", another number as itself such as "2", and a picture as its file, such as
/// "illustrations/television.svg".
QStringList TextsOf(QQuickItem& item);

/// In the window's pixels.
QRectF Bounds(const QQuickItem& item);
/// The part of the window in which the item can be seen, given the ancestors that clip it.
QRectF Viewport(const QQuickItem& item);
/// The item that would take a press at this point of the window.
QQuickItem* InputAt(QQuickItem& root, QPointF point);
/// Whether a press at this point goes to the item or to a part of it.
bool Reaches(QQuickItem& item, QPointF point);

/// Scrolls every list above the item so that it can be seen.
void ScrollIntoView(QQuickItem& item);
/// Scrolls the outermost list that has made no item yet for the row holding the node. False if there is none.
bool ScrollToRow(QQuickItem& root, Node& node);

} // namespace corvane::drive
