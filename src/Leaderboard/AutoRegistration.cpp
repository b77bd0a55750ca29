/*
 * Brings the device's account and the cached boards in line with the rating server. `LoginRoutine`
 * waits for the secret, then registers or fetches the user with the stored token, and success
 * either way leads to `CompleteLogin`, which asks for a sync. A sync uploads the company's figures
 * and, if that worked, fetches the boards one by one. A release rewrites the caches locally before
 * it asks for a sync, so `syncRequested_` also marks pages still under way as out of date.
 */
#include "Leaderboard/AutoRegistration.h"

#include "Engine/ISecrets.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Leaderboard/ApiRequests.h"
#include "Leaderboard/AuthData.h"
#include "Logic/CorvaneLogic.h"

#include <algorithm>

namespace corvane::leaderboard {

namespace {

const logic::Profile* Company() {
    return logic::CorvaneLogic::handler ? logic::CorvaneLogic::handler->currentProfile.get() : nullptr;
}

ApiRequests::OnError Warn(std::string lead) {
    return [lead](const std::string& error) { Log::Warning(lead + error); };
}

/// Followers, years and money stay as the server sent them.
void TakeDeviceRatings(LeaderboardRequest& row, LeaderboardRequest ratings) {
    // The row is the figures part of a larger record, so the last assignment leaves the record's
    // user alone.
    ratings.score = row.score;
    ratings.time_spent_rating = row.time_spent_rating;
    ratings.rating_money = row.rating_money;
    row = ratings;
}

/// Only a board with an entry rule gains or loses the own row without the server's word.
void RewriteOwnRow(const Board& board, const logic::Products& products, const LeaderboardRequest& ratings) {
    // An empty page gives the own row somewhere to go before this board has ever been fetched.
    if (board.sort == SortField::Avg_vr_rating && !Prefs().HasKey(board.cacheKey))
        board.Store({});
    std::optional<LeaderboardResponse> page = board.Cached();
    if (!page)
        return;
    auto& rows = page->data;
    auto own = std::ranges::find_if(rows, [](const auto& row) { return row.BelongsTo(*AuthData::user); });
    if (own == rows.end()) {
        if (!board.HasEntryRule() || !board.Admits(products))
            return;
        own = rows.insert(own, {{}, 0, AuthData::user});
        // Added as a double, since an `int` at its limit would overflow.
        page->total = ToInt(page->total + 1.0);
    }
    TakeDeviceRatings(*own, ratings);
    if (board.Admits(products))
        board.Sort(rows);
    else
        rows.erase(own);
    board.Store(*page);
}

} // namespace

void AutoRegistration::Login(int avatarId, const std::string& company) {
    if (!ApiRequests::Host().empty())
        StartCoroutine(LoginRoutine(avatarId, company));
}

Routine AutoRegistration::LoginRoutine(int avatarId, std::string company) {
    // Until the secret is loaded `Token` is empty, and a device that has an account would register
    // again.
    while (!Secrets().Load(AuthData::TokenKey))
        co_await NextFrame{};
    if (AuthData::Token().empty()) {
        if (AuthData::HasOtherServersToken())
            Log::Warning("The stored token belongs to another rating server and is not sent to this one, "
                         "with which the device registers");
        co_await AutoRegisterAndLogin(avatarId, company);
    } else
        co_await LoginWithToken();
}

Routine AutoRegistration::AutoRegisterAndLogin(int avatarId, const std::string& company) {
    // The company's name is captured by value, as the answer may come after the reference has
    // ended. User and token are set before `CompleteLogin`, because `UpdateLeaderboard` does
    // nothing without a token.
    const auto registered = [this, avatarId, company](const AuthResponse& answer) {
        AuthData::user = answer.data.user;
        AuthData::SetToken(answer.data.access_token);
        Prefs().SetString("company", company);
        Prefs().SetInt("avatarId", avatarId);
        Log::Info("Успешно зарегистрирован и авторизован!");
        CompleteLogin();
    };
    const auto failed = [](const std::string& error) { Log::Error("Ошибка авто-регистрации: " + error); };
    return ApiRequests::Login({company, avatarId}, registered, failed);
}

Routine AutoRegistration::LoginWithToken() {
    Log::Info("Пользователь уже зарегистрирован.");
    const auto found = [this](const UserResponse& answer) {
        AuthData::user = answer.data;
        CompleteLogin();
    };
    // Other failures keep the token, so that a lost connection does not cost the account.
    const auto failed = [](const std::string& error) {
        // The next login registers anew.
        if (error.find("401") != error.npos)
            AuthData::DeleteToken();
        Log::Info("Не смог получить данные о пользователе.");
    };
    return ApiRequests::GetUserData(AuthData::Token(), found, failed);
}

void AutoRegistration::CompleteLogin() {
    LoggedIn();
    UpdateLeaderboard();
}

void AutoRegistration::UpdateLeaderboard() {
    if (!Company() || AuthData::Token().empty())
        return;
    // Set even while a sync runs, which then makes another pass.
    syncRequested_ = true;
    if (!sync_)
        sync_ = StartCoroutine(SyncLeaderboard());
}

Routine AutoRegistration::SyncLeaderboard() {
    // Cleared at the start of a pass, so a request made during its waits is still seen: three
    // releases during one upload lead to one more pass.
    while (std::exchange(syncRequested_, false)) {
        // Taken before the waits, so that `RefreshBoards` can tell whether the token has changed
        // since.
        const std::string token = AuthData::Token();
        bool uploaded = false;
        co_await Upload(uploaded);
        if (uploaded)
            co_await RefreshBoards(token);
    }
}

Routine AutoRegistration::Upload(bool& uploaded) {
    // `uploaded` lives in the waiting `SyncLeaderboard` and stays false on failure, which skips
    // the refresh.
    return ApiRequests::UpdateLeaderboardData(
        AuthData::Token(), LeaderboardRequest::Of(*Company()), [&uploaded](const auto&) { uploaded = true; },
        Warn("Leaderboard sync failed: "));
}

Routine AutoRegistration::RefreshBoards(std::string token) {
    const ApiRequests::OnError failed = Warn("Leaderboard refresh failed: ");
    for (const Board& board : Boards) {
        // The pass that follows starts with a newer upload, so pages fetched now would be out of
        // date.
        if (syncRequested_)
            break;
        const ApiRequests::OnSuccess<LeaderboardResponse> store = [&](const LeaderboardResponse& page) {
            // A page from before the latest release would undo its local rewrite.
            if (syncRequested_ || AuthData::Token() != token)
                return;
            board.Store(page);
            LeaderboardsUpdated();
        };
        co_await ApiRequests::GetLeaderboardData(store, failed, board.sort);
    }
}

void AutoRegistration::NotifyDeviceReleased() {
    if (!Company())
        return;
    const LeaderboardRequest ratings = LeaderboardRequest::DeviceRatings(Company()->products);
    // `RewriteOwnRow` needs the user to recognise the own row, so before the first login the
    // caches stay as they are.
    if (AuthData::user)
        for (const Board& board : Boards)
            RewriteOwnRow(board, Company()->products, ratings);
    LeaderboardsUpdated();
    UpdateLeaderboard();
}

} // namespace corvane::leaderboard
