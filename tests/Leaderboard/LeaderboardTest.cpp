// The rating client and its window, with every answer given by hand.
#include "Corvane/Links/FamilyGlue.h"
#include "Engine/ISecrets.h"
#include "Leaderboard/AuthData.h"
#include "Leaderboard/AutoRegistration.h"
#include "Leaderboard/Boards.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>

namespace corvane::test {

namespace {

using namespace leaderboard;

// Page numbers strangers from 0 by row, so this id must stay above any row count in use.
constexpr int OwnId = 777;

// Appends one product per ranking and keeps those already released, so a test can add a tenth
// product to nine.
template <class Product>
void Release(std::vector<std::shared_ptr<Product>>& released, const std::vector<float>& rankings) {
    for (const float ranking : rankings)
        released.emplace_back(std::make_shared<Product>())->ranking = ranking;
}

/// Every row has 100 followers and laptops rated 5. The own company is at `ownIndex`, if anywhere.
LeaderboardResponse Page(int rows, int ownIndex = -1) {
    LeaderboardResponse page{.total = 1000};
    for (int row = 0; row < rows; ++row)
        page.data.push_back(
            {{.score = 100, .avg_notebook_rating = 5}, row, UserData{row == ownIndex ? OwnId : row}});
    return page;
}

/// A company that has registered, and whose first upload is waiting for its answer.
struct Ratings : testing::Test, GameWorld {
    // The address has to be set before Play, which leads to the login answered next. The login,
    // the user request and the first upload end up as sent[0] to sent[2]. The login is answered
    // with success false and still counts, because it carries a user and a token.
    Ratings() {
        runtime->platform.settings.Set("ratingServerUrl", "https://ratings.test/api");
        Play();
        Answer(R"({"success":false,"data":{"user":{"id":777},"access_token":"key"}})", "/login");
        Answer(R"({"data":{"id":777,"company":"Aster","avatar":2}})", "/user");
    }

    // The frame afterwards lets the game take the answer in and send whatever follows from it.
    void Answer(std::string body, std::string_view urlEnd = {}) {
        http->Answer({.body = std::move(body)}, urlEnd);
        Frame();
    }

    // Only the method tells an upload from the fetching of a board at the same path. The count
    // includes the fixture's own upload, so a test starts at 1.
    int Uploads() {
        return int(std::ranges::count_if(http->sent, [](const HttpRequest& request) {
            return request.method == "POST" && request.url.ends_with("/leaderboard");
        }));
    }

    void Open() { Game().ui.Screen("ranking").Activity(true); }

    // The page is stored before the tap, because the board is drawn from its cache.
    void ShowFollowers(const LeaderboardResponse& page) {
        followers.Store(page);
        Tap("ranking/view/boards/followers");
    }

