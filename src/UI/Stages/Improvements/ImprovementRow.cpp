#include "UI/Stages/Improvements/ImprovementRow.h"

#include "Engine/Numbers.h"
#include "UI/Stages/Workshop/Pages/ParameterInfo.h"

namespace corvane::ui {

ImprovementRow::ImprovementRow(const ParameterInfo& info, std::span<const std::string> values)
    : values_(values) {
    lockObject.SetInteractable(false);
    caption_.Set(std::string(info.caption));
    icon_.Set(info.swatch ? "" : std::string(info.icon));
    icon_.SetColor(info.swatch);
    levels_.SetActive(!values.empty());
}

void ImprovementRow::ShowLevel(int opened, int max) {
    progress_.Set(Clamp01(float(opened) / float(max)));
    if (values_.empty())
        return;
    level_.Set(std::to_string(opened));
    value_.Set(values_[std::size_t(Clamp(opened, 0, int(values_.size()) - 1))]);
}

} // namespace corvane::ui
