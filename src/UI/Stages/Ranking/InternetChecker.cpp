/*
 * Sends one probe each time the node is shown, and sets the button and the offline notice together
 * by its outcome. Until then both keep their last state.
 */
#include "UI/Stages/Ranking/InternetChecker.h"

#include "Engine/AppSettings.h"
#include "Engine/IHttp.h"
#include "Engine/Time.h"
#include "Leaderboard/ApiRequests.h"

namespace corvane::ui {

namespace {

constexpr float TimeLimit = 5;

} // namespace

void InternetChecker::OnEnable() {
    if (!leaderboard::ApiRequests::Host().empty())
        StartCoroutine(CheckInternet());
}

Routine InternetChecker::CheckInternet() {
    const std::unique_ptr<HttpCall> probe = Http().Send({.url = AppSetting("connectivityUrl")});
    for (float elapsed = 0; !probe->response && elapsed < TimeLimit; elapsed += Time::DeltaTime())
        co_await NextFrame{};
    // No response means that the time ran out, which counts as offline just like an error.
    const bool online = probe->response && probe->response->error.empty();
    buttonLB_.SetInteractable(online);
    noInternet_.SetActive(!online);
}

} // namespace corvane::ui
