/*
 * Turns measured costs into lines of text with a figure, its target and a verdict. ReportTime goes
 * through ReportAtMost, where a figure equal to its target still meets it; ReportFrameRate calls
 * Print itself, since there the higher figure is the better one.
 */
#include "measure/Report.h"

#include <fmt/core.h>

namespace corvane::measure {

namespace {

constexpr double TargetFrameRate = 55;

void Print(std::string_view what, double figure, double target, std::string_view unit, bool met,
           std::string_view remark) {
    fmt::print("{:<46}{:>6.0f} {:<7}target {:<5}{:<7}{}\n", what, figure, unit, target, met ? "" : "SHORT",
               remark);
    // Shows each line at once, even if the output goes to a pipe.
    std::fflush(stdout);
}

} // namespace

void ReportAtMost(std::string_view what, double figure, double target, std::string_view unit,
                  std::string_view remark) {
    Print(what, figure, target, unit, figure <= target, remark);
}

void ReportTime(std::string_view what, const Cost& cost, double targetMilliseconds) {
    ReportAtMost(what, cost.milliseconds, targetMilliseconds, "ms",
                 fmt::format("processor {:.0f} ms", cost.processorMilliseconds));
}

void ReportFrameRate(std::string_view what, const Cost& cost) {
    // 150 frames in 3000 ms make 50 a second, which is below 55 and marked SHORT.
    const double rate = 1000 * cost.frames / cost.milliseconds;
    Print(what, rate, TargetFrameRate, "fps", rate >= TargetFrameRate,
          fmt::format("processor {:.1f} ms a frame", cost.processorMilliseconds / cost.frames));
}

} // namespace corvane::measure
