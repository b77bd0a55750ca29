/*
 * Keeps a check box in step with the prototype's choice of the company's own system. A change of
 * the box goes out through `apply_`, and `Refresh` then reads the choice back, so the box ends up
 * showing what the prototype holds.
 */
#include "UI/Stages/Workshop/OS/OwnOSCheckbox.h"

#include "Logic/Dynamic/Products/OwnOperatingSystem.h"

namespace corvane::ui {

OwnOSCheckbox::OwnOSCheckbox(ToggleParameter& box) : checkbox(box) {
    checkbox.ValueChangedActionEvent.Add(*this, &OwnOSCheckbox::OnChanged);
    checkbox.ShownChanged.Add(*this, [this](bool shown) {
        if (shown)
            Refresh();
    });
}

void OwnOSCheckbox::Bind(std::function<bool()> selected, std::function<void(bool)> apply,
                         std::function<const logic::Profile*()> profile,
                         std::function<bool()> additionalAvailability) {
    selected_ = std::move(selected);
    apply_ = std::move(apply);
    profile_ = std::move(profile);
    additionalAvailability_ = std::move(additionalAvailability);
    Refresh();
}

void OwnOSCheckbox::Refresh() {
    if (!HasCompany())
        return;
    const bool available = IsAvailable();
    const bool shown = available && selected_();
    // Change events that these setters raise are ignored by `OnChanged`, so filling in the box is
    // not taken for the player's choice.
    refreshing_ = true;
    checkbox.SetMax(1);
    checkbox.SetMaxCurrent(available ? 1 : 0);
    checkbox.SetCurrent(shown ? 1 : 0);
    refreshing_ = false;
    // A system that was chosen but is no longer available is shown as 0 and also withdrawn from
    // the prototype.
    if (shown != selected_())
        apply_(shown);
}

void OwnOSCheckbox::OnChanged(int value) {
    // `HasCompany` also covers the time before `Bind`, when the callbacks are still empty.
    if (refreshing_ || !HasCompany())
        return;
    apply_(value == 1 && IsAvailable());
    Refresh();
}

bool OwnOSCheckbox::IsAvailable() const {
    return logic::OwnOperatingSystem::IsAvailable(profile_()) &&
           (!additionalAvailability_ || additionalAvailability_());
}

} // namespace corvane::ui
