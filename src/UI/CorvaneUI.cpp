/*
 * Builds the screens as hidden child nodes and passes Init and Run on to those in the registry, in
 * the order in which they were registered. Screens are reached through typed references or, by
 * key, through Screen. The cost methods push one production cost into the texts of the phone's
 * creation screen and the release window, so that the places that show it agree.
 */
#include "UI/CorvaneUI.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "UI/Stages/CompanyStage.h"
#include "UI/Stages/Contracts/ContractsStage.h"
#include "UI/Stages/Devices/DevicesStage.h"
#include "UI/Stages/Finances/FinancesStage.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Improvements/ImprovementsStage.h"
#include "UI/Stages/Info/InfoStage.h"
#include "UI/Stages/LoadingStage.h"
#include "UI/Stages/LogoStage.h"
#include "UI/Stages/MainStage.h"
#include "UI/Stages/Marketing/MarketingStage.h"
#include "UI/Stages/Notifications/NotificationsStage.h"
#include "UI/Stages/Offices/OfficeStage.h"
#include "UI/Stages/Presentation/Presentation.h"
#include "UI/Stages/Ranking/RankingStage.h"
#include "UI/Stages/Review/ReviewStage.h"
#include "UI/Stages/Savings/SavingsStage.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "UI/Stages/Shop/ShopStage.h"
#include "UI/Stages/Workers/WorkersStage.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

#include <cmath>

namespace corvane::ui {

// Puts the same object in two places: the node tree, under its key, and the registry. T therefore
// has to be an IStage as well as a node.
template <class T>
T& CorvaneUI::Register(std::string key) {
    T& stage = AddHidden<T>(std::move(key));
    stages_.push_back(&stage);
    return stage;
}

// Members are initialised in the order of their declaration in the class, not of this list.
// stages_ is declared first, so it exists when Register appends to it, and marketing comes before
// presentation, which needs its campaign. A new screen's place in the class thus decides when its
// Init and Run are called.
CorvaneUI::CorvaneUI()
    : logo(Register<LogoStage>("logo")), main(Register<MainStage>("main")), game(Register<GameStage>("game")),
      savings(Register<SavingsStage>("saving")), workshop(Register<WorkshopStage>("workshop")),
      improvements(Register<ImprovementsStage>("improvements")),
      marketing(Register<MarketingStage>("marketing")), company(Register<CompanyStage>("company")),
      workers(Register<WorkersStage>("workers")), office(Register<OfficeStage>("office")),
      finances(Register<FinancesStage>("finances")), info(Register<InfoStage>("info")),
      contracts(Register<ContractsStage>("contracts")), devices(Register<DevicesStage>("devices")),
      review(Register<ReviewStage>("review")), notifications(Register<NotificationsStage>("notifications")),
      settings(Register<SettingsStage>("settings")), shop(Register<ShopStage>("shop")),
      loading(Register<LoadingStage>("loading")), ranking(AddHidden<RankingStage>("ranking")),
      presentation(AddHidden<Presentation>("presentation", marketing.marketingCampaign)) {}

void CorvaneUI::Init(const data::CorvaneData& data) {
    for (IStage* stage : stages_)
        stage->Init();
    // Follows the loop, so the savings screen has been through its own Init when it gets the
    // icons.
    savings.creation.SetupCreation(data.playerIcons(), data.companyIcons);
}

StageBase& CorvaneUI::Screen(std::string_view key) {
    // The cast gives null for a null pointer and for a child that is not a StageBase, so both end
    // in the exception.
    if (auto* screen = dynamic_cast<StageBase*>(Find(key)))
        return *screen;
    throw std::out_of_range("no screen is named " + std::string(key));
}

void CorvaneUI::Run() {
    for (IStage* stage : stages_)
        stage->Run();
}

void CorvaneUI::UpdateCostInWorkshop(float productionCost, const std::string& productName,
                                     float sellingPrice) {
    SmartphoneCreation& creation = workshop.smartphone.creation;
    // Rounded up to a whole number: a cost of 12.3 is shown as 13.
    const std::string cost = NumberText(std::ceil(productionCost));
    creation.textProductionCostInMenubar.Set(cost);
    creation.textProductionCostInMenubarOS.Set(FormatShortNumber(productionCost));
    creation.Production.textProductionCost.Set(cost);
    game.release.SetTexts(productionCost, productName, sellingPrice);
}

void CorvaneUI::UpdateCostInWarningSales(float productionCost, const std::string& productName,
                                         float sellingPrice) {
    UpdateCostInWorkshop(productionCost, productName, sellingPrice);
    SmartphoneCreation& creation = workshop.smartphone.creation;
    // Has to follow the call above, which puts the short form into this text; here the full cost
    // replaces it.
    creation.textProductionCostInMenubarOS.Set(creation.textProductionCostInMenubar.Value());
    // Raised last, so listeners find the new texts in place.
    UpdateCostEvent();
}

std::string CorvaneUI::FormatShortNumber(float number) {
    // The larger limit is tested first, or millions would be shown in K. 2500000 gives 2.5M;
    // numbers below 1000, negative ones included, get no suffix and no decimals.
    if (number >= 1'000'000)
        return NumberText(number / 1'000'000, 0, 2) + "M";
    if (number >= 1'000)
        return NumberText(number / 1'000, 0, 2) + "K";
    return NumberText(number, 0, 0);
}

} // namespace corvane::ui
