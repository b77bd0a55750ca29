// The device's accounts with rating servers, which all three save slots share.
#pragma once

#include "Leaderboard/Records.h"

namespace corvane::leaderboard {

/// A token is kept with the address of the server that issued it, and goes to no other: a game whose settings
/// name another server registers with it anew, and finds its old account again when they name the old one.
struct AuthData {
    /// The secret that holds the tokens. Before they were kept with their servers it held one token alone,
    /// which belongs to the server in force when it is first read.
    static constexpr const char* TokenKey = "AccessToken";

    /// The token of the server in force. Empty if it issued none, or if the secret has not been loaded yet.
    /// Never log it.
    static std::string Token();
    /// Whether a token of another server is kept.
    static bool HasOtherServersToken();
    /// For the server in force; the tokens of other servers stay.
    static void SetToken(const std::string& token);
    static void DeleteToken();

    /// There from the launch's first successful login on. Its `id` marks the own row of every board.
    static inline std::optional<UserData> user;
};

} // namespace corvane::leaderboard
