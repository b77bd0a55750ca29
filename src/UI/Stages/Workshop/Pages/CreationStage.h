// What all creation screens share: a tab bar, the buttons that step through it, and Start on its last page.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/Submenu.h"

#include <cstdint>

namespace corvane::ui {

class CreationStage : public FramedStage {
public:
    CreationStage();

    /// Shows the buttons of the current page. It runs after a tab, Next or Back has changed the page.
    virtual void SetupButtons();
    /// Takes what `Submenu::SetCurrent` takes.
    void ShowPage(int page);
    /// Shows the company's money, and keeps it for the next `GateStart`.
    void ChangeMoneyText(std::int64_t money);

    Text& title = Add<Text>("title");
    Text& textProductionCostInMenubar = Add<Text>("cost");
    Node& moneyObject = Add("money");
    Text& moneyText = moneyObject.Add<Text>("amount");
    Submenu& submenu = Add<Submenu>("tabs");
    Button& buttonNextWithoutBack = Add<Button>("firstNext");
    Button& buttonNextWithBack = Add<Button>("next");
    Button& buttonBack = Add<Button>("previous");
    Button& buttonStartProduction = Add<Button>("start");
    Node& buttonStartProductionBlocked = AddHidden("startBlocked");
    Button& buttonCleanPrototype = Add<Button>("clear");

protected:
    /// Adds a page and its tab, both named `name`.
    template <class Page, class... Args>
    Page& AddPage(std::string name, Args&&... args) {
        Page& page = Add<Page>(std::move(name), std::forward<Args>(args)...);
        submenu.AddTab(page);
        return page;
    }

    /// Lets production start only if the money covers `outlay`.
    void GateStart(float outlay);
    void AllowStart(bool allowed);
    /// As `ChangeMoneyText` was last told.
    std::int64_t ShownMoney() const { return money_; }

    bool backOnLastPage_ = false;

private:
    std::int64_t money_ = 0;
};

} // namespace corvane::ui
