#include "UI/CorvaneUI.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

void CorvaneUI::Init() {
    for (IStage* stage : stages_)
        stage->Init();
}

void CorvaneUI::Run() {
    for (IStage* stage : stages_)
        stage->Run();
}

std::string CorvaneUI::FormatShortNumber(float number) {
    if (number >= 1'000'000)
        return NumberText(number / 1'000'000, 0, 2) + "M";
    if (number >= 1'000)
        return NumberText(number / 1'000, 0, 2) + "K";
    return NumberText(number, 0, 0);
}

} // namespace corvane::ui