    const Board& followers = *Board::Find(SortField::Score);
    const Board& laptops = *Board::Find(SortField::Avg_notebook_rating);
    const std::string rows = "ranking/view/rows/";
};

TEST_F(Ratings, RequestsCarryTheirHeadersAndBodies) {
    const HttpHeaders::value_type json{"Content-Type", "application/json"},
        accept{"Accept", "application/json"}, bearer{"Authorization", "Bearer key"};
    EXPECT_EQ(http->sent[0].body, R"({"company":"Aster","avatar":0})");
    EXPECT_EQ(http->sent[0].headers, HttpHeaders{json});
    EXPECT_EQ(http->sent[1].body, R"({"metadata":"","company":"Aster","avatar":0})");
    EXPECT_EQ(http->sent[1].headers, (HttpHeaders{json, accept, bearer}));
    // The order of the headers counts in this comparison, and the upload puts its token first.
    EXPECT_EQ(http->sent[2].headers, (HttpHeaders{bearer, json, accept}));
    EXPECT_EQ(http->sent[2].timeoutSeconds, 15);

    Company().followersPoints = 1234.9f;
    // This is 2^53 + 1, which a double cannot hold, so the amount has to stay an integer all the
    // way into the JSON.
    Company().moneyPoints = 9'007'199'254'740'993;
    Company().SetCurrentYear(2014);
    // Unrated phones are left out of their average: 52 over the 8 rated ones is 6.5, where all ten
    // would give 5.2. Nine headphones are too few for a rating and give 0. Laptops do count their
    // zeros, so 5 over 10 is 0.5. All 10 + 9 + 10 products enter device_count.
    Release(Company().products.releasedSmartphones, {8, 8, 0, 8, 0, 4, 4, 4, 8, 8});
    Release(Company().products.releasedHeadphones, std::vector<float>(9, 7));
    Release(Company().products.releasedLaptops, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THAT(ToJson(LeaderboardRequest::Of(Company())),
                testing::MatchesRegex(
                    R"(\{"score":1234,"device_count":29,"avg_device_rating":6.5,)"
                    R"("time_spent_rating":4,"rating_money":9007199254740993,)"
                    R"("avg_headphones_rating":0(\.0)?,"avg_clock_rating":0(\.0)?,)"
                    R"("avg_tv_rating":0(\.0)?,"avg_notebook_rating":0.5,"avg_vr_rating":0(\.0)?\})"));
}

TEST_F(Ratings, RequestsDuringASyncBecomeOneFurtherPassAndItsLatePageIsDropped) {
    // The fixture's upload is still unanswered, so the three calls fall into one running sync and
    // lead to one more upload, not three.
    for (int request = 0; request < 3; ++request)
        Game().autoRegistration.UpdateLeaderboard();
    Answer("{}");
    Answer("{}");
    EXPECT_EQ(Uploads(), 2);

    Answer(ToJson(Page(1)));
    // A total without any data is not a page, so this board's cache is not written.
    Answer(R"({"total":5})", "rating_money");
    // Asks for another sync while the device ratings are still on their way, which makes their
    // page outdated when it arrives.
    Game().autoRegistration.UpdateLeaderboard();
    Answer(ToJson(Page(1)), "avg_device_rating");
    EXPECT_TRUE(Prefs().HasKey("FanatCache"));
    EXPECT_FALSE(Prefs().HasKey("CapitalCache"));
    EXPECT_FALSE(Prefs().HasKey("DeviceRatingCache"));
    EXPECT_EQ(Uploads(), 3);

    // A failed upload ends the pass: no board is asked for and the upload is not repeated.
    http->Answer({.error = "Request timed out"});
    Frame();
    EXPECT_EQ(http->Waiting(), 0);
}

TEST_F(Ratings, LoggingOutAbandonsEveryRequest) {
    Answer("{}");
    Tap("game/menu/settings");
    // Given without a frame, so the answer lies ready but unread when the tap logs the company
    // out.
    http->Answer({.body = ToJson(Page(1))});
    Tap("settings/company/logOut");
    Advance(1);
    EXPECT_FALSE(Prefs().HasKey("FanatCache"));

    Continue();
    EXPECT_EQ(http->Waiting(), 1);
    LogOut();
    EXPECT_EQ(http->Waiting(), 0);
}

TEST_F(Ratings, AUserAnswerWithoutItsUserIdChangesNothing) {
    // The id is missing twice, then zero, a string and a fraction. None of these may pass for a
    // user.
    const char* const lacking[]{"{}", R"({"data":{"company":"Mallory"}})", R"({"data":{"id":0}})",
                                R"({"data":{"id":"777"}})", R"({"data":{"id":7.5}})"};
    for (const char* answer : lacking) {
        LogOut();
        Continue();
        log.clear();
        Answer(answer, "/user");
        EXPECT_EQ(AuthData::user->id, OwnId) << answer;
        // Still the fixture's upload alone: a user answer that cannot be read must not lead to
        // another.
        EXPECT_EQ(Uploads(), 1) << answer;
        EXPECT_TRUE(Logged("Request failed: The answer cannot be read")) << answer;
    }

    LogOut();
    Continue();
    Answer(R"({"data":{"id":777,"company":"Aster"}})", "/user");
    // Now a user has been read in this session, and the bad answers must not overwrite it, not
    // even with the readable company name that one of them carries.
    for (const char* answer : lacking) {
        Game().autoRegistration.LoggedIn();
        Answer(answer, "/user");
    }
    EXPECT_EQ(AuthData::user->company, "Aster");
    EXPECT_EQ(AuthData::user->id, OwnId);
    EXPECT_EQ(Uploads(), 2);
}

TEST_F(Ratings, ATokenGoesOnlyToTheServerThatIssuedIt) {
    const auto carries = [](const HttpRequest& request, const std::string& token) {
        // Returns how often the token occurs, so comparing with 1 also rules out a doubled header.
        return std::ranges::count(request.headers,
                                  HttpHeaders::value_type{"Authorization", "Bearer " + token});
    };
    LogOut();
    // The address changes while logged out. The stored token stays tied to the first server, so
    // the game registers at the new one as if it had none.
    runtime->platform.settings.Set("ratingServerUrl", "https://other.test/api");
    Continue();
    EXPECT_EQ(http->sent.back().url, "https://other.test/api/login");
    EXPECT_EQ(http->sent.back().body, R"({"company":"Aster","avatar":0})");
    EXPECT_TRUE(Logged("The stored token belongs to another rating server and is not sent to this one"));
    Answer(R"({"data":{"user":{"id":5},"access_token":"other"}})", "/login");
    Answer(R"({"data":{"id":5}})", "/user");
    EXPECT_EQ(AuthData::user->id, 5);
    EXPECT_EQ(carries(http->sent.back(), "other"), 1);

    // Going back finds the first server's token still stored, so the user is asked for without a
    // new login.
    LogOut();
    runtime->platform.settings.Set("ratingServerUrl", "https://ratings.test/api");
    Continue();
    EXPECT_EQ(http->sent.back().url, "https://ratings.test/api/user");
    EXPECT_EQ(carries(http->sent.back(), "key"), 1);
    for (const HttpRequest& request : http->sent)
        EXPECT_TRUE(!carries(request, "key") || request.url.starts_with("https://ratings.test/"))
            << request.url;
}

TEST_F(Ratings, ATokenStoredWithoutItsServerBelongsToTheServerInForce) {
    LogOut();
    // Writes the token alone, with no word of the server it came from.
    Secrets().Set(AuthData::TokenKey, "old");
    Continue();
    EXPECT_EQ(http->sent.back().url, "https://ratings.test/api/user");
    EXPECT_EQ(http->sent.back().headers.front().second, "Bearer old");

    // By now the token counts as that of ratings.test, so a new address gets a login without an
    // Authorization header.
    LogOut();
    runtime->platform.settings.Set("ratingServerUrl", "https://other.test/api");
    Continue();
    EXPECT_EQ(http->sent.back().url, "https://other.test/api/login");
    EXPECT_TRUE(http->sent.back().headers.front().first != "Authorization");
}

TEST_F(Ratings, ATokenTravelsOnlyOverHttpsOrToThisMachine) {
    // The whole 127 range, localhost and ::1 are this machine. The refused addresses only look
    // like it: in two the loopback name is the start of a longer host name, and in one it stands
    // before the @, where the host is what follows.
    for (const auto& [address, allowed] : {std::pair{"http://127.0.0.1:8080/api", true},
                                           {"http://127.3.0.1/api", true},
                                           {"http://localhost:8080/api", true},
                                           {"http://[::1]:8080/api", true},
                                           {"http://ratings.test/api", false},
                                           {"http://127.0.0.1.ratings.test/api", false},
                                           {"http://127.0.0.1@ratings.test/api", false},
                                           {"http://localhost.ratings.test:8080/api", false}}) {
        LogOut();
        runtime->platform.settings.Set("ratingServerUrl", address);
        Secrets().Set(AuthData::TokenKey, "old");
        http->sent.clear();
        log.clear();
        Continue();
        EXPECT_EQ(http->sent.size(), allowed ? 1 : 0) << address;
        EXPECT_EQ(Logged("Request failed: Not sent: a token goes only over https"), !allowed) << address;
        // A refusal to send does not cost the token, which is used again once the address allows
        // it.
        EXPECT_EQ(AuthData::Token(), "old") << address;
    }
    // Nor does a registration bring a token back over plain http.
    LogOut();
    // The loop's last address, a refused one, is still in force here. Without a token the game
    // would have to register, and the answer to that would carry one.
    Secrets().Delete(AuthData::TokenKey);
    Continue();
    EXPECT_TRUE(http->sent.empty());
    EXPECT_TRUE(Logged("Ошибка авто-регистрации: Not sent: a token goes only over https"));
}

TEST_F(Ratings, AnAnswerOverOneMebibyteIsUnreadableAndTheCacheStaysAsItWas) {
    // Builds valid JSON of exactly the given size: the opening is padded to two bytes short, and
    // the closing quote and brace fill the rest.
    const auto sized = [](std::size_t size) {
        std::string body = R"({"data":[],"path":")";
        body.resize(size - 2, 'x');
        return body + "\"}";
    };
    // A known page goes in first, so that an overwritten or emptied cache would show.
    followers.Store(Page(2));
    const std::string before = Prefs().GetString(followers.cacheKey);
    Answer("{}");
    Answer(sized((1 << 20) + 1));
    EXPECT_EQ(Prefs().GetString(followers.cacheKey), before);
    EXPECT_TRUE(Logged("Leaderboard refresh failed: The answer cannot be read: it is over 1 MiB"));
    // Exactly 1 MiB is still read, and the failure of the first board does not keep the next from
    // being fetched.
    Answer(sized(1 << 20), "rating_money");
    EXPECT_TRUE(Prefs().HasKey("CapitalCache"));
}

TEST_F(Ratings, StrangersNamesReachTheLogWithTheirControlsEscaped) {
    Answer("{}");
    // The name holds U+009B, DEL, the right-to-left override U+202E and a lone byte that is not
    // UTF-8, which is logged as \x9b. The literal is split before 31m because a hex escape would
    // otherwise take in the digits 3 and 1.
    Answer("{\"data\":[{\"user\":{\"id\":1,\"company\":\"Evil\xc2\x9b"
           "31m\x7f\xe2\x80\xae\x9b\"}}],\r\n\"total\":1}");
    EXPECT_TRUE(Logged(R"(Evil\u009b31m\u007f\u202e\x9b"}}],\r\n"total":1})"));
    // The bytes are taken as unsigned, since as negative chars the bytes of any non-ASCII letter
    // would fall below 0x20.
    for (const std::string& line : log)
        EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            << line;
}

