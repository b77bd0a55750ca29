/*
 * Steps through the pages of a tab bar and shows the buttons that suit the current one. Tabs, Next
 * and Back all end in `SetupButtons`, while `ChangeMoneyText` keeps the amount against which
 * `GateStart` later decides whether Start can be pressed.
 */
#include "UI/Stages/Workshop/Pages/CreationStage.h"

#include "Services/Functions.h"

namespace corvane::ui {

CreationStage::CreationStage() {
    buttonNextWithoutBack.Clicked += [this] { ShowPage(Submenu::Next); };
    buttonNextWithBack.Clicked += [this] { ShowPage(Submenu::Next); };
    buttonBack.Clicked += [this] { ShowPage(Submenu::Previous); };
    submenu.Switched += [this] { SetupButtons(); };
}

void CreationStage::SetupButtons() {
    const bool first = submenu.Current() == 0;
    // Of three pages, page 0 shows the first Next, page 1 shows Next and Back, and page 2 shows
    // Start, with Back only if `backOnLastPage_` is set.
    const bool last = submenu.Current() == submenu.Count() - 1;
    buttonNextWithoutBack.SetActive(first);
    buttonNextWithBack.SetActive(!first && !last);
    buttonBack.SetActive(!first && (!last || backOnLastPage_));
    buttonStartProduction.SetActive(last);
    buttonCleanPrototype.SetActive(last);
    moneyObject.SetActive(last);
}

void CreationStage::ShowPage(int page) {
    submenu.SetCurrent(page);
    SetupButtons();
}

void CreationStage::ChangeMoneyText(std::int64_t money) {
    moneyText.Set(Functions::CutIntValue(money));
    money_ = money;
}

void CreationStage::GateStart(float outlay) {
    // An outlay that takes exactly all the money is still allowed.
    AllowStart(outlay <= float(money_));
}

void CreationStage::AllowStart(bool allowed) {
    buttonStartProduction.SetInteractable(allowed);
    buttonStartProductionBlocked.SetActive(!allowed);
}

} // namespace corvane::ui
