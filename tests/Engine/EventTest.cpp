/*
 * Tests which handlers an event calls when the list changes during a raise, and that a Tracked
 * owner takes its subscriptions with it.
 */
#include "Engine/Event.h"

#include <gtest/gtest.h>

namespace corvane {

TEST(Event, HandlersMayBeAddedAndCancelledDuringARaise) {
    Event<int> event;
    std::string trace;
    Subscription last;
    event += [&](int depth) {
        trace += "a";
        if (depth > 0)
            return;
        last.Cancel();
        event += [&](int) { trace += "n"; };
        event(1);
    };
    event += [&](int) { trace += "b"; };
    last = event.Add([&](int) { trace += "x"; });

    event(0);
    // The outer raise calls a, which cancels x, adds n and raises again: a, b, n. The outer one
    // then ends with b, leaving out n because it was added midway.
    EXPECT_EQ(trace, "aabnb");
}

TEST(Event, ASubscriptionEndsWithItsOwner) {
    struct Counter : Tracked {
        explicit Counter(int& total) : calls(total) {}
        int& calls;
        void Count() { ++calls; }
    };
    Event<int> event;
    int calls = 0;
    {
        Counter counter(calls);
        event.Add(counter, &Counter::Count);
        event.Add(counter, &Counter::Count);
        event(7);
    }
    event(7);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(event.HasListeners());
}

} // namespace corvane
