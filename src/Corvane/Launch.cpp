/*
 * Prepares what outlives a scene, then loads the first scene. The translator subscribes before
 * LocalizationManager starts, so a language change raised during the start reaches the view. The
 * analytics node comes before the scene because its constructor sets the static pointer that the
 * adverts log through.
 */
#include "Corvane/Launch.h"

#include "Ads/GameAnalytics.h"
#include "Corvane/AutoSaveManager.h"
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Engine/Runtime.h"
#include "Services/LocalizationManager.h"

namespace corvane {

namespace {

void ShareTextsWithTheView(Runtime& runtime) {
    runtime.translator.translate = Translate;
    LocalizationManager::OnLanguageChange.Add(runtime.Persistent(), [&translator = runtime.translator] {
        translator.language =
            LocalizationManager::LanguageCodes[std::size_t(LocalizationManager::SelectedLanguage())];
        translator.Changed();
    });
}

} // namespace

void Launch(Runtime& runtime) {
    ShareTextsWithTheView(runtime);
    LocalizationManager::Start();
    runtime.Persistent().Add<AutoSaveManager>("autosave");
    runtime.Persistent().Add<ads::GameAnalytics>("analytics");
    ResetLeaderboardLogin();
    runtime.LoadScene([] { return std::make_unique<Corvane>(); });
}

} // namespace corvane
