// The tab bar, which shows one of a screen's pages. Each time it is shown it starts on the first.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class Submenu : public Node {
public:
    static constexpr int Previous = -1;
    static constexpr int Next = -2;

    /// Adds a tab named like its page and returns its button, whose own handlers run after the page changed.
    /// A page that is a `Warning` fades; any other is switched at once.
    Button& AddTab(Node& page);
    Button& TabButton(int index) { return *buttons_.at(std::size_t(index)).button; }
    int Count() const { return int(buttons_.size()); }

    int Current() const { return value_; }
    /// Takes an index, `Previous` or `Next`. A tab that does not exist is ignored.
    void SetCurrent(int index);

    /// After a tap on a tab has shown another page. A tap on the chosen tab changes nothing.
    Event<> Switched;

protected:
    void OnEnable() override;

private:
    struct SubmenuButton {
        Button* button;
        Node* page;

        void Setup(bool selected) const;
    };

    std::vector<SubmenuButton> buttons_;
    int value_ = 0;
};

} // namespace corvane::ui
