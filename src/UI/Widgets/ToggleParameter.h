// The two widgets that are on (1) or off (0): a plain switch, and a check box that can be locked.
#pragma once

#include "UI/Widgets/Parameter.h"

namespace corvane::ui {

/// The scene draws `button` as on or off, and a lock while `blocking` is shown.
template <class B>
class OnOffParameter : public Parameter<B> {
public:
    OnOffParameter() {
        button.Clicked += [this] { Click(); };
    }

    void SetCurrent(int value) override {
        this->value_ = value;
        button.SetSelected(value == 1);
        this->ValueChangedActionEvent(value);
    }

    void Click() { SetCurrent(this->value_ == 1 ? 0 : 1); }

    void Block(bool blocked) {
        button.SetInteractable(!blocked);
        blocking.SetActive(blocked);
    }

    Button& button = this->template Add<Button>("button");
    Node& blocking = this->AddHidden("blocking");
};

using SwitchParameter = OnOffParameter<bool>;

class ToggleParameter : public OnOffParameter<std::string> {
public:
    /// Switches it off, and locks it when `count` is 0.
    void SetMaxCurrent(int count) override {
        maxCurrent_ = count;
        SetCurrent(0);
        Block(count == 0);
    }
};

} // namespace corvane::ui
