/*
 * Shows and hides the bar by scaling it, and fills it in between. `ShowUp` and `HideDown` both end
 * in `ScaleTo`, which starts a `ScaleRoutine` that switches the node off once it has shrunk to 0.
 * `namesContract_` tells whether a change of language has a name to rewrite.
 */
#include "UI/Stages/Game/Production/ProductionProgress.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Easings.h"
#include "Services/LocalizationManager.h"
#include "Services/Routines.h"

namespace corvane::ui {

namespace {

constexpr float ScaleSeconds = 0.2f;

} // namespace

ProductionProgress::ProductionProgress() {
    LocalizationManager::OnLanguageChange.Add(*this, [this] {
        if (namesContract_)
            DoLocalizedText();
    });
    SetActive(false);
    SetScale(0);
}

void ProductionProgress::ShowUp(const std::string& name) {
    Log::Info("[UI][PROGRESS] ShowUp name=" + name);
    namesContract_ = false;
    productName.Set(name);
    SetupProductPercent(0);
    SetActive(true);
    ScaleTo(1);
}

void ProductionProgress::SetupProductPercent(float fraction) {
    progress.Set(fraction);
    // A fraction of 0.456 reads 46%.
    percent.Set(std::to_string(RoundToInt(fraction * 100)) + "%");
}

void ProductionProgress::HideDown() {
    Log::Info("[UI][PROGRESS] HideDown");
    ScaleTo(0);
}

void ProductionProgress::DoLocalizedText() {
    namesContract_ = true;
    productName.Set(Translate("production_contract"));
}

void ProductionProgress::ScaleTo(float scale) {
    SetInteractable(scale > 0);
    // Without this, a hide during a show would leave two routines setting the scale against each
    // other.
    scaling_.Stop();
    scaling_ = Routines::StartRoutine(ScaleRoutine(scale));
}

Routine ProductionProgress::ScaleRoutine(float scale) {
    // Starts from the present scale, so a bar turned round at 0.6 shrinks from there without a
    // jump.
    const float start = Scale();
    for (float t = 0; t < 1; t += Time::DeltaTime() / ScaleSeconds) {
        SetScale(Lerp(start, scale, float(Easings::DoEase(Easing::InOutCubic, t))));
        co_await NextFrame{};
    }
    SetScale(scale);
    SetActive(scale > 0);
}

} // namespace corvane::ui
