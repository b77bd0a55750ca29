/*
 * Passes each edit through a character filter and writes the result back into the field. The same
 * handler scales the confirm button in or out, and tapping that button takes the focus away from
 * the field.
 */
#include "UI/Widgets/TextInput.h"

#include "Engine/Strings.h"
#include "Services/Tweens.h"

namespace corvane::ui {

namespace {

constexpr float GrowSeconds = 0.2f;

} // namespace

TextInput::TextInput() {
    inputField.ValueChanged += [this](const std::string& value) {
        ShowCheckButton(!value.empty() && inputField.Focused(), GrowSeconds);
        inputField.Set(FilterInput(value));
    };
    inputField.EndEdit += [this](const std::string&) { ShowCheckButton(false, GrowSeconds); };
    checkButton.Clicked += [this] { inputField.SetFocused(false); };
}

void TextInput::OnEnable() {
    ShowCheckButton(false, 0);
    inputField.Set("");
}

void TextInput::ShowCheckButton(bool shown, float duration) {
    // The button's interactable state doubles as the record of whether it is shown, so a repeated
    // request does not start another scaling.
    if (checkButton.Interactable() == shown)
        return;
    checkButton.SetInteractable(shown);
    DoScale(checkButton, shown ? 1 : 0, duration);
}

std::string TextInput::FilterInput(std::string_view input) {
    // Filtering whole code points keeps or drops a multi-byte letter as a unit.
    std::u32string characters = Decode(input);
    std::erase_if(characters, std::not_fn(IsAllowedCharacter));
    return Encode(characters);
}

bool TextInput::IsAllowedCharacter(char32_t character) {
    return IsLetterOrDigit(character) || IsWhiteSpace(character) || IsAllowedPunctuation(character);
}

bool TextInput::IsAllowedPunctuation(char32_t character) {
    constexpr std::u32string_view Allowed = U"-'.,!?:;()[]{}/\\\" ";
    return Allowed.find(character) != Allowed.npos;
}

} // namespace corvane::ui
