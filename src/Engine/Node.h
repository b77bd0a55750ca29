// One object of the scene: a named member of a tree, which is shown or hidden and is told when that changes.
#pragma once

#include "Engine/Event.h"
#include "Engine/Geometry.h"
#include "Engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// A hidden node keeps its state and takes calls; it only gets no updates and runs no routines of its own.
class Node : public Tracked {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Creates the last child. A child without a name is left out of paths.
    template <class T = Node, class... Args>
    T& Add(std::string name, Args&&... args) {
        return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...), std::move(name), true));
    }
    template <class T = Node, class... Args>
    T& AddHidden(std::string name, Args&&... args) {
        return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...), std::move(name), false));
    }

    /// Hides the node and takes it out of the tree at once; its memory lasts to the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name_; }
    /// Names from the scene's root joined by '/'.
    std::string Path() const;
    /// Follows a path from here; null if there is no such node.
    Node* Find(std::string_view path);
    Node* Parent() const { return parent_; }
    std::vector<Node*> Children() const;
    int ChildCount() const { return int(children_.size()); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    void SetActive(bool active);
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;

    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { Change(opacity_, opacity); }
    float Scale() const { return scale_; }
    void SetScale(float scale) { Change(scale_, scale); }
    /// For the few nodes that move; the view decides what it is measured from.
    Vector2 Position() const { return position_; }
    void SetPosition(Vector2 position) { Change(position_, position); }

    /// While set, nothing below this node can be pressed, moved or typed in.
    void SetInputBlocked(bool blocked) { Change(inputBlocked_, blocked); }
    bool InputBlocked() const { return inputBlocked_; }
    bool TakesInput() const;

    /// Starts a routine that ends when this node is hidden. On a hidden node it does not start.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();
    /// Runs `action` after a delay, hidden or not, unless the node is destroyed first.
    RoutineHandle Invoke(std::function<void()> action, float seconds);

    /// Something that a view draws has really changed, the list of children included.
    Event<> Changed;
    /// Raised after `OnEnable` (true) and `OnDisable` (false), for those who watch a node they do not own.
    Event<bool> ShownChanged;

protected:
    /// Once, when the node is first shown.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Stores a drawn value, and tells the view only if it differs.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (field == value)
            return;
        field = std::move(value);
        Changed();
    }

private:
    friend class Runtime;

    Node& Adopt(Node* child, std::string name, bool active);
    void SyncEnabled();
    void Enable();
    void Disable();
    void EndSubtree();
    void CollectEnabled(std::vector<Node*>& nodes);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<RoutineHandle> routines_;
    float opacity_ = 1;
    float scale_ = 1;
    Vector2 position_;
    bool active_ = true;
    bool inputBlocked_ = false;
    bool isRoot_ = false;
    bool enabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
};

} // namespace corvane
