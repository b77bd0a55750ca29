/*
 * Draws a product's figures and weekly bars, and animates the card in and out. `UpdateSnapshot`
 * and `AddDay` write the texts at once and let `FitBars` match `weekObjects_` and `heights_` to
 * the weeks; the bars then jump to those heights or are moved there by `HeightRoutine`. Both
 * vectors must stay equally long, because one week number indexes both.
 */
#include "UI/Stages/Game/Sales/ProductSales.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Functions.h"
#include "Services/Routines.h"
#include "Services/Tweens.h"

#include <algorithm>

namespace corvane::ui {

namespace {

constexpr float ScaleSeconds = 0.2f;
constexpr float LingerSeconds = 3;
/// From the start of the shrink to the card's place closing.
constexpr float GoneSeconds = 1;

} // namespace

void ProductSales::UpdateSnapshot(const std::string& name, std::int64_t revenue, int copiesSold, int percent,
                                  const std::vector<int>& weeks) {
    productName.Set(name);
    AddDay(revenue, copiesSold, percent, weeks, 0);
}

void ProductSales::AddDay(std::int64_t revenue, int copiesSold, int percent, const std::vector<int>& weeks,
                          float seconds) {
    ShowFigures(revenue, copiesSold, percent);
    FitBars(weeks);
    // Zero takes the direct path, so `HeightRoutine` never divides by it.
    if (seconds > 0)
        Routines::StartRoutine(HeightRoutine(seconds));
    else
        for (std::size_t week = 0; week < heights_.size(); ++week)
            weekObjects_[week]->Set(heights_[week]);
}

void ProductSales::AddWeek() {
    weekObjects_.push_back(&container.Add<Bar>(std::to_string(weekObjects_.size())));
    heights_.push_back(0);
}

void ProductSales::Delete() {
    if (ActiveInHierarchy())
        Routines::StartRoutine(DeleteRoutine());
    else
        Destroy();
}

void ProductSales::OnEnable() {
    SetScale(0);
    DoScale(*this, 1, ScaleSeconds);
}

void ProductSales::ShowFigures(std::int64_t revenue, int copiesSold, int percent) {
    income.Set("+" + Functions::CutIntValue(revenue));
    sold.Set(Functions::CutIntValue(copiesSold) + "(" + std::to_string(percent) + "%)");
}

void ProductSales::FitBars(const std::vector<int>& weeks) {
    while (weekObjects_.size() < weeks.size())
        AddWeek();
    for (; weekObjects_.size() > weeks.size(); weekObjects_.pop_back())
        weekObjects_.back()->Destroy();
    // Weeks of 350 and 70 give heights of 1 and 0.2, while a lone week of 70 is measured against
    // 175 and gives 0.4. An empty list must not reach `max`, which needs an element.
    const int scale = weeks.empty() ? MinChartCopies : std::max(std::ranges::max(weeks), MinChartCopies);
    heights_.clear();
    for (const int copies : weeks)
        heights_.push_back(float(copies) / float(scale));
}

Routine ProductSales::HeightRoutine(float seconds) {
    // The bars take turns: four weeks at one second each need four seconds, and the next day's
    // routine may start before that.
    for (std::size_t week = 0; week < weekObjects_.size(); ++week) {
        const float from = weekObjects_[week]->Value();
        for (float elapsed = 0; elapsed < seconds;) {
            co_await NextFrame{};
            // A snapshot may have taken bars away meanwhile.
            if (week >= weekObjects_.size())
                co_return;
            elapsed += Time::DeltaTime();
            // Always towards the latest figures, so that a slower routine of an earlier day leaves none
            // behind.
            weekObjects_[week]->Set(Lerp(from, heights_[week], elapsed / seconds));
        }
        // No frame passes between the last size check and this line, so the bar is still there.
        weekObjects_[week]->Set(heights_[week]);
    }
}

Routine ProductSales::DeleteRoutine() {
    // Three seconds of waiting and one from the start of the shrink make four in all.
    co_await Seconds{LingerSeconds};
    DoScale(*this, 0, ScaleSeconds);
    co_await Seconds{GoneSeconds};
    Destroy();
}

} // namespace corvane::ui
