/*
 * Copies the state of buttons, sliders and text fields into properties for the scene, and passes
 * the player's input back to them. Each Sync sets its own property before calling its base, so the
 * value is current by the time NodeItem::Sync may make the item visible. Input without a bound
 * node is ignored.
 */
#include "Platform/Bridge/ControlItems.h"

namespace corvane::platform {

void ControlItem::Sync(Node& node) {
    Assign(interactable_, static_cast<Control&>(node).Interactable(), &ControlItem::interactableChanged);
    NodeItem::Sync(node);
}

void ButtonItem::press() {
    if (Button* button = NodeAs<Button>())
        button->Press();
}

void ButtonItem::Sync(Node& node) {
    Assign(selected_, static_cast<Button&>(node).Selected(), &ButtonItem::selectedChanged);
    ControlItem::Sync(node);
}

void SliderItem::slide(qreal value) {
    if (Slider* slider = NodeAs<Slider>())
        slider->Slide(float(value));
}

void SliderItem::Sync(Node& node) {
    Assign(value_, static_cast<Slider&>(node).Value(), &SliderItem::valueChanged);
    ControlItem::Sync(node);
}

void FieldItem::edit(const QString& text) {
    if (InputField* field = NodeAs<InputField>()) {
        field->Type(text.toStdString());
        // Syncs at once instead of with the next frame. If the text was 12 and the field turns 12a
        // back into 12, Assign sees no change and sends no signal, so the scene has to read the
        // text after the call.
        Sync(*field);
    }
}

void FieldItem::setFocused(bool focused) {
    if (InputField* field = NodeAs<InputField>()) {
        field->SetFocused(focused);
        Sync(*field);
    }
}

void FieldItem::Sync(Node& node) {
    const auto& field = static_cast<InputField&>(node);
    Assign(text_, QString::fromStdString(field.Value()), &FieldItem::textChanged);
    Assign(focused_, field.Focused(), &FieldItem::focusedChanged);
    ControlItem::Sync(node);
}

} // namespace corvane::platform
