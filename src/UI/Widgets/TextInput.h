// The name field. It drops characters that a name cannot hold, and is emptied each time it is shown.
#pragma once

#include "Architecture/IInput.h"
#include "Engine/Widgets.h"

namespace corvane::ui {

class TextInput : public Node, public IInput<std::string> {
public:
    TextInput();

    std::string Current() const override { return inputField.Value(); }

    static std::string FilterInput(std::string_view input);
    static bool IsAllowedCharacter(char32_t character);
    static bool IsAllowedPunctuation(char32_t character);

    InputField& inputField = Add<InputField>("field");
    /// Ends the edit. It shows while there is text and the field has the keyboard.
    Button& checkButton = Add<Button>("confirm");

protected:
    void OnEnable() override;

private:
    void ShowCheckButton(bool shown, float duration);
};

} // namespace corvane::ui
