// The kinds of node that a view can draw. They hold state only; how they look is up to the scene.
#pragma once

#include "Engine/Node.h"
#include "Engine/Sprite.h"

namespace corvane {

/// A widget that may be given a colour. Without one, it has the colour that the scene chose.
class Graphic : public Node {
public:
    const std::optional<Color>& GetColor() const { return color_; }
    void SetColor(std::optional<Color> color) { Change(color_, color); }

private:
    std::optional<Color> color_;
};

class Text : public Graphic {
public:
    explicit Text(std::string value = {}) : value_(std::move(value)) {}

    const std::string& Value() const { return value_; }
    void Set(std::string value) { Change(value_, std::move(value)); }

private:
    std::string value_;
};

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}

    const Sprite& Value() const { return sprite_; }
    void Set(Sprite sprite) { Change(sprite_, std::move(sprite)); }

private:
    Sprite sprite_;
};

/// A number that the scene draws, or places or picks a shape by, in a way of its own: a count of stars, a
/// figure's place in the painting order, a row of a table. `Bar` and `Dial` are numbers of a known meaning.
class Number : public Graphic {
public:
    explicit Number(float value = 0) : value_(value) {}

    float Value() const { return value_; }
    void Set(float value) { Change(value_, value); }

private:
    float value_;
};

/// A fill from 0 to 1.
class Bar : public Number {
public:
    using Number::Number;
};

/// A turn in degrees, clockwise.
class Dial : public Number {
public:
    using Number::Number;
};

/// A widget that the player works.
class Control : public Node {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { Change(interactable_, interactable); }
    /// Shown, interactable and not under a node that blocks input.
    bool CanBeUsed() const { return interactable_ && TakesInput(); }

private:
    bool interactable_ = true;
};

class Button : public Control {
public:
    /// The player's press. It does nothing on a button that cannot be used.
    void Press();

    /// Drawn as the chosen tab or option, or as a switch that is on.
    bool Selected() const { return selected_; }
    void SetSelected(bool selected) { Change(selected_, selected); }

    Event<> Clicked;
    /// Raised before any button's own event, for the click sound.
    static inline Event<> AnyPressed;

private:
    bool selected_ = false;
};

/// Runs from 0 to 1.
class Slider : public Control {
public:
    float Value() const { return value_; }
    /// Raises `ValueChanged` only if the value differs.
    void Set(float value);
    /// The player's move.
    void Slide(float value);

    Event<float> ValueChanged;

private:
    float value_ = 0;
};

class InputField : public Control {
public:
    const std::string& Value() const { return value_; }
    /// Raises `ValueChanged` only if the text differs.
    void Set(std::string value);
    /// The player's edit.
    void Type(std::string value);

    /// Whether the field has the keyboard. Losing it raises `EndEdit`.
    bool Focused() const { return focused_; }
    void SetFocused(bool focused);

    Event<std::string> ValueChanged;
    Event<std::string> EndEdit;

protected:
    void OnDisable() override { SetFocused(false); }

private:
    std::string value_;
    bool focused_ = false;
};

} // namespace corvane
