#include "UI/Stages/Improvements/FamilyImprovementsStage.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/FamilyUpkeep.h"
#include "UI/Stages/FamilyCaptions.h"
#include "UI/Stages/Workshop/Pages/ParameterInfo.h"
#include "UI/Widgets/ProgressBarProperties.h"

namespace corvane::ui {

namespace {

/// Where a row stands for a company. The prices count only below the maximum.
struct Offer {
    int level = 0;
    int max = 1;
    bool locked = false;
    float money = 0;
    float research = 0;
};

template <class Family>
Offer LevelOffer(const FamilyImprovementBinding& binding, const logic::Products& products) {
    const auto& improve = Family::Parameters::Improve();
    const data::Parameter& parameter = Family::Parameters::Names()[binding.parameterName];
    const int level = (products.*Family::Opened)[parameter];
    const int exact = binding.screenLevel;
    Offer offer =
        exact > 0 ? Offer{level >= exact, 1, level + 1 < exact} : Offer{level, improve.maxValue[parameter]};
    if (offer.level < offer.max) {
        offer.money = improve.moneyCosts[parameter].at(std::size_t(level));
        offer.research = improve.enhanceCosts[parameter].at(std::size_t(level));
    }
    return offer;
}

template <logic::Painted Family>
Offer ColorOffer(const FamilyImprovementBinding& binding, const logic::Products& products) {
    const auto& unlocks = products.*Family::ColorsOpened;
    const auto part = typename Family::Palette::Part(binding.part);
    const data::PriceLists& prices = data::CorvaneData::handler->*Family::ColorPrices;
    const bool open = unlocks.IsOpen(part, binding.color);
    const auto color = std::size_t(binding.color);
    return {open, 1, !open && !unlocks.CanUnlock(part, binding.color), prices.moneyCosts.at(color),
            prices.enhanceCosts.at(color)};
}

template <class Family>
Offer OfferOf(const FamilyImprovementBinding& binding, const logic::Products& products) {
    if constexpr (logic::Painted<Family>)
        if (binding.IsColor())
            return ColorOffer<Family>(binding, products);
    return LevelOffer<Family>(binding, products);
}

void ShowOffer(ImprovementRow& row, const Offer& offer, const logic::Profile& profile) {
    row.lockObject.SetActive(offer.locked);
    row.ShowLevel(offer.level, offer.max);
    if (offer.locked)
        return row.purchase.PrerequisiteLocked();
    if (offer.level >= offer.max)
        return row.purchase.MaxValue();
    row.purchase.NotMaxValue();
    row.purchase.ChangeValueTexts(ToLong(offer.money), offer.research);
    const bool affordable =
        offer.money <= float(profile.moneyPoints) && offer.research <= profile.enhancePoints;
    affordable ? row.purchase.DoActiveButton() : row.purchase.DoInactiveButton();
}

/// These have a row for each level, so that the player sees what lies ahead.
template <class Family>
bool IsSoldByOption(const FamilyCaption& parameter) {
    return Family::Parameters::IsChoice(parameter.name) || parameter.name == "bodyType";
}

} // namespace

template <class Family>
FamilyImprovementsStage<Family>::FamilyImprovementsStage() {
    for (const FamilyCategory& category : CategoriesOf(Family::Id))
        AddCategory(category);
    // A television's few colours fill its design page.
    if constexpr (logic::Painted<Family>)
        AddColors(Family::Id == data::Family::Television ? *categories.front()
                                                         : AddPage("colors", "part_colours", "palette"));
}

template <class Family>
void FamilyImprovementsStage<Family>::AddCategory(const FamilyCategory& category) {
    ImprovementPage& page = AddPage(category.name, category.key, category.icon);
    page.AddSection("levels", category.key);
    for (const FamilyCaption& parameter : category.parameters)
        if (!IsSoldByOption<Family>(parameter))
            AddLevel(page, parameter);
    for (const FamilyCaption& parameter : category.parameters)
        if (IsSoldByOption<Family>(parameter))
            AddOptions(page, parameter);
}

template <class Family>
void FamilyImprovementsStage<Family>::AddLevel(ImprovementPage& page, const FamilyCaption& parameter) {
    std::span<const std::string> values;
    if (!Family::Parameters::IsToggle(parameter.name))
        values = Family::Parameters::Tables().textValues[parameter.name];
    AddBinding({&page.AddRow({parameter.name, parameter.key, parameter.icon}, values), parameter.name});
}

template <class Family>
void FamilyImprovementsStage<Family>::AddOptions(ImprovementPage& page, const FamilyCaption& parameter) {
    page.AddSection(parameter.name, parameter.key);
    for (int level = 1; const std::string& label : Family::Parameters::Tables().textValues[parameter.name]) {
        AddBinding({&page.AddRow({std::to_string(level), label, parameter.icon}), parameter.name, level});
        ++level;
    }
}

template <class Family>
void FamilyImprovementsStage<Family>::AddColors(ImprovementPage& page) {
    for (int part = 0; const FamilyCaption& caption : PaintedPartsOf(Family::Id)) {
        page.AddSection(caption.name, caption.key);
        for (int color = 0; const FamilyPaint& paint : PaintsOf(Family::Id)) {
            ImprovementRow& row = page.AddRow({std::to_string(color), paint.key, {}, {}, paint.color});
            AddBinding({.row = &row, .part = part, .color = color++});
        }
        ++part;
    }
}

template <class Family>
void FamilyImprovementsStage<Family>::AddBinding(const Binding& binding) {
    if (binding.screenLevel > 1 || binding.color > 0)
        binding.row->Follow(*bindings.back().row);
    binding.row->purchase.button.Clicked += [this, binding] { Purchase(binding); };
    bindings.push_back(binding);
}

template <class Family>
bool FamilyImprovementsStage<Family>::HasCompany() const {
    return logic_ && logic_->currentProfile;
}

template <class Family>
void FamilyImprovementsStage<Family>::Refresh() {
    if (!HasCompany())
        return;
    const logic::Profile& profile = *logic_->currentProfile;
    for (const Binding& binding : bindings)
        ShowOffer(*binding.row, OfferOf<Family>(binding, profile.products), profile);
    for (ImprovementPage* page : categories)
        page->UpdateTab();
}

template <class Family>
void FamilyImprovementsStage<Family>::Purchase(const Binding& binding) {
    if (HasCompany() && TryBuy(binding))
        ImprovementPurchased();
    Refresh();
}

template <class Family>
bool FamilyImprovementsStage<Family>::TryBuy(const Binding& binding) {
    using Upkeep = logic::FamilyUpkeep<Family>;
    logic::Profile& profile = *logic_->currentProfile;
    const logic::Payment pay = std::bind_front(&FamilyImprovementsStage::Pay, this);
    if constexpr (logic::Painted<Family>)
        if (binding.IsColor())
            return Upkeep::TryUnlockColor(profile, typename Family::Palette::Part(binding.part),
                                          binding.color, pay);
    const int next = (profile.products.*Family::Opened)[binding.parameterName] + 1;
    return (binding.screenLevel == 0 || binding.screenLevel == next) &&
           Upkeep::TryUpgrade(profile, binding.parameterName, pay);
}

template <class Family>
void FamilyImprovementsStage<Family>::Pay(std::int64_t money, float research) {
    logic_->PayMoney(money);
    logic_->SetEnhancePoints(logic_->EnhancePoints() - research);
}

template class FamilyImprovementsStage<logic::HeadphonesFamily>;
template class FamilyImprovementsStage<logic::SmartWatchFamily>;
template class FamilyImprovementsStage<logic::TelevisionFamily>;
template class FamilyImprovementsStage<logic::LaptopFamily>;
template class FamilyImprovementsStage<logic::VRFamily>;

TelevisionImprovementsStage::TelevisionImprovementsStage()
    : qualityBar(Add<ProgressBarProperties>("quality")),
      gamingPerformanceBar(Add<ProgressBarProperties>("gaming")) {}

void TelevisionImprovementsStage::Refresh() {
    if (!HasCompany())
        return;
    FamilyImprovementsStage::Refresh();
    using Parameters = logic::TelevisionParameters;
    const Parameters::Levels& opened = logic_->currentProfile->products.televisionPropertiesOpened;
    Parameters::Levels best;
    for (const data::Parameter& parameter : Parameters::Names())
        best[parameter] = Parameters::MaximumSelection(opened, parameter.name);
    qualityBar.SetNormalizedValue(Parameters::Quality(best));
    gamingPerformanceBar.SetNormalizedValue(Parameters::GamingPerformance(best));
}

} // namespace corvane::ui
