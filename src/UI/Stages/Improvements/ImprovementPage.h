// One tab's worth of improvement rows, under headings. Its children are the sections.
#pragma once

#include "UI/StageBase.h"
#include "UI/Stages/Improvements/ImprovementRow.h"

namespace corvane::ui {

/// How many rows the company can afford now. Hidden while there are none.
class AffordableCount : public Text {
public:
    void Show(int count);
};

class ImprovementPage : public StageBase {
public:
    void AddSection(std::string_view name, std::string_view caption);
    /// Adds to the last section.
    ImprovementRow& AddRow(const ParameterInfo& info, std::span<const std::string> values = {});

    const std::vector<ImprovementRow*>& Rows() const { return rows_; }
    int AffordableRows() const;
    /// To be called when the looks of the rows are up to date.
    void UpdateTab() { affordable->Show(AffordableRows()); }

    /// The count on the page's tab.
    AffordableCount* affordable = nullptr;
    Event<> OnEnableEvent;

protected:
    void OnEnable() override { OnEnableEvent(); }

private:
    Node* lastSection_ = nullptr;
    std::vector<ImprovementRow*> rows_;
};

} // namespace corvane::ui
