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

} // namespace

void ProductSales::UpdateSnapshot(const std::string& name, std::int64_t revenue, int copiesSold, int percent,
                                  const std::vector<int>& weeks) {
    productName.Set(name);
    AddDay(revenue, copiesSold, percent, weeks, 0);
}

void ProductSales::AddDay(std::int64_t revenue, int copiesSold, int percent, const std::vector<int>& weeks,
                          float seconds) {
    ShowFigures(revenue, copiesSold, percent);
    heightRoutine_.Stop();
    heightRoutine_ = Routines::StartRoutine(HeightRoutine(FitBars(weeks), seconds));
}

void ProductSales::AddWeek() {
    weekObjects_.push_back(&container.Add<Bar>(std::to_string(weekObjects_.size())));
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

std::vector<float> ProductSales::FitBars(const std::vector<int>& weeks) {
    while (weekObjects_.size() < weeks.size())
        AddWeek();
    for (; weekObjects_.size() > weeks.size(); weekObjects_.pop_back())
        weekObjects_.back()->Destroy();
    const int scale = weeks.empty() ? MinChartCopies : std::max(std::ranges::max(weeks), MinChartCopies);
    std::vector<float> heights;
    heights.reserve(weeks.size());
    for (const int copies : weeks)
        heights.push_back(float(copies) / float(scale));
    return heights;
}

Routine ProductSales::HeightRoutine(std::vector<float> heights, float seconds) {
    for (float left = seconds;; left -= Time::DeltaTime()) {
        const bool last = left <= Time::DeltaTime();
        for (std::size_t week = 0; week < heights.size(); ++week) {
            Bar& bar = *weekObjects_[week];
            bar.Set(last ? heights[week] : Lerp(bar.Value(), heights[week], Time::DeltaTime() / left));
        }
        if (last)
            co_return;
        co_await NextFrame{};
    }
}

Routine ProductSales::DeleteRoutine() {
    co_await Seconds{LingerSeconds};
    DoScale(*this, 0, ScaleSeconds);
    co_await Seconds{ScaleSeconds};
    Destroy();
}

} // namespace corvane::ui