TEST_F(Ratings, AReleaseRewritesTheOwnRowsAtOnce) {
    const Board& devices = *Board::Find(SortField::DeviceCount);
    followers.Store(Page(3));
    devices.Store(Page(3, 2));
    laptops.Store(Page(3, 2));

    // Nine laptops are one short of a rating, so the own row leaves the laptop board. On the
    // device board it rises to the top with 9 and keeps the stored score of 100. The followers
    // page has no own row and gets none.
    Release(Company().products.releasedLaptops, std::vector<float>(9, 8));
    Game().Area<FamilyGlue<logic::LaptopFamily>>().Released();
    EXPECT_EQ(laptops.Cached()->data.size(), 2);
    EXPECT_EQ(followers.Cached()->data.size(), 3);
    EXPECT_EQ(devices.Cached()->data[0].device_count, 9);
    EXPECT_EQ(devices.Cached()->data[0].score, 100);

    // The tenth laptop brings a rating of 80 / 10 = 8, which puts the own row back, above the
    // strangers' 5.
    Release(Company().products.releasedLaptops, {8});
    Game().Area<FamilyGlue<logic::LaptopFamily>>().Released();
    EXPECT_EQ(laptops.Cached()->data[0].user->id, OwnId);
    EXPECT_EQ(laptops.Cached()->data[0].avg_notebook_rating, 8);
    EXPECT_EQ(laptops.Cached()->total, 1001);
    Answer("{}");
    // Both releases came while the first upload was waiting, so they share one further upload.
    EXPECT_EQ(Uploads(), 2);
}

