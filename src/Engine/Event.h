// A list of handlers that are called at once, in the order in which they subscribed.
#pragma once

#include "Engine/Tracked.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace corvane {

namespace detail {

struct Slot {
    std::optional<Life> owner;
    bool cancelled = false;

    bool Live() const { return !cancelled && !(owner && owner->expired()); }
};

/// What all events share, whatever their arguments. The list is replaced rather than changed, so a raise
/// in progress keeps the one that it started with.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    bool HasListeners() const;
    void Clear();

protected:
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Append(std::shared_ptr<Slot> slot);

    std::shared_ptr<const Slots> slots_;
};

} // namespace detail

/// Names one handler of an event. Dropping it leaves the handler subscribed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}

    void Cancel();

private:
    std::weak_ptr<detail::Slot> slot_;
};

/// Re-entrant. A handler added during a raise waits for the next one; one cancelled during it is skipped.
template <class... Args>
class Event : public detail::EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// For handlers that live at least as long as the event.
    Subscription Add(Handler handler) { return Subscribe(std::nullopt, std::move(handler)); }
    void operator+=(Handler handler) { Add(std::move(handler)); }

    /// The handler is dropped when `owner` ends.
    Subscription Add(const Tracked& owner, Handler handler) {
        return Subscribe(owner.GetLife(), std::move(handler));
    }

    /// Calls a method, which may leave out all the arguments. Tied to the object's life if it is tracked.
    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Add(Object& object, Method method) {
        Handler handler = [&object, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Object&, Args...>)
                (object.*method)(args...);
            else
                (object.*method)();
        };
        if constexpr (std::is_base_of_v<Tracked, Object>)
            return Subscribe(object.GetLife(), std::move(handler));
        else
            return Add(std::move(handler));
    }

    void operator()(Args... args) const {
        if (const auto current = slots_)
            for (const auto& slot : *current)
                if (slot->Live())
                    static_cast<const TypedSlot&>(*slot).handler(args...);
    }

private:
    struct TypedSlot : detail::Slot {
        Handler handler;
    };

    Subscription Subscribe(std::optional<Life> owner, Handler handler) {
        auto slot = std::make_shared<TypedSlot>(TypedSlot{{std::move(owner)}, std::move(handler)});
        Append(slot);
        return Subscription(slot);
    }
};

/// An event of a record that is copied: the listeners stay with the object that they subscribed to.
template <class... Args>
class UncopiedEvent : public Event<Args...> {
public:
    UncopiedEvent() = default;
    UncopiedEvent(const UncopiedEvent&) : Event<Args...>() {}
    UncopiedEvent& operator=(const UncopiedEvent&) { return *this; }
};

extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;
extern template class Event<float>;

} // namespace corvane
