/*
 * Builds the three marketing pages, connects them, and shares the company's record and balances
 * with them. SetupMarketing points the hub at a record before the pages read it. On each tab press
 * the hub asks for fresh balances, and the pages then price their buttons through Offer.
 */
#include "UI/Stages/Marketing/MarketingStage.h"

#include "Logic/Dynamic/Marketing.h"
#include "Services/LocalizationManager.h"
#include "UI/Stages/Marketing/ImproveAdvertising.h"
#include "UI/Stages/Marketing/MarketAnalysis.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Widgets/Submenu.h"

namespace corvane::ui {

void LeadToShopWhenBlocked(PurchaseParameterButton& buy, Event<>& openShop) {
    buy.blocked.SetInteractable(true);
    // Holds the event by reference, so it must live as long as the button. Each page owns both.
    buy.blocked.Clicked += [&openShop] { openShop(); };
}

// The pages receive a hub that is still being built, so their constructors may only keep the
// reference and must not call into it.
MarketingStage::MarketingStage()
    : marketAnalisis(Add<MarketAnalysis>("analysis", *this)),
      marketingCampaign(Add<MarketingCampaign>("campaign", *this)),
      improveAdvertising(Add<ImproveAdvertising>("advertising", *this)) {
    Submenu& tabs = Add<Submenu>("tabs");
    for (Node* page : std::initializer_list<Node*>{&marketingCampaign, &improveAdvertising, &marketAnalisis})
        tabs.AddTab(*page).Clicked.Add(*this, &MarketingStage::InvokeEventForCheckValue);
    improveAdvertising.UpgradeMaxDaysEvent.Add(marketingCampaign, &MarketingCampaign::UpgradeMaxDays);
    improveAdvertising.UpgradeMaxBudgetEvent.Add(marketingCampaign, &MarketingCampaign::UpgradeMaxBudget);
    LocalizationManager::OnLanguageChange.Add(*this, &MarketingStage::DrawPages);
}

void MarketingStage::SetupMarketing(logic::Marketing& marketing) {
    // Only the address is kept, so the record must stay in place while the stage uses it.
    marketing_ = &marketing;
    marketAnalisis.SetupMarketing();
    marketingCampaign.SetupMarketing();
    improveAdvertising.SetupMarketing();
}

logic::AdvertisementType& MarketingStage::Channel(int index) const {
    // An index out of range throws.
    return marketing_->AdvertisementTypes.at(std::size_t(index));
}

int MarketingStage::ChannelCount() const {
    return int(marketing_->AdvertisementTypes.size());
}

void MarketingStage::CheckCurrentValue(std::int64_t money, float followers, float enhance) {
    MoneyCurrent = money;
    FollowersCurrent = followers;
    EnhanceCurrent = enhance;
}

void MarketingStage::InvokeEventForCheckValue() {
    // The listener must answer before this returns, as the lines below use the new balances.
    CheckValueEvent();
    if (HasCompany() && ActiveSelf()) {
        marketAnalisis.CheckCostOfAnalysis();
        marketAnalisis.CheckCurrentValue();
        improveAdvertising.CheckCurrentValue();
    }
    balances.Show(MoneyCurrent, EnhanceCurrent);
}

void MarketingStage::Offer(PurchaseParameterButton& buy, std::int64_t money, float enhance) const {
    buy.ChangeValueTexts(money, enhance);
    // Both balances must cover their part, and an exact match is enough.
    const bool affordable = MoneyCurrent >= money && EnhanceCurrent >= enhance;
    affordable ? buy.DoActiveButton() : buy.DoInactiveButton();
}

void MarketingStage::Start() {
    if (HasCompany())
        improveAdvertising.OnStart();
}

void MarketingStage::DrawPages() {
    // The language can change before a company is set up, when there is no record to draw.
    if (!HasCompany())
        return;
    marketAnalisis.DrawResults();
    marketingCampaign.DrawChannels();
    improveAdvertising.DrawChannels();
}

} // namespace corvane::ui
