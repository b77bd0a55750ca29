// The bridge between one node and the QML item that draws it.
#pragma once

#include "Engine/Node.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace corvane::platform {

/// An item names its node with `bind`, a path from the node of the enclosing bound item (".." goes up, and
/// a leading "/" starts at the scene's root); a list's delegate gets it through `node`. The item then takes
/// its `visible`, `opacity` and `scale` from that node. With neither it is a plain item.
///
/// Derived items name their base with its namespace, or qmllint does not find it.
class NodeItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Bound)
    Q_PROPERTY(QString bind MEMBER bind_ WRITE setBind NOTIFY bindChanged)
    Q_PROPERTY(QVariant node READ node WRITE setNode NOTIFY bindChanged)
    /// A further condition for `visible`, which a bound item cannot set itself.
    Q_PROPERTY(bool when MEMBER when_ WRITE setWhen NOTIFY whenChanged)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY shownChanged)
    /// The node's position.
    Q_PROPERTY(QPointF offset MEMBER offset_ NOTIFY offsetChanged)
    /// The node's own name.
    Q_PROPERTY(QString nodeName MEMBER nodeName_ NOTIFY nodeNameChanged)

public:
    explicit NodeItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~NodeItem() override;

    /// Brings every item whose node has changed up to date. The window calls it once a frame.
    static void SyncChanged();

    Node* BoundNode() const { return node_.Get(); }

    void setBind(const QString& bind);
    QVariant node() const { return handle_; }
    void setNode(const QVariant& handle);
    void setWhen(bool when);

signals:
    void bindChanged();
    void whenChanged();
    void shownChanged();
    void offsetChanged();
    void nodeNameChanged();

protected:
    void componentComplete() override;

    /// Copies the node's state into the item. Hidden nodes are not followed until they are shown again.
    virtual void Sync(Node& node);
    virtual bool Accepts(const Node&) const { return true; }
    /// Has `Sync` called before the next frame.
    void MarkChanged();
    void UpdateVisible();

    template <class T>
    T* NodeAs() const {
        return static_cast<T*>(node_.Get());
    }

    /// Stores a property's value and signals only a real change.
    template <class Item, class T>
    void Assign(T& field, const std::type_identity_t<T>& value, void (Item::*changed)()) {
        if (field == value)
            return;
        field = value;
        (static_cast<Item*>(this)->*changed)();
    }

private:
    bool IsBound() const { return !bind_.isEmpty() || handle_.isValid(); }
    void Resolve();
    void Rebind();
    Node* Scope() const;
    Node* Locate() const;

    QString bind_;
    QVariant handle_;
    Ref<Node> node_;
    Subscription subscription_;
    QString nodeName_;
    QPointF offset_;
    bool when_ = true;
    bool shown_ = false;
    bool resolved_ = false;
    bool queued_ = false;
};

} // namespace corvane::platform

Q_DECLARE_METATYPE(corvane::Ref<corvane::Node>)
