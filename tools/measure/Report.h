// Prints a figure on a line with its target, and marks the line if the figure falls short.
#pragma once

#include "measure/LiveGame.h"

namespace corvane::measure {

void ReportAtMost(std::string_view what, double figure, double target, std::string_view unit,
                  std::string_view remark = {});
void ReportTime(std::string_view what, const Cost& cost, double targetMilliseconds);
void ReportFrameRate(std::string_view what, const Cost& cost);

} // namespace corvane::measure
