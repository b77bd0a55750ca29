// The stacked notices of money and followers gained or lost.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane::ui {

/// One notice. It slides up to its slot, stays for four seconds of running game time and fades.
class StateBubblesProperties : public Node {
public:
    explicit StateBubblesProperties(int slot);

    void AdditionValue(std::int64_t value);
    void ReductionValue(std::int64_t value);
    void SetIndex(int slot) { index_ = slot; }
    /// `paused` is the stack's flag, which outlives the bubble.
    Routine Live(const bool* paused);

    /// The bubble has left the stack, and gives the slot that it had.
    Event<int> DeleteStaticBubbleEvent;

    Text& textTitle = Add<Text>("title");
    Text& textAddition = AddHidden<Text>("gain");
    Text& textReduction = AddHidden<Text>("loss");
    /// Shown when the bubble counts followers rather than money.
    Node& followers = AddHidden("followers");

private:
    void MoveToSlot();

    int index_;
};

/// Its children are the live bubbles, in the order of their slots.
class StateBubbles : public Node {
public:
    /// A bubble for which there is no slot is dropped.
    static constexpr int SlotCount = 9;

    void AddMoney(bool isAdding, std::int64_t amount, const std::string& title);
    void AddFollowers(bool isAdding, int amount);
    void Pause(bool paused) { paused_ = paused; }

private:
    StateBubblesProperties* AddBubble(bool isAdding, std::int64_t amount);
    void DeleteStaticBubble();

    bool paused_ = true;
};

} // namespace corvane::ui