TEST_F(Ratings, ACompanyBelowThePageGetsAnEstimatedPlace) {
    Open();
    // A total that leaves out the own company, or that the server got wrong, still puts it behind the page.
    for (const auto& [own, total, place] : {std::tuple{50.f, 1000, "510"},
                                            {100.f, 1000, "21"},
                                            {0.f, 1000, "1,000"},
                                            {0.f, 20, "21"},
                                            {50.f, 5, "21"},
                                            {0.f, 0, "21"}}) {
        Company().followersPoints = own;
        LeaderboardResponse page = Page(20);
        page.total = total;
        ShowFollowers(page);
        EXPECT_EQ(TextAt(rows + "20/place"), place) << own << " of " << total;
        EXPECT_EQ(TextAt(rows + "20/name"), "Aster");
        EXPECT_TRUE(Shown(rows + "20/own"));
        EXPECT_FALSE(Shown(rows + "19/last"));
    }
}

TEST_F(Ratings, TheListScrollsToTheOwnRow) {
    Open();
    // Rows near an end cannot be centred, so the position stops at 1 for the top and at 0 for the
    // bottom.
    for (const auto& [own, position] : {std::pair{2, 1.f}, {9, 0.525f}, {17, 0.f}}) {
        ShowFollowers(Page(20, own));
        EXPECT_FLOAT_EQ(Scene().Find("ranking/view/scroll")->Position().y, position);
        // The company is on the page itself, so no extra row is added below it.
        EXPECT_FALSE(Shown(rows + "20"));
    }
}

