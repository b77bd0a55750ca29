/*
 * Stacks short-lived notices and closes the gaps they leave. `AddMoney` and `AddFollowers` go
 * through `AddBubble`, which gives a bubble the next slot and starts its `Live` routine. That one
 * ages, moves and fades the bubble, then fires the event on which `DeleteStaticBubble` renumbers
 * the others. Each bubble reads the stack's `paused_` through a pointer, so `Pause` reaches those
 * already shown.
 */
#include "UI/Stages/Game/StateBubbles.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Functions.h"
#include "Services/Routines.h"

#include <cmath>

namespace corvane::ui {

namespace {

// Heights count upwards from the top slot.
constexpr float SlotHeight = 40;
constexpr float EntryDepth = 360;
constexpr float SlideRate = 5;
constexpr float LifeSeconds = 4;
constexpr float FadeSeconds = 0.3f;

float HeightOf(int slot) {
    return -SlotHeight * float(slot);
}

} // namespace

StateBubblesProperties::StateBubblesProperties(int slot) : index_(slot) {
    // Slot 2 lies at -80, so its bubble enters at -440.
    SetPosition({0, HeightOf(slot) - EntryDepth});
}

void StateBubblesProperties::AdditionValue(std::int64_t value) {
    textAddition.Set("+" + Functions::CutIntValue(value));
    textAddition.SetActive(true);
}

void StateBubblesProperties::ReductionValue(std::int64_t value) {
    textReduction.Set("-" + Functions::CutIntValue(value));
    textReduction.SetActive(true);
}

Routine StateBubblesProperties::Live(const bool* paused) {
    for (float age = 0; age < LifeSeconds + FadeSeconds;) {
        co_await NextFrame{};
        // A pause holds the age only until the fade begins. The slide goes on either way.
        if (!*paused || age >= LifeSeconds)
            age += Time::DeltaTime();
        MoveToSlot();
        SetOpacity(Opacity() * (1 - Clamp01((age - LifeSeconds) / FadeSeconds)));
    }
    // Before the event, because its handler numbers the bubbles by their place among the children.
    Destroy();
    DeleteStaticBubbleEvent(index_);
}

void StateBubblesProperties::MoveToSlot() {
    const float target = HeightOf(index_);
    // A frame of 0.02 seconds covers a tenth of the way left, so the slide slows as it nears its
    // slot; the last 0.01 is jumped.
    const float y = Lerp(Position().y, target, SlideRate * Time::DeltaTime());
    SetPosition({0, std::abs(target - y) > 0.01f ? y : target});
}

void StateBubbles::AddMoney(bool isAdding, std::int64_t amount, const std::string& title) {
    // The sign shown comes from `isAdding`, so the amount is made positive. Saturation covers the
    // lowest value, which has no positive counterpart.
    if (StateBubblesProperties* bubble = AddBubble(isAdding, std::max(amount, SaturatingSubtract(0, amount))))
        bubble->textTitle.Set(title);
}

void StateBubbles::AddFollowers(bool isAdding, int amount) {
    if (StateBubblesProperties* bubble = AddBubble(isAdding, amount))
        bubble->followers.SetActive(true);
}

StateBubblesProperties* StateBubbles::AddBubble(bool isAdding, std::int64_t amount) {
    if (ChildCount() >= SlotCount)
        return nullptr;
    // Counted before the child is added: with three bubbles in slots 0 to 2, the new one gets 3.
    auto& bubble = Add<StateBubblesProperties>("bubble", ChildCount());
    isAdding ? bubble.AdditionValue(amount) : bubble.ReductionValue(amount);
    bubble.DeleteStaticBubbleEvent.Add(*this, &StateBubbles::DeleteStaticBubble);
    Routines::StartRoutine(bubble.Live(&paused_));
    return &bubble;
}

void StateBubbles::DeleteStaticBubble() {
    // The cast needs every child to be a bubble. When slot 1 of four empties, 2 and 3 become 1 and
    // 2.
    for (Node* bubble : Children())
        static_cast<StateBubblesProperties*>(bubble)->SetIndex(bubble->SiblingIndex());
}

} // namespace corvane::ui
