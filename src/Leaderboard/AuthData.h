// The device's one account with the rating server, which all three save slots share.
#pragma once

#include "Engine/ISecrets.h"
#include "Leaderboard/Records.h"

namespace corvane::leaderboard {

struct AuthData {
    static constexpr const char* TokenKey = "AccessToken";

    /// Empty until the device is registered. Never log it.
    static std::string Token() { return Secrets().Get(TokenKey); }

    /// There from the launch's first successful login on. Its `id` marks the own row of every board.
    static inline std::optional<UserData> user;
};

} // namespace corvane::leaderboard
