/*
 * Pairs each tab button with a page and keeps one pair selected. Switched is raised for a press on
 * another tab, not for SetCurrent or for showing the menu.
 */
#include "UI/Widgets/Submenu.h"

#include "UI/Widgets/Warning.h"

namespace corvane::ui {

Button& Submenu::AddTab(Node& page) {
    const int index = Count();
    Button& button = Add<Button>(page.Name());
    button.Clicked += [this, index] {
        if (index == value_)
            return;
        SetCurrent(index);
        Switched();
    };
    buttons_.push_back({&button, &page});
    button.SetSelected(index == value_);
    page.SetActive(index == value_);
    return button;
}

void Submenu::SetCurrent(int index) {
    // Previous on the first tab and Next on the last fall out of range and are ignored, so the
    // tabs do not wrap.
    index = index == Previous ? value_ - 1 : index == Next ? value_ + 1 : index;
    if (index == value_ || index < 0 || index >= Count())
        return;
    buttons_[std::size_t(value_)].Setup(false);
    value_ = index;
    buttons_[std::size_t(value_)].Setup(true);
}

void Submenu::OnEnable() {
    value_ = 0;
    for (const SubmenuButton& tab : buttons_)
        tab.Setup(&tab == &buttons_.front());
}

// A Warning page switches through its own Activity rather than SetActive.
void Submenu::SubmenuButton::Setup(bool selected) const {
    button->SetSelected(selected);
    if (auto* fading = dynamic_cast<Warning*>(page))
        fading->Activity(selected);
    else
        page->SetActive(selected);
}

} // namespace corvane::ui
