/*
 * Guards the player's actions with `CanBeUsed`; those that alter a value then share the setters
 * that code calls, which announce only real changes.
 */
#include "Engine/Widgets.h"

#include "Engine/Numbers.h"

namespace corvane {

void Button::Press() {
    if (!CanBeUsed())
        return;
    AnyPressed();
    Clicked();
}

void Slider::Set(float value) {
    value = Clamp01(value);
    if (value == value_)
        return;
    Change(value_, value);
    ValueChanged(value);
}

void Slider::Slide(float value) {
    if (CanBeUsed())
        Set(value);
}

void InputField::Set(std::string value) {
    if (value == value_)
        return;
    Change(value_, value);
    ValueChanged(value);
}

void InputField::Type(std::string value) {
    if (CanBeUsed())
        Set(std::move(value));
}

void InputField::SetFocused(bool focused) {
    if (focused == focused_)
        return;
    // Changed before the event, so that a listener which takes the focus away again returns early
    // above and raises no second `EndEdit`.
    Change(focused_, focused);
    if (!focused)
        EndEdit(value_);
}

} // namespace corvane
