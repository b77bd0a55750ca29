#include "Leaderboard/ApiRequests.h"

#include "Engine/AppSettings.h"
#include "Engine/IHttp.h"
#include "Engine/Log.h"

namespace corvane::leaderboard::ApiRequests {

namespace {

using Header = HttpHeaders::value_type;

constexpr float TimeoutSeconds = 15;
/// A page of twenty rows is a few kilobytes; a longer answer is no answer of the rating server's.
constexpr std::size_t MaxAnswerBytes = std::size_t(1) << 20;
const Header AcceptJson{"Accept", "application/json"};
const Header ContentIsJson{"Content-Type", "application/json"};

Header Bearer(const std::string& token) {
    return {"Authorization", "Bearer " + token};
}

/// What a request writes to the log when it ends.
struct Logging {
    bool answer = false;
    void (*error)(std::string_view) = nullptr;
};

void LogAnswer(const auto&, const std::string& body) {
    Log::Info(body);
}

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

template <class Response>
Routine Exchange(HttpRequest request, Logging logging, OnSuccess<Response> onSuccess, OnError onError) {
    std::optional<Response> answer;
    request.maxBodyBytes = MaxAnswerBytes;
    HttpResponse response;
    co_await Fetch(request, response);
    const std::string error = response.error.empty() ? Read(response.body, answer) : response.error;
    if (answer && logging.answer)
        LogAnswer(*answer, response.body);
    if (answer) {
        if (onSuccess)
            onSuccess(*answer);
        co_return;
    }
    if (logging.error)
        logging.error(error);
    if (onError)
        onError(error);
}

Routine Refuse(OnError onError) {
    if (onError)
        onError("Invalid sort field");
    co_return;
}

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
    return Exchange(CreateLeaderboardRequest(*board), {.answer = true, .error = Log::Error}, onSuccess,
                    onError);
}

Routine Login(UserRequest user, OnSuccess<AuthResponse> onSuccess, OnError onError) {
    const HttpRequest request{"POST", Host() + "/login", {ContentIsJson}, ToJson(user)};
    return Exchange(request, {.answer = true, .error = Log::Error}, onSuccess, onError);
}

Routine GetUserData(std::string token, OnSuccess<UserResponse> onSuccess, OnError onError) {
    const HttpRequest request{"GET", Host() + "/user", {Bearer(token), AcceptJson}};
    const auto logError = [](std::string_view error) { Log::Error("Request failed: " + std::string(error)); };
    return Exchange(request, {.error = logError}, onSuccess, onError);
}

Routine UpdateLeaderboardData(std::string token, LeaderboardRequest figures,
                              OnSuccess<LeaderboardUpdateResponse> onSuccess, OnError onError) {
    const HttpRequest request{"POST",
                              Host() + "/leaderboard",
                              {Bearer(token), ContentIsJson, AcceptJson},
                              ToJson(figures),
                              TimeoutSeconds};
    return Exchange(request, {.answer = true}, onSuccess, onError);
}

Routine UpdateUserMetadata(std::string token, UserMetadataRequest user, OnSuccess<UserResponse> onSuccess,
                           OnError onError) {
    const HttpRequest request{
        "PUT", Host() + "/user", {ContentIsJson, AcceptJson, Bearer(token)}, ToJson(user)};
    return Exchange(request, {.error = Log::Info}, onSuccess, onError);
}

} // namespace corvane::leaderboard::ApiRequests
