// The whole game against the stand-in server, over real HTTP on the loopback address.
#include "stand-in/StandInServer.h"

#include "Leaderboard/ApiRequests.h"
#include "Leaderboard/AuthData.h"
#include "Logic/Dynamic/Profile.h"
#include "Platform/Network/QtHttp.h"
#include "support/GameWorld.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace corvane::test {

namespace {

using namespace leaderboard;
using standin::StandInServer;
using testing::Contains;

// Qt keeps a reference to the argument count, so it is declared before the application. As a base
// of the fixture, the application exists before the server and the client and outlives them.
struct EventLoop {
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
};

struct StandIn : testing::Test, EventLoop, GameWorld {
    // Runs after the members are initialised, so the server and the client declared below already
    // exist.
    StandIn() { Connect(); }

    void Connect() {
        runtime->platform.http = client;
        runtime->platform.settings.Merge(server.SettingsJson(), "stand-in");
    }

    /// Until no request is on its way and no answer leads to another.
    void Settle() {
        // Waiting for the network resets the count, so the loop ends after two frames in a row
        // with nothing under way. One would not do, as the frame that takes in an answer may send
        // the next request.
        for (int quietFrames = 0; quietFrames < 2; Frame())
            for (++quietFrames; client->Busy(); quietFrames = 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    HttpResponse Send(const HttpRequest& request) {
        const std::unique_ptr<HttpCall> call = client->Send(request);
        Settle();
        return call->response.value();
    }

    void ComeBack() {
        LogOut();
        Continue();
        Settle();
    }

    StandInServer server;
    std::shared_ptr<platform::QtHttp> client = std::make_shared<platform::QtHttp>();
};

TEST_F(StandIn, AFirstCompanyRegistersUploadsAndFetchesTheTenBoards) {
    // The fortune puts Aster at the top of the money board, which the gold medal further down
    // relies on.
    Play("company.json", [](logic::Profile& company) { company.moneyPoints = 7'000'000'000; });
    Settle();

    std::vector<std::string> requests = server.Requests();
    // The PUT may arrive at any point among the others, so it is taken out before the order is
    // compared. The returned count proves that it came exactly once.
    EXPECT_EQ(std::erase(requests, "PUT /api/user"), 1);
    std::vector<std::string> expected{"POST /api/login", "POST /api/leaderboard", "GET /api/leaderboard"};
    for (const std::string field :
         {"rating_money", "avg_device_rating", "avg_headphones_rating", "avg_clock_rating", "avg_tv_rating",
          "device_count", "time_spent_rating", "avg_notebook_rating", "avg_vr_rating"})
        expected.push_back("GET /api/leaderboard?sort_field=" + field);
    EXPECT_EQ(requests, expected);
    for (const char* key : {"FanatCache", "CapitalCache", "DeviceRatingCache", "HeadphonesRatingCache",
                            "ClockRatingCache", "TelevisionRatingCache", "DeviceCountCache", "TimespentCache",
                            "NotebookRatingCache", "VRRatingCache"})
        EXPECT_THAT(Prefs().GetString(key), testing::HasSubstr("\"total\":33")) << key;

    Tap("game/menu/company");
    Tap("company/menu/ranking");
    Tap("ranking/view/boards/money");
    EXPECT_EQ(TextAt("ranking/view/rows/0/name"), "Aster");
    EXPECT_TRUE(Shown("ranking/view/rows/0/medals/gold"));

    const std::string token = AuthData::Token();
    // Has to stop the test, since an empty token would be found in any text and make the next two
    // checks meaningless.
    ASSERT_NE(token, "");
    EXPECT_FALSE(Logged(token));
    EXPECT_THAT(files->contents["preferences.json"], testing::Not(testing::HasSubstr(token)));
}

TEST_F(StandIn, TheDevicesAccountOutlastsARestartAndTakesTheNextCompanysName) {
    Found(0, "Aster");
    Settle();
    const int id = AuthData::user.value().id;
    Restart();
    // Points the restarted game at the same server before the second company is founded.
    Connect();
    Found(1, "Borealis");
    Settle();
    EXPECT_EQ(AuthData::user.value().id, id);
    EXPECT_EQ(AuthData::user.value().company, "Borealis");
}

TEST_F(StandIn, OnlyA401CostsTheTokenAndTheNextLoginRegistersAnew) {
    Play();
    Settle();
    const std::string first = AuthData::Token();
    // The body says 401 but the status is 500, and only the status may cost the token.
    server.SetFault({{.status = 500, .body = "401"}});
    ComeBack();
    EXPECT_EQ(AuthData::Token(), first);

    server.SetFault({});
    // The server now answers the stored token with a 401. That visit only deletes it, and the next
    // one registers and gets another.
    server.ForgetTokens();
    ComeBack();
    EXPECT_TRUE(Logged("Request failed: HTTP 401"));
    EXPECT_EQ(AuthData::Token(), "");
    ComeBack();
    EXPECT_THAT(AuthData::Token(), testing::AllOf(testing::Ne(""), testing::Ne(first)));
}

TEST_F(StandIn, AGarbageRegistrationFailsAndStoresNothing) {
    // Without a Settle the first login stays unanswered, so there is no token and each ComeBack
    // tries to register anew.
    Play();
    // The last three are valid JSON that lacks the token, lacks the id or has an id of 0.
    for (const char* garbage : {"<html>", "", "[]", R"({"success":true,"data":{"user":{"id":3}}})",
                                R"({"success":true,"data":{"user":{"company":"Aster"},"access_token":"t"}})",
                                R"({"success":true,"data":{"user":{"id":0},"access_token":"t"}})"}) {
        server.SetFault({{.body = garbage}});
        log.clear();
        ComeBack();
        EXPECT_TRUE(Logged("Ошибка авто-регистрации: The answer cannot be read")) << garbage;
        EXPECT_FALSE(AuthData::user);
        EXPECT_EQ(AuthData::Token(), "");
    }
}

TEST_F(StandIn, TheClientGivesUpOnSilenceAndNamesNoAddress) {
    server.SetFault({{.silent = true}});
    EXPECT_EQ(Send({.url = server.Address() + "/401", .timeoutSeconds = 0.2f}).error, "Request timed out");
    // Nothing is expected to listen on port 1, so the connection is refused at once.
    EXPECT_EQ(Send({.url = "http://127.0.0.1:1/401"}).error, "No connection: ConnectionRefusedError");
    EXPECT_EQ(Send({.url = "/login"}).error, "No connection");
}

TEST_F(StandIn, TheClientReadsNoAnswerOverItsLimit) {
    // The limit itself is still allowed: 1,048,576 bytes pass and one more fails.
    for (const auto& [size, error] :
         {std::pair{std::size_t(1) << 20, ""}, {(std::size_t(1) << 20) + 1, "Answer too large"}}) {
        server.SetFault({{.body = std::string(size, ' ')}});
        EXPECT_EQ(Send({.url = server.Address(), .maxBodyBytes = std::size_t(1) << 20}).error, error) << size;
    }
}

TEST_F(StandIn, ATokenFollowsNoRedirectToAnotherServer) {
    StandInServer other;
    server.SetFault({{.redirectTo = other.Address() + "/"}});
    // With a token the redirect ends in an error and the other server hears nothing. The same
    // redirect is followed below when no token is sent.
    EXPECT_NE(Send({.url = server.Address(), .headers = {{"Authorization", "Bearer x"}}}).error, "");
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_EQ(Send({.url = server.Address()}).error, "");
    EXPECT_THAT(other.Requests(), Contains("GET /"));
}

TEST_F(StandIn, SevenDaysInARowPayEveryRewardAndEndTheStreak) {
    Play();
    // The game is paused so that the rewards are the only thing that changes the money and the
    // research points.
    Tap("game/speed/pause");
    const std::int64_t money = Company().moneyPoints;
    const float research = Company().enhancePoints;
    for (int day = 1; day <= 7; ++day) {
        // Steps of 30 hours are longer than the day a reward takes to return and shorter than the
        // two days that break the streak.
        server.SetTime(1'800'000'000 + day * 30 * 3600);
        Tap("game/daily/icon");
        Settle();
        Tap("game/daily/panel/days/" + std::to_string(day));
        Settle();
    }
    EXPECT_FALSE(Shown("game/daily/panel"));
    // The sums are compared after a restart, which shows that the rewards were saved and that the
    // icon stays away.
    Restart();
    Continue();
    EXPECT_EQ(Company().moneyPoints, money + 42'000'000);
    EXPECT_EQ(Company().enhancePoints, research + 400);
    EXPECT_FALSE(Shown("game/daily/icon"));
}

// The panel was opened with the time, and the claim's own request for it fails: the player may tap again.
TEST_F(StandIn, AClaimThatGetsNoTimeChangesNothing) {
    Play();
    Tap("game/speed/pause");
    const std::int64_t money = Company().moneyPoints;
    const std::string timer = "game/daily/panel/timer";
    // Three ways to get no time: an error status, an answer without a date and a body one byte
    // over 1 MiB.
    for (const StandInServer::Fault& fault :
         {StandInServer::Fault{.status = 503}, StandInServer::Fault{.dated = false},
          StandInServer::Fault{.body = std::string((std::size_t(1) << 20) + 1, ' ')}}) {
        // Cleared on each turn so that the panel opens with a valid time and only the claim meets
        // the fault.
        server.SetFault(std::nullopt);
        Tap("game/daily/icon");
        Settle();
        ASSERT_EQ(TextAt(timer), "Reward available!");
        server.SetFault(fault);
        log.clear();
        Tap("game/daily/panel/days/1");
        Settle();
        EXPECT_TRUE(Logged("Ошибка получения интернет-времени при выдаче награды!")) << fault.status;
        EXPECT_EQ(TextAt(timer), "Reward available!") << fault.status;
        EXPECT_TRUE(Shown("game/daily/panel/days/1/current"));
        EXPECT_FALSE(Shown("game/daily/panel/failed"));
        EXPECT_EQ(Company().moneyPoints, money);
        EXPECT_EQ(Prefs().GetInt("DailyReward_Claimed"), 0);
    }
    // The same tap now pays the first day's reward, so the failed claims have not used it up.
    server.SetFault(std::nullopt);
    Tap("game/daily/panel/days/1");
    Settle();
    EXPECT_EQ(Company().moneyPoints, money + 2'000'000);
    EXPECT_TRUE(Shown("game/daily/panel/days/1/claimed"));
}

TEST_F(StandIn, TwoDaysAwayStartTheStreakAgain) {
    Play();
    // 49 hours are just over two days, so on the second turn day 1 is open again instead of day 2.
    for (const int hour : {0, 49}) {
        server.SetTime(1'800'000'000 + hour * 3600);
        Tap("game/daily/icon");
        Settle();
        EXPECT_FALSE(Shown("game/daily/panel/days/1/claimed"));
        Tap("game/daily/panel/days/1");
        Settle();
        EXPECT_TRUE(Shown("game/daily/panel/days/1/claimed"));
        EXPECT_EQ(TextAt("game/daily/panel/timer"), " 23:59:59");
    }
}

} // namespace

} // namespace corvane::test
