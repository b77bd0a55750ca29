/*
 * Keeps the slot list that all events share and instantiates the common `Event` types once.
 * Handlers end by a flag on their slot, which a raise tests before each call.
 */
#include "Engine/Event.h"

#include <algorithm>

namespace corvane {

namespace detail {

bool EventBase::HasListeners() const {
    return slots_ && std::ranges::any_of(*slots_, &Slot::Live);
}

void EventBase::Clear() {
    // Marking the slots matters as well as dropping the list: a raise in progress still holds it.
    if (const auto slots = std::move(slots_))
        for (const auto& slot : *slots)
            slot->cancelled = true;
}

void EventBase::Append(std::shared_ptr<Slot> slot) {
    auto slots = std::make_shared<Slots>();
    // Dead slots are left behind here, while the list is being copied anyway.
    if (slots_)
        std::ranges::copy_if(*slots_, std::back_inserter(*slots), &Slot::Live);
    slots->push_back(std::move(slot));
    slots_ = std::move(slots);
}

} // namespace detail

void Subscription::Cancel() {
    if (const auto slot = slot_.lock())
        slot->cancelled = true;
}

template class Event<>;
template class Event<bool>;
template class Event<int>;
template class Event<float>;

} // namespace corvane
