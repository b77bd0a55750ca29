/*
 * Builds the requests to the rating server and runs them through one path. Each request function
 * puts together an `HttpRequest` and a `Handling` and hands both to `Exchange` with the callbacks;
 * that routine checks where a token would go, sends, parses the answer, logs and calls back. The
 * one exception is an unknown sort, which `Refuse` answers without a request. Errors travel as
 * text, and an empty one from `Read` stands for success.
 */
#include "Leaderboard/ApiRequests.h"

#include "Engine/AppSettings.h"
#include "Engine/IHttp.h"
#include "Engine/Log.h"
#include "Engine/Strings.h"

#include <algorithm>

namespace corvane::leaderboard::ApiRequests {

namespace {

using Header = HttpHeaders::value_type;

constexpr float TimeoutSeconds = 15;
/// A page of twenty rows is a few kilobytes; a longer answer is no answer of the rating server's.
constexpr std::size_t MaxAnswerBytes = std::size_t(1) << 20;
/// With no digits, which a caller could take for a status.
constexpr const char* NotSent = "Not sent: a token goes only over https, or over http to this machine";
const Header AcceptJson{"Accept", "application/json"};
const Header ContentIsJson{"Content-Type", "application/json"};

Header Bearer(const std::string& token) {
    return {"Authorization", "Bearer " + token};
}

/// How a request is made, and what it writes to the log when it ends.
struct Handling {
    /// It sends the account's token, or brings one back.
    bool secret = false;
    // Writes an answer that could be read to the log.
    bool answer = false;
    // Null leaves the report to the caller's `onError`, as in `UpdateLeaderboardData`.
    void (*error)(std::string_view) = nullptr;
};

bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    const std::vector<std::string_view> parts = Split(host, '.');
    return parts.size() == 4 && parts[0] == "127" && std::ranges::all_of(parts, [](std::string_view part) {
               // Length and digits are checked first, since `stoi` throws on text without a number
               // or with one too large.
               return !part.empty() && part.size() <= 3 &&
                      std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }) &&
                      std::stoi(std::string(part)) <= 255;
           });
}

/// Over https only the server can read what is sent, and over plain http only if it is on this machine. A
/// host that two readers of addresses might tell apart differently counts as another machine.
bool KeepsTokenPrivate(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == url.npos)
        return false;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (scheme == "https")
        return true;
    std::string_view host = url.substr(schemeEnd + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (scheme != "http" || host.find_first_of("@\\%") != host.npos)
        return false;
    host = host.starts_with('[') ? host.substr(0, host.find(']') + 1) : host.substr(0, host.find(':'));
    return IsLoopback(ToLower(host));
}

void LogAnswer(const auto&, const std::string& body) {
    Log::Info(body);
}

// Overload resolution prefers this to the template above, so a login's raw body, which holds the
// token, is not what gets logged.
void LogAnswer(const AuthResponse& answer, const std::string&) {
    Log::Info(ToJson(AuthResponse{answer.success, {answer.data.user, "(hidden)"}}));
}

/// Empty if the answer could be read.
template <class Response>
std::string Read(const std::string& body, std::optional<Response>& answer) {
    std::string fault = "it is over 1 MiB";
    if (body.size() <= MaxAnswerBytes)
        answer = FromJson<Response>(body, &fault);
    return answer ? "" : "The answer cannot be read: " + fault;
}

// Everything is taken by value, because the functions below return the routine and their locals
// end, so its frame must own the request and the callbacks.
template <class Response>
Routine Exchange(HttpRequest request, Handling handling, OnSuccess<Response> onSuccess, OnError onError) {
    std::optional<Response> answer;
    std::string error;
    if (handling.secret && !KeepsTokenPrivate(request.url)) {
        error = NotSent;
    } else {
        request.maxBodyBytes = MaxAnswerBytes;
        HttpResponse response;
        co_await Fetch(request, response);
        error = response.error.empty() ? Read(response.body, answer) : response.error;
        if (answer && handling.answer)
            LogAnswer(*answer, response.body);
    }
    // Filled only by a readable body within the limit, `answer` alone decides which callback runs.
    if (answer) {
        if (onSuccess)
            onSuccess(*answer);
        co_return;
    }
    if (handling.error)
        handling.error(error);
    if (onError)
        onError(error);
}

// Lets a caller treat a bad sort like a failed request. The `co_return` is what makes this
// function a coroutine.
Routine Refuse(OnError onError) {
    if (onError)
        onError("Invalid sort field");
    co_return;
}

// Score goes without a query; the other boards name their field, as in
// `/leaderboard?sort_field=avg_vr_rating`.
HttpRequest CreateLeaderboardRequest(const Board& board) {
    const std::string query = board.sort == SortField::Score ? "" : "?sort_field=" + std::string(board.field);
    return {"GET", Host() + "/leaderboard" + query, {AcceptJson}, "", TimeoutSeconds};
}

} // namespace

std::string Host() {
    return AppSetting("ratingServerUrl");
}

Routine GetLeaderboardData(OnSuccess<LeaderboardResponse> onSuccess, OnError onError, SortField sort) {
    const Board* board = Board::Find(sort);
    if (!board)
        return Refuse(onError);
    // No token is sent or brought back, so `secret` stays false and the page may be logged as it
    // came.
    return Exchange(CreateLeaderboardRequest(*board), {.answer = true, .error = Log::Error}, onSuccess,
                    onError);
}

Routine Login(UserRequest user, OnSuccess<AuthResponse> onSuccess, OnError onError) {
    const HttpRequest request{"POST", Host() + "/login", {ContentIsJson}, ToJson(user)};
    return Exchange(request, {.secret = true, .answer = true, .error = Log::Error}, onSuccess, onError);
}

Routine GetUserData(std::string token, OnSuccess<UserResponse> onSuccess, OnError onError) {
    const HttpRequest request{"GET", Host() + "/user", {Bearer(token), AcceptJson}};
    const auto logError = [](std::string_view error) { Log::Error("Request failed: " + std::string(error)); };
    return Exchange(request, {.secret = true, .error = logError}, onSuccess, onError);
}

Routine UpdateLeaderboardData(std::string token, LeaderboardRequest figures,
                              OnSuccess<LeaderboardUpdateResponse> onSuccess, OnError onError) {
    const HttpRequest request{"POST",
                              Host() + "/leaderboard",
                              {Bearer(token), ContentIsJson, AcceptJson},
                              ToJson(figures),
                              TimeoutSeconds};
    return Exchange(request, {.secret = true, .answer = true}, onSuccess, onError);
}

Routine UpdateUserMetadata(std::string token, UserMetadataRequest user, OnSuccess<UserResponse> onSuccess,
                           OnError onError) {
    const HttpRequest request{
        "PUT", Host() + "/user", {ContentIsJson, AcceptJson, Bearer(token)}, ToJson(user)};
    return Exchange(request, {.secret = true, .error = Log::Info}, onSuccess, onError);
}

} // namespace corvane::leaderboard::ApiRequests
