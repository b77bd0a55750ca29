#include "UI/Stages/Game/Tutorial/TutorialWorkshop.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"

#include <cmath>

namespace corvane::ui {

namespace {

constexpr float UnitCost = 97;
constexpr float Markup = 0.6f;
constexpr float DesignPoints = 70;
constexpr float TechnologyPoints = 191;
constexpr int MinBuildDays = 55;
constexpr int MaxBuildDays = 90;
constexpr float ShareOfMoney = 0.6f;
/// Every company gets off to a good start.
constexpr float Rating = 10;

void Design(logic::SmartphoneProduct& phone) {
    phone.properties.designColorBlack = phone.properties.designDecorationLogotype = 1;
    phone.designPoints = phone.accruedDesignPoints = DesignPoints;
    phone.technologyPoints = phone.accruedTechnologyPoints = TechnologyPoints;
    phone.buildDays = Rng().Range(MinBuildDays, MaxBuildDays + 1);
    phone.bugs = ToInt(std::sqrt((TechnologyPoints + DesignPoints) / 10 * float(phone.buildDays)));
    phone.ranking = Rating;
}

void Price(logic::SmartphoneProduct& phone, std::int64_t money) {
    phone.SetProductionCost(UnitCost);
    phone.extraCharge = Markup;
    phone.sellingPrice = phone.IncomeForDevice();
    phone.productionOutlay = std::trunc(float(std::max<std::int64_t>(money, 0)) * ShareOfMoney);
    phone.numberOfCopies = ToInt(phone.productionOutlay / UnitCost);
}

} // namespace

TutorialWorkshop::TutorialWorkshop() : smartphoneProperties_(Add<ModelSmartphoneProperties>("phone")) {}

void TutorialWorkshop::PresetPhone(const Sprite& companyIcon, std::int64_t money) {
    Design(smartphoneProduct);
    Price(smartphoneProduct, money);
    smartphoneProperties_.UpdateModel(smartphoneProduct, companyIcon);
    ShowFigures();
}

void TutorialWorkshop::SaveName() {
    const std::string typed = inputProductName.Current();
    smartphoneProduct.productName =
        typed.empty() ? FillPlaceholders(logic::SmartphoneProduct::DefaultName, {"1"}) : typed;
}

std::int64_t TutorialWorkshop::BatchPrice() const {
    return smartphoneProduct.numberOfCopies * ToLong(smartphoneProduct.ProductionCost());
}

void TutorialWorkshop::SelectTab(const Button& tab) {
    for (Button* button : {&layoutButton, &productionButton})
        button->SetSelected(button == &tab);
}

void TutorialWorkshop::ShowFigures() {
    const logic::SmartphoneProduct& phone = smartphoneProduct;
    designText_.Set(NumberText(phone.designPoints));
    technologyText_.Set(NumberText(phone.technologyPoints));
    costText_.Set(NumberText(phone.ProductionCost()));
    priceText_.Set(NumberText(std::ceil(phone.sellingPrice)));
    copiesText_.Set(Functions::CutIntValue(phone.numberOfCopies));
    outlayText_.Set(Functions::CutIntValue(BatchPrice()));
}

} // namespace corvane::ui