TEST_F(Ratings, StrangersRowsCannotBreakABoard) {
    // The null row is dropped, so the three others become rows 0 to 2. A row without a user stays,
    // with a blank name, and a score that is no number becomes 0.
    Prefs().SetString("FanatCache", R"({"from":null,"total":1e30,"data":[null,
        {"user":{"id":1,"company":"Two\nlines","avatar":-5},"score":1e300},
        {"user":null,"score":"many"},
        {"user":{"id":2,"company":7,"avatar":9999999999},"score":1500}]})");
    Open();
    EXPECT_EQ(TextAt(rows + "0/name"), "Two lines");
    EXPECT_EQ(TextAt(rows + "1/name"), "");
    EXPECT_EQ(TextAt(rows + "1/score"), "0");
    EXPECT_EQ(TextAt(rows + "2/score"), "1,5K");
    // A score beyond the range of 64 bits is held at the largest value instead of overflowing.
    EXPECT_EQ(followers.Cached()->data[0].score, std::numeric_limits<std::int64_t>::max());
    for (const char* logo : {"0/logo", "2/logo"})
        EXPECT_EQ(static_cast<Image*>(Scene().Find(rows + logo))->Value(), "logos/logo-00.svg");
}

TEST_F(Ratings, ABoardShowsOnlyWhatBelongsOnIt) {
    // The page claims a rating for the own company, which has released no laptops. Its row is left
    // out, and the two strangers move up to rows 0 and 1.
    laptops.Store(Page(3, 0));
    Open();
    Tap("ranking/view/boards/laptop");
    EXPECT_EQ(TextAt(rows + "0/score"), "5.0");
    EXPECT_FALSE(Shown(rows + "0/own"));
    EXPECT_FALSE(Shown(rows + "2"));

    Tap("ranking/view/boards/followers");
    EXPECT_FALSE(Shown(rows + "0"));
    Advance(1);
    EXPECT_TRUE(Shown("ranking/view/empty"));
    // The first two answers go to the fixture's upload and to the one that opening the window
    // asked for. The third is the followers page, which appears without the window being opened
    // again.
    Answer("{}");
    Answer("{}");
    Answer(ToJson(Page(2)));
    EXPECT_TRUE(Shown(rows + "0"));
    EXPECT_FALSE(Shown("ranking/view/empty"));
}

TEST_F(Ratings, TheWindowSyncsAtMostOnceInThreeMinutes) {
    // The waits add up: 170 seconds after the first opening is too soon, 181 is past the three
    // minutes.
    for (const auto& [wait, uploads] : {std::pair{0.f, 2}, {170.f, 2}, {11.f, 3}}) {
        // Fails the upload still waiting, so that a running sync is not what holds the next one
        // back.
        if (http->Waiting() > 0)
            http->Answer({.error = "HTTP 500"});
        Advance(wait + FrameSeconds);
        Open();
        Tap("ranking/back");
        EXPECT_EQ(Uploads(), uploads);
    }
}

TEST_F(Ratings, TheHubsButtonFollowsTheProbe) {
    runtime->platform.settings.Set("connectivityUrl", "https://probe.test");
    Tap("game/menu/company");
    // The probe is left unanswered for just over five seconds, which counts as offline, and the
    // ranking button can then no longer be tapped.
    Advance(5.1f);
    EXPECT_TRUE(Shown("company/connection/offline"));
    EXPECT_THROW(Tap("company/menu/ranking"), std::logic_error);

    Tap("company/back");
    Tap("game/menu/company");
    // An answer after four seconds is still in time.
    Advance(4);
    Answer("", "probe.test");
    EXPECT_FALSE(Shown("company/connection/offline"));
    Tap("company/menu/ranking");
}

} // namespace

} // namespace corvane::test
