/*
 * Ties QML items to nodes and keeps them in step. Once an item is complete, Resolve finds its
 * node, subscribes to its changes and syncs for the first time. Later changes only put the item
 * into changedItems, which SyncChanged works off, so many changes between two calls cost one Sync.
 * A new bind or node resolves the item and its bound descendants again, because their paths start
 * from it.
 */
#include "Platform/Bridge/NodeItem.h"

#include "Engine/Runtime.h"

#include <QPointer>
#include <QQmlInfo>

namespace corvane::platform {

namespace {

// Items may be destroyed while they wait here; their pointers then turn null and SyncChanged skips
// them.
std::vector<QPointer<NodeItem>> changedItems;

// Empty steps are skipped, so a leading slash has no effect here and an empty path returns the
// starting node. Once a step finds nothing, the result stays null.
Node* Follow(Node* from, const QString& path) {
    for (const QString& step : path.split('/', Qt::SkipEmptyParts))
        if (from)
            from = step == ".." ? from->Parent() : from->Find(step.toStdString());
    return from;
}

} // namespace

NodeItem::~NodeItem() {
    subscription_.Cancel();
}

void NodeItem::SyncChanged() {
    // The list is swapped out first, so changes made during a Sync go into a fresh list for the
    // next call rather than into the one being walked.
    for (const QPointer<NodeItem>& item : std::exchange(changedItems, {})) {
        if (!item)
            continue;
        // Cleared before Sync, so that a change during it can queue the item again.
        item->queued_ = false;
        Node* node = item->BoundNode();
        if (!node) {
            item->Assign(item->shown_, false, &NodeItem::shownChanged);
            // An item that was shown still gets the Sync that hides it; one that was hidden and
            // stays so is skipped.
            item->setVisible(false);
        } else if (item->shown_ || node->ActiveInHierarchy()) {
            item->Sync(*node);
        }
    }
}

void NodeItem::setBind(const QString& bind) {
    Assign(bind_, bind, &NodeItem::bindChanged);
    Rebind();
}

void NodeItem::setNode(const QVariant& handle) {
    handle_ = handle;
    emit bindChanged();
    Rebind();
}

void NodeItem::setWhen(bool when) {
    Assign(when_, when, &NodeItem::whenChanged);
    UpdateVisible();
}

void NodeItem::componentComplete() {
    QQuickItem::componentComplete();
    Resolve();
}

void NodeItem::Sync(Node& node) {
    Assign(nodeName_, QString::fromStdString(node.Name()), &NodeItem::nodeNameChanged);
    Assign(offset_, {node.Position().x, node.Position().y}, &NodeItem::offsetChanged);
    setOpacity(node.Opacity());
    setScale(node.Scale());
    Assign(shown_, node.ActiveInHierarchy(), &NodeItem::shownChanged);
    // Comes last because it reads the scale and the shown state set above.
    UpdateVisible();
}

void NodeItem::UpdateVisible() {
    // Qt takes an item of scale 0 to lie at the window's corner, where it would swallow presses.
    setVisible(when_ && (!IsBound() || (shown_ && scale() > 0)));
}

void NodeItem::Resolve() {
    // The flag is set first, so a second call, such as one from a child's Scope, does nothing
    // until Rebind clears it.
    if (std::exchange(resolved_, true))
        return;
    subscription_.Cancel();
    node_ = IsBound() ? Locate() : nullptr;
    if (node_) {
        subscription_ = node_->Changed.Add([this] { MarkChanged(); });
        Sync(*node_);
    } else if (IsBound()) {
        setVisible(false);
    }
}

void NodeItem::Rebind() {
    // Before completion there is nothing to redo: componentComplete will resolve the item with its
    // final properties.
    if (!resolved_)
        return;
    QList<QQuickItem*> items{this};
    // Breadth first, so an item is resolved again before the children that look to it for their
    // scope.
    for (qsizetype i = 0; i < items.size(); ++i)
        items += items[i]->childItems();
    // Resolving one item can destroy others, such as a list's delegates, so the walk goes over
    // guarded pointers.
    for (const QPointer<QQuickItem>& item : QList<QPointer<QQuickItem>>(items.begin(), items.end()))
        if (auto* bound = qobject_cast<NodeItem*>(item); bound && std::exchange(bound->resolved_, false))
            bound->Resolve();
}

Node* NodeItem::Scope() const {
    for (QQuickItem* above = parentItem(); above; above = above->parentItem())
        if (auto* bound = qobject_cast<NodeItem*>(above); bound && bound->IsBound()) {
            // The enclosing item may not be complete yet, so it is resolved on demand before its
            // node is used.
            bound->Resolve();
            return bound->BoundNode();
        }
    return Runtime::Current().Scene();
}

Node* NodeItem::Locate() const {
    Node* scope = handle_.isValid()       ? handle_.value<Ref<Node>>().Get()
                  : bind_.startsWith('/') ? Runtime::Current().Scene()
                                          : Scope();
    // No scope means that the enclosing node has just been destroyed, and this item is about to follow.
    if (!scope)
        return nullptr;
    Node* node = Follow(scope, bind_);
    if (node && Accepts(*node))
        return node;
    qmlWarning(this) << (node ? "another kind of node is at " : "there is no node ") << bind_ << " in "
                     << QString::fromStdString(scope->Path());
    return nullptr;
}

void NodeItem::MarkChanged() {
    if (!std::exchange(queued_, true))
        changedItems.emplace_back(this);
}

} // namespace corvane::platform
