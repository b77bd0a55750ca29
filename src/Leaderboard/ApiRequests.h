// The five requests of the rating server's JSON interface, each a routine for the caller to run.
#pragma once

#include "Engine/Routine.h"
#include "Leaderboard/Boards.h"

#include <functional>

/// Exactly one callback runs, unless the routine is stopped; an empty one is skipped. A request succeeds when
/// its status is below 400 and its answer can be read, whatever the answer's `success` says; an answer over
/// 1 MiB cannot. None is retried. A request that sends the account's token, or brings one back, is made only
/// over https or to this machine, and otherwise fails unsent.
namespace corvane::leaderboard::ApiRequests {

template <class Response>
using OnSuccess = std::function<void(const Response&)>;
using OnError = std::function<void(const std::string&)>;

/// The server's base address, from the settings. Empty if the game has no rating server.
std::string Host();

Routine GetLeaderboardData(OnSuccess<LeaderboardResponse> onSuccess, OnError onError, SortField sort);
Routine Login(UserRequest user, OnSuccess<AuthResponse> onSuccess, OnError onError);
Routine GetUserData(std::string token, OnSuccess<UserResponse> onSuccess, OnError onError);
Routine UpdateLeaderboardData(std::string token, LeaderboardRequest figures,
                              OnSuccess<LeaderboardUpdateResponse> onSuccess, OnError onError);
Routine UpdateUserMetadata(std::string token, UserMetadataRequest user, OnSuccess<UserResponse> onSuccess,
                           OnError onError);

} // namespace corvane::leaderboard::ApiRequests
