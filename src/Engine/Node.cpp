/*
 * Keeps a tree in which parents own their children, and turns changes of visibility into calls of
 * the hooks. `active_` is a node's own switch, while `enabled_` records the state its hooks were
 * last told. `SyncEnabled` compares that with the state of the whole chain of parents and passes
 * differences down. Hooks may change the tree while it is being walked, so such loops run over the
 * copy from `Children`, and state is tested again after a hook.
 */
#include "Engine/Node.h"

#include "Engine/Runtime.h"

#include <algorithm>

namespace corvane {

namespace {

Routine After([[maybe_unused]] Node& owner, float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

Node* FindChild(const std::vector<Node*>& children, std::string_view name) {
    for (Node* child : children) {
        if (child->Name() == name)
            return child;
        // Looks through children without a name, as paths leave them out. A named child that does
        // not match is not searched.
        if (Node* inner = child->Name().empty() ? FindChild(child->Children(), name) : nullptr)
            return inner;
    }
    return nullptr;
}

} // namespace

Node::~Node() = default;

Node& Node::Adopt(Node* child, std::string name, bool active) {
    children_.emplace_back(child);
    child->name_ = std::move(name);
    child->parent_ = this;
    // A child that hid itself in its constructor stays hidden. Name and parent are set before
    // `SyncEnabled`, which may run hooks that use them.
    child->active_ = child->active_ && active;
    child->SyncEnabled();
    Changed();
    return *child;
}

void Node::Destroy() {
    const Ref<Node> self = this;
    SetActive(false);
    // Hooks run by `SetActive` may have destroyed this node already, and it must not be removed
    // twice. A node without a parent is only hidden.
    if (!self || !parent_)
        return;
    EndSubtree();
    // Looked up after `EndSubtree`, since its hooks may have moved the siblings.
    const auto place = parent_->children_.begin() + SiblingIndex();
    Runtime::Current().FreeAtEndOfFrame(std::move(*place));
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->Changed();
}

void Node::DestroyChildren() {
    for (Node* child : Children())
        child->Destroy();
}

void Node::EndSubtree() {
    EndLife();
    OnDestroy();
    for (Node* child : Children())
        child->EndSubtree();
}

std::string Node::Path() const {
    const std::string above = parent_ ? parent_->Path() : "";
    // With an empty side there is no slash, so "hud", "" and "shop" give "hud/shop".
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

Node* Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* child = FindChild(Children(), path.substr(0, slash));
    // Only the first match is followed: if the rest of the path is not below it, later siblings of
    // the same name are not tried.
    return child && slash != path.npos ? child->Find(path.substr(slash + 1)) : child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // The index counts the siblings without this node: moving A to 2 in A, B, C, D gives B, C, A,
    // D.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
    parent_->Changed();
}

void Node::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    SyncEnabled();
    Changed();
    if (parent_)
        parent_->Changed();
}

bool Node::ActiveInHierarchy() const {
    // A tree whose top is not marked as root counts as hidden, however its own switches stand.
    return active_ && (parent_ ? parent_->ActiveInHierarchy() : isRoot_);
}

bool Node::TakesInput() const {
    return active_ && !inputBlocked_ && (parent_ ? parent_->TakesInput() : isRoot_);
}

void Node::SyncEnabled() {
    // Nothing changed here, so nothing below needs a visit.
    if (enabled_ == ActiveInHierarchy())
        return;
    enabled_ ? Disable() : Enable();
    for (Node* child : Children())
        child->SyncEnabled();
    Changed();
}

void Node::Enable() {
    // Marked before the call, so that hiding and showing the node inside `Awake` does not run it
    // again.
    if (!std::exchange(awoken_, true))
        Awake();
    // Awake may have hidden the node, or hidden and shown it.
    if (enabled_ || !ActiveInHierarchy())
        return;
    // Set before `OnEnable`, so that a hook which hides the node gets a proper `Disable`.
    enabled_ = true;
    OnEnable();
    // If `OnEnable` hid the node, `Disable` has already reported false, and a late true would
    // contradict it.
    if (enabled_)
        ShownChanged(true);
}

void Node::Disable() {
    enabled_ = false;
    StopAllCoroutines();
    OnDisable();
    ShownChanged(false);
}

void Node::CollectEnabled(std::vector<Node*>& nodes) {
    if (!enabled_)
        return;
    nodes.push_back(this);
    for (const auto& child : children_)
        child->CollectEnabled(nodes);
}

RoutineHandle Node::StartCoroutine(Routine routine) {
    if (!ActiveInHierarchy())
        return {};
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle; });
    return Runtime::Current().routines.Start(std::move(routine),
                                             [this](RoutineHandle handle) { routines_.push_back(handle); });
}

void Node::StopAllCoroutines() {
    // The list is emptied first, so whatever stopping a routine sets off cannot disturb this loop.
    for (RoutineHandle& handle : std::exchange(routines_, {}))
        handle.Stop();
}

RoutineHandle Node::Invoke(std::function<void()> action, float seconds) {
    // Not entered in `routines_`, so hiding the node does not stop it.
    return Runtime::Current().routines.Start(After(*this, seconds, std::move(action)));
}

} // namespace corvane
