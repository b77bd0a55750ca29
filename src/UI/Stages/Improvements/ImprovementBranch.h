// All that can be researched for one device family: a tab bar and its pages.
#pragma once

#include "UI/Stages/Improvements/ImprovementPage.h"
#include "UI/Widgets/Submenu.h"

namespace corvane::ui {

class ImprovementBranch : public Stage {
public:
    int AffordableRows() const;
    /// The mean progress of the rows, from 0 to 1.
    float Progress() const;

    /// Adds a page and its tab, both named `name`.
    template <class Page = ImprovementPage, class... Args>
    Page& AddPage(std::string_view name, std::string_view caption, std::string_view icon, Args&&... args) {
        Page& page = pages_.Add<Page>(std::string(name), std::forward<Args>(args)...);
        AddTab(page, caption, icon);
        return page;
    }

    Submenu& submenu = Add<Submenu>("tabs");
    /// In the order of the tabs.
    std::vector<ImprovementPage*> categories;

private:
    void AddTab(ImprovementPage& page, std::string_view caption, std::string_view icon);

    Node& pages_ = Add("pages");
};

} // namespace corvane::ui
