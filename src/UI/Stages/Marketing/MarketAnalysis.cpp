/*
 * Sells a market analysis, runs it as a timed routine and lists the results. Payment and the
 * advert both lead to RunAnalysis, whose loader ends in CreateResultPrefab, where the rules
 * conclude the analysis in the hub's record. The record's analysisRunning flag outlives the page,
 * while canAnalyze_ and the loading block decide which of the three states is drawn.
 */
#include "UI/Stages/Marketing/MarketAnalysis.h"

#include "Engine/Time.h"
#include "Logic/Marketing/Analyses.h"
#include "Services/Routines.h"
#include "UI/Stages/Marketing/ImproveAdvertising.h"
#include "UI/Stages/Marketing/MarketingCampaign.h"
#include "UI/Stages/Marketing/MarketingStage.h"
#include "UI/Stages/Marketing/ResultAnalysisPrefab.h"

namespace corvane::ui {

namespace analyses = logic::analyses;

MarketAnalysis::MarketAnalysis(MarketingStage& hub) : marketingStage_(hub) {
    PaymentButton.button.Clicked.Add(*this, &MarketAnalysis::PayForAnalysis);
    LeadToShopWhenBlocked(PaymentButton, OpenShopEvent);
}

void MarketAnalysis::SetupMarketing() {
    DrawResults();
    // Elapsed time is not stored, so a resumed analysis runs its full duration again.
    if (marketingStage_.Record().analysisRunning)
        StartLoader();
}

// The prices follow the followers, so this must run after the hub's balances are refreshed and
// before CheckCurrentValue shows them.
void MarketAnalysis::CheckCostOfAnalysis() {
    MoneyForPayment = analyses::MoneyPrice(marketingStage_.FollowersCurrent);
    EnhanceForPayment = analyses::ResearchPrice(marketingStage_.FollowersCurrent);
}

void MarketAnalysis::CheckCurrentValue() {
    marketingStage_.Offer(PaymentButton, MoneyForPayment, float(EnhanceForPayment));
}

void MarketAnalysis::SetCanAnalyze(bool value) {
    canAnalyze_ = value;
    DrawState();
    OnCanAnalyzeChanged(value);
}

void MarketAnalysis::PayForAnalysis() {
    PayAnalysisEvent(MoneyForPayment, float(EnhanceForPayment));
    RunAnalysis();
}

void MarketAnalysis::RunAnalysis() {
    if (!canAnalyze_)
        return;
    // The loading block must be on before permission is withdrawn, or DrawState would show the
    // analysis as done.
    StartLoader();
    SetCanAnalyze(false);
}

void MarketAnalysis::StartLoader() {
    marketingStage_.Record().analysisRunning = true;
    analysisLoadBlock_.SetActive(true);
    DrawState();
    Routines::StartRoutine(LoaderAnalysis());
}

Routine MarketAnalysis::LoaderAnalysis() {
    for (float elapsed = 0; elapsed < analyses::DurationSeconds; elapsed += Time::DeltaTime()) {
        loadIcon_.Set(elapsed / analyses::DurationSeconds);
        co_await NextFrame{};
    }
    // Hidden before SetCanAnalyze, so that DrawState can show the done mark if no further analysis
    // is allowed.
    analysisLoadBlock_.SetActive(false);
    SetCanAnalyze(CreateResultPrefab());
}

bool MarketAnalysis::CreateResultPrefab() {
    const bool renewed = analyses::Conclude(marketingStage_.Record(), marketingStage_.YearCurrent);
    marketingStage_.marketingCampaign.CalculateBoosts();
    marketingStage_.improveAdvertising.DrawChannels();
    DrawResults();
    return renewed;
}

// When PassMonth reports false, boosts, cards and permission all stay as they are.
void MarketAnalysis::DoActiveAnalyze() {
    if (!analyses::PassMonth(marketingStage_.Record()))
        return;
    marketingStage_.marketingCampaign.CalculateBoosts();
    DrawResults();
    SetCanAnalyze(!marketingStage_.Record().analysisRenewed);
}

void MarketAnalysis::DrawState() {
    offer.SetActive(canAnalyze_);
    done_.SetActive(!canAnalyze_ && !analysisLoadBlock_.ActiveSelf());
}

void MarketAnalysis::DrawResults() {
    const logic::Marketing& marketing = marketingStage_.Record();
    results_.DestroyChildren();
    for (const logic::AnalysisPrefabStruct& result : marketing.AnalysisPrefabs) {
        auto& card = results_.Add<ResultAnalysisPrefab>(std::to_string(results_.ChildCount()));
        card.ChangeTypesTexts(result, marketing.AdvertisementTypes);
        // Compares addresses, so the loop must go by reference. Only the last result can be
        // current, and only while a channel is still marked.
        card.current.SetActive(&result == &marketing.AnalysisPrefabs.back() &&
                               analyses::AnyMarked(marketing));
        // Each card moves to the front, so results A, B, C appear as C, B, A.
        card.SetSiblingIndex(0);
    }
    empty_.SetActive(marketing.AnalysisPrefabs.empty());
}

} // namespace corvane::ui
