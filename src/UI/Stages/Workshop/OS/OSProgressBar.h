// How good the chosen operating system is, and a rough count of users on each of the options.
#pragma once

#include "UI/Widgets/SwitchParameters.h"
#include "UI/Widgets/ValueBar.h"

namespace corvane::ui {

class OSProgressBar : public ValueBar {
public:
    /// The technology points of a full bar.
    static constexpr float MaxOSValue = 36;
    static constexpr float RandomRange = 3;

    /// Adds a text "users" to each option of `osSwitch`.
    explicit OSProgressBar(SwitchParameters& osSwitch);

    /// Millions of users, to one decimal: near the technology points of that option.
    static float GenerateRandomForIndex(int index, float range = RandomRange);
    static std::string GetUsersWordByLanguage(int language);
    /// "12.5М users", in the selected language, with the device's decimal separator.
    static std::string UsersText(float millions);
    void UpdateAllUsersTexts();
    void CheckProgressBar();

protected:
    void OnEnable() override;

private:
    SwitchParameters& osSwitch_;
    std::vector<Text*> usersTexts_;
    std::vector<float> cachedDisplayedValues_;
};

} // namespace corvane::ui
