#include "UI/Stages/Improvements/ImprovementPage.h"

#include "UI/Stages/Workshop/Pages/ParameterInfo.h"

#include <algorithm>

namespace corvane::ui {

void AffordableCount::Show(int count) {
    Set(std::to_string(count));
    SetActive(count > 0);
}

void ImprovementPage::AddSection(std::string_view name, std::string_view caption) {
    Node& section = Add(std::string(name));
    section.Add<Text>("caption", std::string(caption));
    lastSection_ = &section.Add("rows");
}

ImprovementRow& ImprovementPage::AddRow(const ParameterInfo& info, std::span<const std::string> values) {
    return *rows_.emplace_back(&lastSection_->Add<ImprovementRow>(std::string(info.name), info, values));
}

int ImprovementPage::AffordableRows() const {
    return int(std::ranges::count_if(rows_, &ImprovementRow::CanBeBought));
}

} // namespace corvane::ui
