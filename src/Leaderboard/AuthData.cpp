/*
 * Keeps a list of tokens, each beside the address of its server, as JSON text in a single secret.
 * Every public method reads the list afresh through `Stored` and compares its entries with the
 * present `ApiRequests::Host()`, so a change of the settings takes effect at the next call.
 * `SetToken` and `DeleteToken` first drop the entry of the server in force, so that setting a
 * token replaces the old one, and then write the whole list back through `Store`.
 */
#include "Leaderboard/AuthData.h"

#include "Engine/ISecrets.h"
#include "Engine/Json.h"
#include "Engine/Log.h"
#include "Leaderboard/ApiRequests.h"

#include <algorithm>

namespace corvane::leaderboard {

namespace {

struct IssuedToken {
    std::string server;
    std::string token;

    void Describe(json::Fields& fields) { JSON_FIELDS(fields, server, token); }
};

using IssuedTokens = std::vector<IssuedToken>;

void Store(IssuedTokens tokens) {
    // The secret is removed rather than left holding an empty list.
    if (tokens.empty())
        Secrets().Delete(AuthData::TokenKey);
    else
        Secrets().Set(AuthData::TokenKey, json::ToText(tokens));
}

IssuedTokens Stored() {
    const std::string stored = Secrets().Get(AuthData::TokenKey);
    // A list is a JSON array, so its text begins with a bracket; other text is taken for a lone
    // token.
    if (stored.starts_with('[')) {
        try {
            return json::FromText<IssuedTokens>(stored);
        } catch (const json::Error&) {
            Log::Warning("The stored tokens cannot be read, so the device registers anew");
            return {};
        }
    }
    // A token from before they were kept with their servers. Were it left without one, a later change of
    // the settings would send it to another server.
    const std::string server = ApiRequests::Host();
    // With no server in the settings, a lone token stays in the secret untouched until one is
    // named.
    if (stored.empty() || server.empty())
        return {};
    Log::Info("The stored token names no server, so it is kept for the rating server now in the settings");
    IssuedTokens tokens{{server, stored}};
    Store(tokens);
    return tokens;
}

void ForgetServerInForce(IssuedTokens& tokens) {
    std::erase_if(tokens, [](const IssuedToken& issued) { return issued.server == ApiRequests::Host(); });
}

} // namespace

std::string AuthData::Token() {
    const IssuedTokens tokens = Stored();
    const auto own = std::ranges::find(tokens, ApiRequests::Host(), &IssuedToken::server);
    return own == tokens.end() ? "" : own->token;
}

bool AuthData::HasOtherServersToken() {
    IssuedTokens tokens = Stored();
    ForgetServerInForce(tokens);
    return !tokens.empty();
}

void AuthData::SetToken(const std::string& token) {
    IssuedTokens tokens = Stored();
    ForgetServerInForce(tokens);
    tokens.push_back({ApiRequests::Host(), token});
    Store(std::move(tokens));
}

void AuthData::DeleteToken() {
    IssuedTokens tokens = Stored();
    ForgetServerInForce(tokens);
    Store(std::move(tokens));
}

} // namespace corvane::leaderboard
