// Lets a laptop, watch, television or VR headset run the company's own system, once there is one.
#pragma once

#include "UI/Widgets/ToggleParameter.h"

namespace corvane::logic {
class Profile;
}

namespace corvane::ui {

/// It works a check box that its page has placed, and knows the prototype only through callbacks.
class OwnOSCheckbox : public Tracked {
public:
    explicit OwnOSCheckbox(ToggleParameter& box);

    /// `selected` reads the prototype's choice and `apply` writes it. A second call replaces the callbacks.
    void Bind(std::function<bool()> selected, std::function<void(bool)> apply,
              std::function<const logic::Profile*()> profile,
              std::function<bool()> additionalAvailability = {});
    /// Shows the prototype's choice, and takes it back if the system is not available.
    void Refresh();

    ToggleParameter& checkbox;

private:
    void OnChanged(int value);
    bool HasCompany() const { return profile_ && profile_(); }
    bool IsAvailable() const;

    std::function<bool()> selected_;
    std::function<void(bool)> apply_;
    std::function<const logic::Profile*()> profile_;
    std::function<bool()> additionalAvailability_;
    bool refreshing_ = false;
};

} // namespace corvane::ui
