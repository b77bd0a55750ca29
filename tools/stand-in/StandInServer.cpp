/*
 * Answers the game's rating requests from a list of companies that starts with invented rivals.
 * Requests arrive on the HTTP library's threads and pass through Serve(), which logs them, then
 * sends either the fault that is set or what Answer() finds. One mutex guards the companies,
 * tokens, log and fault, while the clock and the ending flag are atomic. Logging in adds a company
 * and a token for it; later calls use that token to find the company again.
 */
#include "stand-in/StandInServer.h"

#include "Engine/Random.h"
#include "Leaderboard/Boards.h"

#include <fmt/chrono.h>
#include <httplib.h>

namespace corvane::standin {

using namespace leaderboard;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t PageSize = 20;

// Values in braces are evaluated from left to right, so one seed gives the same figures each time.
// Reordering the draws changes every rival.
LeaderboardRequest RivalFigures(Random& random) {
    const auto rating = [&] { return random.Range(4.0f, 9.9f); };
    return {random.Range(100, 9'000'000),
            random.Range(1, 120),
            rating(),
            random.Range(1, 30),
            random.Range(1, 9000) * std::int64_t(100'000),
            rating(),
            rating(),
            rating(),
            rating(),
            rating()};
}

// Eight names by four trades make 32 rivals with ids 1 to 32, more than a page holds. The id is
// always the index plus one, a rule that Register() keeps.
std::vector<LeaderboardWithUser> Rivals() {
    Random random(1);
    std::vector<LeaderboardWithUser> rivals;
    for (const char* name :
         {"Quillon", "Brisca", "Ondura", "Velmark", "Tessaly", "Kovrin", "Mirelle", "Fennox"})
        for (const char* trade : {" Labs", " Works", " Devices", " & Sons"}) {
            const int id = int(rivals.size()) + 1;
            rivals.push_back({RivalFigures(random), id, UserData{id, std::string(name) + trade, id % 20}});
        }
    return rivals;
}

// JSON that yields no record counts as a default one, so a bad body gets no error answer.
template <class Record>
Record Body(const std::string& json) {
    return FromJson<Record>(json).value_or(Record());
}

} // namespace

StandInServer::StandInServer() : companies_(Rivals()), server_(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const auto& request, auto& response) { Serve(request, response); };
    // A connection that is kept alive would hold up the server's end.
    server_->Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0)
        throw std::runtime_error("the stand-in server found no free port");
    // The port is bound before the thread starts, so Address() is valid once the constructor
    // returns. The loop below waits for the server to run, because a stop() that came earlier
    // would have no effect and the destructor would then hang in join().
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(1ms);
}

StandInServer::~StandInServer() {
    // Set before stopping, to release handlers held by a silent fault; the listening thread waits
    // for them before it ends.
    ending_ = true;
    server_->stop();
    thread_.join();
}

std::string StandInServer::SettingsJson() const {
    // Doubled braces are literal ones, and {0} is the address, used three times.
    return fmt::format(R"({{"ratingServerUrl": "{0}/api", "connectivityUrl": "{0}/", )"
                       R"("timeUrl1": "{0}/", "timeUrl2": "", "timeUrl3": ""}})",
                       Address());
}

void StandInServer::SetFault(std::optional<Fault> fault) {
    const std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
}

void StandInServer::ForgetTokens() {
    const std::lock_guard lock(mutex_);
    tokens_.clear();
}

std::vector<std::string> StandInServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void StandInServer::Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request.method + " " + request.target);
    // A time of 0 means that none was set, so the machine's clock is used.
    const std::time_t now = time_ ? std::time_t(time_) : std::time(nullptr);
    const std::optional<Fault> fault = fault_;
    if (!fault || fault->dated)
        response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now)));
    // Under a fault Answer() is not called, so the request is logged but changes no company or
    // token.
    const std::optional<std::string> body = fault ? fault->body : Answer(request);
    // Released before the wait below. A silent answer would otherwise block all other requests,
    // and the caller's SetFault() and Requests() too.
    lock.unlock();

    response.status = fault ? fault->status : body ? 200 : 401;
    response.set_content(body.value_or("{}"), "application/json");
    // Comes after the status, which set_redirect() replaces with 302.
    if (fault && !fault->redirectTo.empty())
        response.set_redirect(fault->redirectTo);
    // This looks at the copy of the fault, so clearing the fault does not free a request already
    // waiting.
    while (fault && fault->silent && !ending_)
        std::this_thread::sleep_for(5ms);
}

// Runs with the mutex held by Serve() and must not lock it again. The order of the tests decides
// who needs a token: paths outside /api/, logging in and reading a board come before the check.
std::optional<std::string> StandInServer::Answer(const httplib::Request& request) {
    const std::string route = request.method + " " + request.path;
    if (!request.path.starts_with("/api/"))
        return "{}";
    if (route == "POST /api/login")
        return Register(request.body);
    if (route == "GET /api/leaderboard")
        return Page(request.get_param_value("sort_field"));
    const auto token = tokens_.find(request.get_header_value("Authorization"));
    if (token == tokens_.end())
        return std::nullopt;
    LeaderboardWithUser& company = companies_[token->second];
    if (route == "POST /api/leaderboard") {
        company = {Body<LeaderboardRequest>(request.body), company.id, company.user};
        return ToJson(LeaderboardUpdateResponse{true, {company, company.id, company.id}});
    }
    // Any other route with a valid token gets the company's user back, and PUT changes it first.
    if (const auto user = Body<UserMetadataRequest>(request.body); route == "PUT /api/user")
        company.user = {company.id, user.company, user.avatar, user.metadata};
    return ToJson(UserResponse{true, *company.user});
}

std::string StandInServer::Register(const std::string& body) {
    const auto request = Body<UserRequest>(body);
    const UserData user{int(companies_.size()) + 1, request.company, request.avatar};
    const std::string token = fmt::format("stand-in-token-{}", user.id);
    tokens_["Bearer " + token] = companies_.size();
    companies_.push_back({{}, user.id, user});
    return ToJson(AuthResponse{true, {user, token}});
}

// Sorts a copy, since tokens refer to companies by index. An unknown field falls back to the first
// board. Cutting to 20 adds no blank entries, as the list starts at 32 and never shrinks.
std::string StandInServer::Page(const std::string& field) const {
    const auto board = std::ranges::find(Boards, field, &Board::field);
    LeaderboardResponse page{.current_page = 1, .data = companies_, .total = int(companies_.size())};
    (board == Boards.end() ? Boards.front() : *board).Sort(page.data);
    page.data.resize(PageSize);
    return ToJson(page);
}

} // namespace corvane::standin
