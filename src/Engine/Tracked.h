// Objects whose end can be noticed, so that subscriptions, routines and references never outlive them.
#pragma once

#include <memory>

namespace corvane {

/// Expires when the object that it came from ends.
using Life = std::weak_ptr<const void>;

/// Derive from this to have subscriptions and routines end with the object. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : Tracked() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning itself is harmless.
    Tracked& operator=(const Tracked&) { return *this; }

    Life GetLife() const { return token_; }

protected:
    ~Tracked() = default;
    void EndLife() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A weak pointer to a tracked object: it tests as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), life_(object ? object->GetLife() : Life()) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    Life life_;
};

} // namespace corvane
