// Adverts, analytics, the daily reward and its reminders.
#include "Ads/AdsReward.h"
#include "Ads/GameAnalytics.h"
#include "Engine/Preferences.h"
#include "Logic/CorvaneLogic.h"
#include "Services/InternetTime.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/DailyRewards.h"
#include "UI/Stages/Game/DailyStreak.h"
#include "UI/Stages/Game/GameStage.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>

namespace corvane::test {

namespace {

using ads::AdsReward;
using testing::ElementsAre;

// Starts each test inside a running game with two time addresses configured. The second already
// has a query, which the panel's request must extend.
struct Rewards : testing::Test, GameWorld {
    Rewards() {
        runtime->platform.settings.Set("timeUrl1", "https://one.test/");
        runtime->platform.settings.Set("timeUrl3", "https://three.test/?a=b");
        Play();
    }

    // Answers the waiting request with nothing but a date header, then runs a frame so that the
    // game can act on it.
    void TellTime(const std::string& date) {
        http->Answer({.headers = {{"date", date}}});
        Frame();
    }

    // Tapping the icon sends the time request, so the answer has to come after the tap.
    void OpenDailyAt(const std::string& date) {
        Tap("game/daily/icon");
        TellTime(date);
    }

    // The claims below are made at this moment, and later dates are measured from it.
    const std::string noon = "Mon, 01 Mar 2027 12:00:00 GMT";
    const std::string timer = "game/daily/panel/timer";
};

// The handlers write into the list that also receives the analytics events, so one comparison
// covers the order of counting, granting, announcing and logging. The stored 41 must become 42
// before either analytics event is sent.
TEST_F(Rewards, AFinishedAdvertIsCountedGrantedAnnouncedAndLoggedInThatOrder) {
    Prefs().SetInt("RewardedAdTotalCount", 41);
    LogOut();
    Continue();
    Game().ads.GrantTimePromo += [&] { adverts->events.push_back("grant"); };
    Game().ads.OnTimePromoRewarded += [&] { adverts->events.push_back("notice"); };
    Game().ads.RewardTimePromo();
    adverts->Finish();
    EXPECT_THAT(adverts->events, ElementsAre("15 TotalRewardedWatched 42", "8 TotalRewardedWatched index=42",
                                             "grant", "notice", "8 RewardTimePromo"));
    // The new count must also have been stored, not just held in memory.
    Restart();
    EXPECT_EQ(Prefs().GetInt("RewardedAdTotalCount"), 42);
}

// Pointers to members pair each request with the event it should raise. All five events are
// subscribed before the first request, so a grant of the wrong kind would show up in the list.
TEST_F(Rewards, EachKindIsGrantedOnceAndOnlyForItsOwnFinishedAdvert) {
    const std::pair<void (AdsReward::*)(), Event<> AdsReward::*> kinds[]{
        {&AdsReward::RewardCoin, &AdsReward::GrantCoin},
        {&AdsReward::RewardEnhance, &AdsReward::GrantEnhance},
        {&AdsReward::RewardTimePromo, &AdsReward::GrantTimePromo},
        {&AdsReward::RewardTeamPromo, &AdsReward::GrantTeamPromo},
        {&AdsReward::RewardMarketAnalysis, &AdsReward::GrantMarketAnalysis}};
    std::vector<int> granted;
    for (int kind = 0; kind < 5; ++kind)
        Game().ads.*kinds[kind].second += [&granted, kind] { granted.push_back(kind); };
    // Each kind is requested twice. The first advert is closed early, and a finish reported after
    // that must grant nothing. The second finishes, and a repeated report must not grant again, so
    // each number appears once.
    for (const auto& [request, grant] : kinds) {
        (Game().ads.*request)();
        adverts->Close();
        adverts->RewardedVideoFinished();
        (Game().ads.*request)();
        adverts->Finish();
        adverts->RewardedVideoFinished();
    }
    EXPECT_THAT(granted, ElementsAre(0, 1, 2, 3, 4));
}

// Runs once with the clock going and once with it paused, since closing the advert must restore
// the earlier state and not simply start the clock.
TEST_F(Rewards, AnAdvertHoldsTheClockAndLeavesItAsItWas) {
    const logic::GameTime& clock = Game().logic.gameTime;
    for (const bool running : {true, false}) {
        Tap(running ? "game/speed/play" : "game/speed/pause");
        Game().ads.RewardCoin();
        // Escape must not open the settings while the advert is showing.
        system->EscapePressed();
        EXPECT_FALSE(Shown("settings"));
        EXPECT_FALSE(clock.CheckTimeStatus());
        adverts->Close();
        EXPECT_EQ(clock.CheckTimeStatus(), running);
    }
}

TEST_F(Rewards, WithNoAdvertReadyOneIsOnlyAskedFor) {
    adverts->loaded = false;
    // Zeroed so that the one request counted below comes from `RewardCoin`.
    adverts->loadRequests = 0;
    Game().ads.RewardCoin();
    EXPECT_FALSE(adverts->showing);
    EXPECT_EQ(adverts->loadRequests, 1);
    // No advert was shown, so the clock must not be held.
    EXPECT_TRUE(Game().logic.gameTime.CheckTimeStatus());
}

TEST_F(Rewards, TheSnapshotComesEveryTwoMinutesAlsoAfterALogOut) {
    LogOut();
    Prefs().SetInt("PhoneSalesCount", 3);
    Prefs().SetFloat("PostMarkupReviewScore", 7.5f);
    // 121 seconds pass the first two-minute mark; 120 more reach 241, past the second and short of
    // a third, which gives exactly two events.
    Advance(121);
    // A stored amount that is not a whole number is expected to be reported as 0.
    Prefs().SetString("LastMoneyPoints", "12.5");
    Advance(120);
    const std::string lead =
        "8 AutoAnalyticsUpdate phones_sold=3 avg_rating=7.5 followers=0 enhance=0 money=";
    EXPECT_THAT(adverts->events, ElementsAre(lead + "50M", lead + "0"));
}

// Trailing zeros are dropped, so 1000 gives "1K" and not "1.00K". A negative amount is written out
// in full.
TEST(Analytics, FormatsMoney) {
    const std::pair<std::int64_t, const char*> cases[]{{999, "999"},
                                                       {1000, "1K"},
                                                       {1500, "1.5K"},
                                                       {2'500'000, "2.5M"},
                                                       {1'250'000'000, "1.25B"},
                                                       {-5'000'000, "-5000000"}};
    for (const auto& [money, text] : cases)
        EXPECT_EQ(ads::GameAnalytics::FormatMoney(money), text);
}

TEST(InternetTimes, ReadsDatesAndStamps) {
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    // 10:19:37 at an offset of +01:30 is 08:49:37 GMT, the same instant as above.
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 10:19:37 +0130"), 784111777);
    EXPECT_EQ(TimeStamp(784111777), "1994-11-06-08-49-37");
    EXPECT_EQ(ParseTimeStamp("1994-11-06-08-49-37"), 784111777);
    // Both parsers get every text. The last has the form of a stamp but names 31 February, so
    // checking the form alone would let it through.
    for (const char* bad :
         {"", "soon", "Sun, 06 Nov 1994", "Sun, 06 Nov 1994 08:49:37 Mars", "1994-02-31-08-49-37"}) {
        EXPECT_FALSE(ParseHttpDate(bad)) << bad;
        EXPECT_FALSE(ParseTimeStamp(bad)) << bad;
    }
}

TEST(DailyStreaks, TheLastDayStoresItsClaimAsWellAsTheEnd) {
    TestWorld world;
    constexpr std::int64_t start = 1'800'000'000;
    std::int64_t now = start;
    // `now` moves on after each claim, so it ends one interval past the last one; `last` takes
    // that step back.
    for (int day = 0; day < ui::DailyStreak::Days; ++day, now += ui::DailyStreak::RewardIntervalSec) {
        EXPECT_FALSE(ui::DailyStreak::IsFinished()) << day;
        // A refused day stops the test, because the later days build on it.
        ASSERT_TRUE(ui::DailyStreak::Claim(day, now)) << day;
    }
    const std::int64_t last = now - ui::DailyStreak::RewardIntervalSec;
    world.Relaunch();
    EXPECT_TRUE(ui::DailyStreak::IsFinished());
    EXPECT_EQ(Prefs().GetInt("DailyReward_Streak"), ui::DailyStreak::Days);
    EXPECT_EQ(Prefs().GetString("DailyReward_LastSession"), TimeStamp(last));
    // Even after the time that resets a streak, a finished one must not start over.
    EXPECT_FALSE(ui::DailyStreak::Claim(0, now + ui::DailyStreak::ResetStreakSec));
}

TEST_F(Rewards, TheDailyPanelTellsAMissingConnectionFromAMissingDate) {
    // The second address times out in both rounds, so the first decides the message: an HTTP error
    // gives "No connection!", while an answer that arrives without a date gives "Time error!".
    for (const auto& [firstError, text] : {std::pair{"HTTP 503", "No connection!"}, {"", "Time error!"}}) {
        Tap("game/daily/icon");
        http->Answer({.error = firstError});
        Frame();
        // The address already contains "?", so the random value of 32 hex digits must be joined
        // with "&".
        EXPECT_THAT(http->sent.back().url,
                    testing::MatchesRegex(R"(https://three.test/\?a=b&r=[0-9a-f]{32})"));
        http->Answer({.error = "Request timed out"});
        Frame();
        EXPECT_EQ(TextAt(timer), text);
        // `Tap` throws on a button that cannot be pressed: without a time no day can be claimed.
        EXPECT_THROW(Tap("game/daily/panel/days/1"), std::logic_error);
    }
}

TEST_F(Rewards, ATimeAnswerOverOneMebibyteFailsAndTheNextAddressIsAsked) {
    constexpr std::size_t Bound = std::size_t(1) << 20;
    // The window's client stops reading at the bound; another may read an endless answer to its end.
    for (const HttpResponse& oversized :
         {HttpResponse{.error = std::string(AnswerTooLarge)},
          HttpResponse{.headers = {{"date", noon}}, .body = std::string(Bound + 1, ' ')}}) {
        // Cleared so that the second round cannot pass on the message logged by the first.
        log.clear();
        Tap("game/daily/icon");
        EXPECT_EQ(http->sent.back().maxBodyBytes, Bound);
        http->Answer(oversized);
        Frame();
        EXPECT_TRUE(Logged("The time from timeUrl1 was not read: its answer is over 1 MiB"));
        EXPECT_THAT(http->sent.back().url, testing::StartsWith("https://three.test/"));
        http->Answer({.error = "Request timed out"});
        Frame();
        EXPECT_EQ(TextAt(timer), "No connection!");
    }
    // Up to the bound an answer is read.
    Tap("game/daily/icon");
    // Exactly 1,048,576 bytes still count as readable; the case above fails with one more.
    http->Answer({.headers = {{"date", noon}}, .body = std::string(Bound, ' ')});
    Frame();
    EXPECT_EQ(TextAt(timer), "Reward available!");
}

TEST_F(Rewards, ADoubleTapClaimsOnceAndTheDevicesClockCountsForNothing) {
    const std::int64_t money = Company().moneyPoints;
    OpenDailyAt(noon);
    Tap("game/daily/panel/days/1");
    // The second tap comes before any answer to the first.
    Tap("game/daily/panel/days/1");
    // Every waiting request is answered, so a second claim would show in the money.
    while (http->Waiting() > 0)
        TellTime(noon);
    EXPECT_EQ(Company().moneyPoints, money + 2'000'000);

    // Ten days forward on the device; the countdown below must follow the server's date alone.
    system->now += 10 * 86'400;
    // This is 22:58:30 after the claim, which leaves 01:01:30 of the 24 hours.
    OpenDailyAt("Tue, 02 Mar 2027 10:58:30 GMT");
    EXPECT_EQ(TextAt(timer), " 01:01:30");
    EXPECT_THROW(Tap("game/daily/panel/days/2"), std::logic_error);
    OpenDailyAt("Tue, 02 Mar 2027 12:00:00 GMT");
    EXPECT_EQ(TextAt(timer), "Reward available!");

    // The panel stayed open until the streak had run out.
    Tap("game/daily/panel/days/2");
    // The answer to this tap is dated 48 hours after the first claim, so day 2 pays nothing and
    // day 1 becomes current again.
    TellTime("Wed, 03 Mar 2027 12:00:00 GMT");
    EXPECT_EQ(Company().enhancePoints, 0);
    EXPECT_TRUE(Shown("game/daily/panel/days/1/current"));
}

TEST_F(Rewards, AClaimAnsweredInTheFrameOfALogOutCanBeMadeAgain) {
    const std::int64_t money = Company().moneyPoints;
    OpenDailyAt(noon);
    Tap("game/daily/panel/days/1");
    // No frame runs between the answer and the log out, unlike in `TellTime`, so the claim is
    // still unprocessed when the profile closes.
    http->Answer({.headers = {{"date", noon}}});
    Game().LogOutProfile();
    Advance(1);

    Continue();
    OpenDailyAt(noon);
    Tap("game/daily/panel/days/1");
    TellTime(noon);
    Restart();
    Continue();
    // One reward exactly: the interrupted claim is neither lost for good nor paid twice.
    EXPECT_EQ(Company().moneyPoints, money + 2'000'000);
}

TEST_F(Rewards, APanelClosedBeforeTheTimeArrivesStaysClosed) {
    Tap("game/daily/icon");
    Tap("game/daily/panel/close");
    TellTime(noon);
    EXPECT_FALSE(Shown("game/daily/panel"));
    // The late answer still updates the timer text, although the panel stays hidden.
    EXPECT_EQ(TextAt(timer), "Reward available!");
}

TEST_F(Rewards, OnceActivatedThePanelOpensByItselfButOnlyForACompany) {
    // Before the activation, waiting must not send a request.
    Advance(4);
    EXPECT_TRUE(http->sent.empty());
    Game().ui.game.dailyRewards.NotifyFirstPhoneCreated();
    Advance(3.1f);
    TellTime(noon);
    EXPECT_TRUE(Shown("game/daily/panel"));

    LogOut();
    // Outside a company nothing may be asking for the time.
    EXPECT_EQ(http->Waiting(), 0);
    Continue();
    TellTime(noon);
    Tap("game/daily/panel/days/1");
    TellTime(noon);

    LogOut();
    Continue();
    // Day 1 was claimed at this same time, so no reward is due and the panel must stay closed.
    TellTime(noon);
    EXPECT_FALSE(Shown("game/daily/panel"));
}

TEST_F(Rewards, LeavingSchedulesThreeRemindersAndReturningCancelsThem) {
    LocalizationManager::SetLanguage(4);
    system->PauseChanged(true);
    // Both signals arrive on leaving, yet there must be three reminders and not six.
    system->Quitting();
    std::vector<std::pair<std::int64_t, int>> hoursAndBadges;
    // Fire times become whole hours from now: one day, two days and a week.
    for (const LocalNotification& reminder : reminders->scheduled)
        hoursAndBadges.emplace_back((reminder.fireTime - system->now) / 3600, reminder.badgeNumber);
    ASSERT_THAT(hoursAndBadges, ElementsAre(std::pair{24, 1}, std::pair{48, 2}, std::pair{168, 3}));
    EXPECT_EQ(reminders->scheduled[0].title, "Tägliche Belohnung");
    system->PauseChanged(false);
    EXPECT_TRUE(reminders->scheduled.empty());
}

TEST_F(Rewards, WithoutPermissionNoReminderIsScheduled) {
    for (const auto permission : {INotifications::Permission::Pending, INotifications::Permission::Refused}) {
        reminders->permission = permission;
        // Restarting after the change lets the launch itself run under this permission.
        Restart();
        system->PauseChanged(true);
        system->Quitting();
        EXPECT_TRUE(reminders->scheduled.empty());
    }
}

} // namespace

} // namespace corvane::test
