#include "UI/Stages/Improvements/ImprovementBranch.h"

namespace corvane::ui {

int ImprovementBranch::AffordableRows() const {
    int count = 0;
    for (const ImprovementPage* page : categories)
        count += page->AffordableRows();
    return count;
}

float ImprovementBranch::Progress() const {
    float sum = 0;
    std::size_t rows = 0;
    for (const ImprovementPage* page : categories) {
        rows += page->Rows().size();
        for (const ImprovementRow* row : page->Rows())
            sum += row->Progress();
    }
    return sum / float(rows);
}

void ImprovementBranch::AddTab(ImprovementPage& page, std::string_view caption, std::string_view icon) {
    Button& tab = submenu.AddTab(page);
    tab.Add<Text>("caption", std::string(caption));
    tab.Add<Text>("icon", std::string(icon));
    page.affordable = &tab.AddHidden<AffordableCount>("affordable");
    categories.push_back(&page);
}

} // namespace corvane::ui
