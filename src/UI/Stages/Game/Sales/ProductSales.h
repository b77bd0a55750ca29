// The card of one product on sale: its income, the copies sold and a bar for each week.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class ProductSales : public Node {
public:
    /// A chart is never scaled to fewer copies a week, so poor sales look poor.
    static constexpr int MinChartCopies = 175;

    /// Shows the figures, and the bars at once.
    void UpdateSnapshot(const std::string& name, std::int64_t revenue, int copiesSold, int percent,
                        const std::vector<int>& weeks);
    /// Shows the figures, and lets the bars grow to them one after the other, each over `seconds`.
    void AddDay(std::int64_t revenue, int copiesSold, int percent, const std::vector<int>& weeks,
                float seconds);
    /// Adds an empty bar.
    void AddWeek();
    /// Lingers a few seconds if it is in view, shrinks, and gives up its place a second later.
    void Delete();

    Text& productName = Add<Text>("name");
    Text& income = Add<Text>("income");
    Text& sold = Add<Text>("sold");
    /// The bars, oldest first, each from 0 to 1.
    Node& container = Add("weeks");

protected:
    void OnEnable() override;

private:
    void ShowFigures(std::int64_t revenue, int copiesSold, int percent);
    /// Gives each week a bar, and works out the heights that they should have.
    void FitBars(const std::vector<int>& weeks);
    /// Each day's runs beside the earlier days' ones, and moves each bar to the latest figures.
    Routine HeightRoutine(float seconds);
    Routine DeleteRoutine();

    std::vector<Bar*> weekObjects_;
    /// Where the bars are heading, one for each bar.
    std::vector<float> heights_;
};

} // namespace corvane::ui
