/*
 * Keeps a device family's workshop, its lifecycle and the game screen in step. The workshop's
 * start event begins production in the lifecycle, and each ended day advances it with the
 * campaign's current boosts. Whenever the lifecycle reports a change, the screen is redrawn from
 * the company's product lists, and remembered products keep the bar and the release window from
 * being opened twice for the same product. The release window leads to the reviews and to the
 * start of sales. Linking needs no company, but resuming does its work on a loaded one.
 */
#include "Corvane/Corvane.h"
#include "Corvane/Links/FamilyGlue.h"
#include "Corvane/Links/Links.h"
#include "Corvane/Navigation.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/Production/ProductionCounters.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "UI/Stages/Game/Sales/SalesCards.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Marketing/MarketingStage.h"
#include "UI/Stages/Review/ReviewStage.h"
#include "UI/Stages/Workshop/Families/DraftWorkshop.h"
#include "UI/Stages/Workshop/Families/PlainWorkshop.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

namespace corvane {

using namespace logic;

template <class Family>
FamilyGlue<Family>::FamilyGlue(Corvane& game) : lifecycle(game.logic), game_(game) {}

// Picks the family's workshop at compile time, with its id as the index: an id of 2 gives
// `hub.laptop`. The tuple holds references, so the result refers to the hub's own member and stays
// valid after the temporary tuple is gone. A changed order in the enum needs the same change here.
template <class Family>
auto& FamilyGlue<Family>::Workshop() const {
    const ui::WorkshopStage& hub = game_.ui.workshop;
    // In the order of `data::Family`.
    return std::get<std::size_t(Family::Id)>(
        std::tie(hub.smartphone, hub.headphones, hub.laptop, hub.smartWatch, hub.television, hub.vr));
}

// The lifecycle's change event is what drives the screen, so the other handlers here need not
// redraw it themselves.
template <class Family>
void FamilyGlue<Family>::Link() {
    auto& workshop = Workshop();
    workshop.creation.Bind(game_.logic);
    lifecycle.Changed.Add(*this, &FamilyGlue::Refresh);
    game_.logic.gameTime.OnDayEndedEvent.Add(*this, &FamilyGlue::AdvanceDay);
    workshop.StartPrototypeCreationActionEvent.Add(*this, &FamilyGlue::StartProduction);
    workshop.naming.ButtonForUpdateEvent.Add(*this, &FamilyGlue::LinkButtonForUpdate);
    game_.logic.OnMoneyPointsChangesEvent +=
        [&workshop](std::int64_t money) { workshop.creation.ChangeMoneyText(money); };
    // The pointer is null in a workshop that has no such checkbox, and then there is nothing to
    // refresh.
    if (auto& checkbox = workshop.creation.ownOSCheckbox)
        game_.logic.workshop.KillOSProductionStatus.Add(*checkbox, &ui::OwnOSCheckbox::Refresh);
}

template <class Family>
void FamilyGlue<Family>::Resume() {
    // The test is made at compile time, so a workshop without drafts need not have a
    // `RestoreDraft` at all.
    if constexpr (Family::HasDraft)
        Workshop().RestoreDraft();
    lifecycle.Resume();
}

template <class Family>
void FamilyGlue<Family>::CompleteImprovement() {
    Workshop().creation.SetupOpenedProperties(game_.Company());
    game_.Save();
}

template <class Family>
void FamilyGlue<Family>::OpenUpdate(const Product& product) {
    if (game_.Company().team.teamIsBusy)
        return;
    game_.ui.workshop.Activity(true);
    Workshop().UpdateButtonDevices(product);
}

// The handler owns a share of the product, so the reference passed to `OpenUpdate` stays valid for
// as long as the button can call it.
template <class Family>
void FamilyGlue<Family>::LinkButtonForUpdate(Button& button, std::shared_ptr<Product> product) {
    button.Clicked.Add(*this, [this, product = std::move(product)] { OpenUpdate(*product); });
}

// The boosts are copied into the lifecycle before it advances, so that the day is reckoned with
// the campaign as it stands now. A save is requested only when the lifecycle returns true.
template <class Family>
void FamilyGlue<Family>::AdvanceDay() {
    const ui::MarketingCampaign& campaign = game_.ui.marketing.marketingCampaign;
    lifecycle.SetSalesBoost(campaign.SalesBoost);
    lifecycle.SetRankingBoost(campaign.RankingBoost);
    lifecycle.SetFollowersBoostPercent(campaign.FollowersBoost);
    if (lifecycle.AdvanceDay())
        game_.logic.gameTime.RequestDaySave();
}

template <class Family>
void FamilyGlue<Family>::StartProduction(const std::string& name) {
    // A refused start leaves the draft, the open workshop and the saved company as they are.
    if (!lifecycle.TryStart(name))
        return;
    // Before the save, which must hold no draft of what is being built.
    if constexpr (Family::HasDraft)
        Workshop().creation.CleanPrototype();
    game_.Save();
    Workshop().Close();
    game_.navigation.ShowGame();
    game_.audio.PlaySound(AudioProperties::cashSound);
}

// The windows close and the game runs again only if the lifecycle accepts the sale. `Released`
// comes last, so its listeners find the company already saved.
template <class Family>
void FamilyGlue<Family>::StartSales() {
    if (!lifecycle.StartSales())
        return;
    game_.ui.review.Activity(false);
    game_.ui.game.release.Activity(false);
    game_.ui.game.PauseGame(false);
    game_.Save();
    Released();
}

template <class Family>
void FamilyGlue<Family>::Refresh() {
    // The handlers are linked before a company exists, and there is nothing to draw until then.
    if (!game_.HasCompany())
        return;
    const Products& products = game_.Company().products;
    Workshop().RefreshNaming();
    Workshop().creation.RefreshAfterLifecycle(game_.logic.MoneyPoints());
    game_.ui.game.sales.RefreshSales<Family>(products.*Family::Released);

    const std::shared_ptr<Product> pending = products.*Family::InProduction;
    if (pending && pending->phase == ProductPhase::Production)
        ShowProduction(pending);
    // Otherwise the bar may belong to other work.
    else if (std::exchange(displayedProduction_, nullptr))
        HideProduction();

    // An empty slot forgets the last release. While the same product waits for reviews, further
    // refreshes find it remembered and do not open its window again.
    if (!pending)
        displayedRelease_ = nullptr;
    else if (pending->phase == ProductPhase::AwaitingReviews && pending != displayedRelease_)
        ShowRelease(pending);
}

template <class Family>
void FamilyGlue<Family>::ShowProduction(const std::shared_ptr<Product>& product) {
    ui::GameStage& stage = game_.ui.game;
    // The exchange returns the product shown before. If that is another one or null, the bar and
    // counters start afresh and the given points return to zero; otherwise only the figures below
    // move on.
    if (std::exchange(displayedProduction_, product) != product) {
        stage.productionProgress.ShowUp(product->productName);
        stage.counters.CreateValue();
        displayedDesign_ = displayedTechnology_ = 0;
    }
    // Both sides are cast because whole numbers would give 0 until the last day: 3 days of 12 must
    // give 0.25.
    stage.productionProgress.SetupProductPercent(float(product->productionDaysPassed) /
                                                 float(product->buildDays));
    // The counters add up what they are given.
    const auto growth = [](float& shown, float total) { return total - std::exchange(shown, total); };
    stage.counters.SetupDesignAndTechnologiesValues(
        growth(displayedDesign_, product->accruedDesignPoints),
        growth(displayedTechnology_, product->accruedTechnologyPoints));
    stage.counters.SetupBugsValue(product->bugs);
}

template <class Family>
void FamilyGlue<Family>::HideProduction() {
    game_.ui.game.productionProgress.HideDown();
    game_.ui.game.counters.DeleteValue();
    game_.ui.game.miniBubbles.DestroyPrefab();
}

template <class Family>
void FamilyGlue<Family>::ShowRelease(const std::shared_ptr<Product>& product) {
    // Remembered before the window opens, so a refresh caused by opening it would not open it
    // again.
    displayedRelease_ = product;
    const auto& released = game_.Company().products.*Family::Released;
    // The latest released product goes along for the window, or null for the family's first. The
    // reviews callback shares ownership of the product.
    game_.ui.game.release.ShowFamilyRelease<Family>(
        *product, released.empty() ? nullptr : released.back().get(),
        [this, product] { game_.ui.review.ActivityFamilyReviews<Family>(*product); },
        [this] { StartSales(); });
}

// The member templates are defined in this source file, so a family used elsewhere must be
// instantiated here or the program will not link.
template class FamilyGlue<HeadphonesFamily>;
template class FamilyGlue<SmartWatchFamily>;
template class FamilyGlue<TelevisionFamily>;
template class FamilyGlue<LaptopFamily>;
template class FamilyGlue<VRFamily>;

// The unnamed argument only carries the family's type, which selects the glue to link.
void LinkFamilies(Corvane& game) {
    ForEachFamily([&game]<class Family>(Family) { game.Area<FamilyGlue<Family>>().Link(); });
}

void ResumeFamilies(Corvane& game) {
    ForEachFamily([&game]<class Family>(Family) { game.Area<FamilyGlue<Family>>().Resume(); });
}

} // namespace corvane
