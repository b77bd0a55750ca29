// The rating server: when a company logs in, and what makes it sync.
#include "Corvane/Corvane.h"
#include "Corvane/Links/FamilyGlue.h"
#include "Corvane/Links/Links.h"
#include "Engine/Log.h"
#include "Leaderboard/ApiRequests.h"
#include "Leaderboard/AuthData.h"
#include "Leaderboard/AutoRegistration.h"
#include "Logic/CorvaneLogic.h"
#include "UI/Stages/Ranking/LeaderboardView.h"

namespace corvane {

using namespace leaderboard;

namespace {

/// The device has one account, which takes the name and logo of whichever company is played.
void UpdateMetadataAfterLogin(Corvane& game) {
    const logic::Profile& company = game.Company();
    game.autoRegistration.StartCoroutine(ApiRequests::UpdateUserMetadata(
        AuthData::Token(), {.company = company.companyName, .avatar = company.companyIcon},
        [](const UserResponse& answer) { AuthData::user = answer.data; }, {}));
    Log::Info("ContinueProfile " + std::to_string(company.companyIcon) + " " + company.companyName);
}

} // namespace

void LinkLeaderboard(Corvane& game) {
    AutoRegistration& account = game.autoRegistration;
    account.LoggedIn += [&game] { UpdateMetadataAfterLogin(game); };
    ui::LeaderboardView::OnWindowTriggered.Add(account, &AutoRegistration::UpdateLeaderboard);
    game.logic.StartSalesActionEvent.Add(account, &AutoRegistration::NotifyDeviceReleased);
    logic::ForEachFamily([&]<class Family>(Family) {
        game.Area<FamilyGlue<Family>>().Released.Add(account, &AutoRegistration::NotifyDeviceReleased);
    });
}

void ResetLeaderboardLogin() {
    AuthData::user.reset();
    ui::LeaderboardView::lastTriggerTime.reset();
}

} // namespace corvane
