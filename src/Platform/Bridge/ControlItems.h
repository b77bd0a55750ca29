// The bridges of the widgets that the player works: buttons, sliders and text fields.
#pragma once

#include "Engine/Widgets.h"
#include "Platform/Bridge/NodeItem.h"

namespace corvane::platform {

// Base of the items below and not creatable from QML. It has no Accepts of its own, so a derived
// item must supply one that admits only controls, or the cast in Sync is invalid.
class ControlItem : public corvane::platform::NodeItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactable MEMBER interactable_ NOTIFY interactableChanged)

signals:
    void interactableChanged();

protected:
    void Sync(Node& node) override;

private:
    // Starts as true, so a control that has no node counts as usable.
    bool interactable_ = true;
};

class ButtonItem : public corvane::platform::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundButton)
    Q_PROPERTY(bool selected MEMBER selected_ NOTIFY selectedChanged)

public:
    Q_INVOKABLE void press();

signals:
    void selectedChanged();

protected:
    void Sync(Node& node) override;
    // Checked before a node is bound, which is what makes the static casts in Sync and NodeAs
    // valid. A node of another kind leaves the item unbound.
    bool Accepts(const Node& node) const override { return dynamic_cast<const Button*>(&node); }

private:
    bool selected_ = false;
};

// Writing the value property from QML changes only this item; a move reaches the game through
// slide, and the next Sync copies the slider's value back.
class SliderItem : public corvane::platform::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundSlider)
    Q_PROPERTY(qreal value MEMBER value_ NOTIFY valueChanged)

public:
    Q_INVOKABLE void slide(qreal value);

signals:
    void valueChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const Slider*>(&node); }

private:
    qreal value_ = 0;
};

class FieldItem : public corvane::platform::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundField)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(bool focused MEMBER focused_ NOTIFY focusedChanged)

public:
    /// Afterwards `text` holds what the game kept of the edit.
    Q_INVOKABLE void edit(const QString& text);
    // Focus travels both ways: this tells the field, and Sync brings back what the field itself
    // decides.
    Q_INVOKABLE void setFocused(bool focused);

signals:
    void textChanged();
    void focusedChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const InputField*>(&node); }

private:
    QString text_;
    bool focused_ = false;
};

} // namespace corvane::platform
