/*
 * Builds a group of options and keeps one of them selected. A tap runs `Click`, which goes through
 * the virtual `SetCurrent`, so a derived group can clamp the index before the base marks the
 * option and raises the change event.
 */
#include "UI/Widgets/SwitchParameters.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

void Option::Block(bool blocked) {
    SetInteractable(!blocked);
    blocking.SetActive(blocked);
}

SwitchParameters::SwitchParameters(const std::vector<std::string>& captions) {
    for (const std::string& caption : captions) {
        const int index = Count();
        Option& option = Add<Option>(std::to_string(index));
        option.caption.Localize(caption);
        option.SetSelected(index == 0);
        option.Clicked += [this, index] { Click(index); };
        parts_.push_back(&option);
    }
    maxCurrent_ = Count() - 1;
}

void SwitchParameters::SetCurrent(int index) {
    value_ = index;
    for (int i = 0; i < Count(); ++i)
        Part(i).SetSelected(i == index);
    ValueChangedActionEvent(index);
}

void SwitchParameters::SetMaxCurrent(int count) {
    maxCurrent_ = count;
    SetCurrent(0);
}

OpenedChoice::OpenedChoice(const std::vector<std::string>& captions) : SwitchParameters(captions) {
    OpenedChoice::SetMaxCurrent(1);
}

void OpenedChoice::SetCurrent(int index) {
    SwitchParameters::SetCurrent(Clamp(index, 0, std::max(maxCurrent_ - 1, 0)));
}

void OpenedChoice::SetMaxCurrent(int count) {
    maxCurrent_ = Clamp(count, 1, Count());
    for (int i = 0; i < Count(); ++i)
        Part(i).Block(i >= maxCurrent_);
    // Selecting again pulls an index that is now locked back into range: with `value_` 3 and two
    // open options, it becomes 1. It raises the change event even when the index stays.
    SetCurrent(value_);
}

} // namespace corvane::ui
