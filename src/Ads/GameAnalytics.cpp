/*
 * Forwards named events to the advert SDK, with a mask that selects the services. The event
 * methods all end in LogServiceInt, and LogEvent fills in the mask for all services. Separately,
 * Update counts down frame time and sends a progress report built from values stored in the
 * preferences, not from the running company.
 */
#include "Ads/GameAnalytics.h"

#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Engine/Time.h"

#include <charconv>

namespace corvane::ads {

namespace {

// The whole text must be a number: "12" gives 12, but "12a" gives 0 because parsing stops before
// the end. A number too large for 64 bits also leaves the value at 0.
std::int64_t WholeNumberOrZero(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

} // namespace

void GameAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    LogServiceInt(name, parameters, AllServices);
}

void GameAnalytics::LogServiceInt(const std::string& name, const EventParameters& parameters, int mask) {
    Adverts().LogEvent(name, parameters, mask);
}

void GameAnalytics::LogImpression(const std::string& type) {
    LogEvent("ad_impression", {{"ad_type", type}});
}

void GameAnalytics::LevelUp(int level) {
    LogEvent("level_complete", {{"level", level}});
}

void GameAnalytics::LoseLevel(int level) {
    LogEvent("level_failed", {{"level", level}});
}

void GameAnalytics::SendAnalytics() {
    LogServiceInt("AutoAnalyticsUpdate",
                  {{"phones_sold", Prefs().GetInt("PhoneSalesCount")},
                   {"avg_rating", Prefs().GetFloat("PostMarkupReviewScore")},
                   {"followers", Prefs().GetInt("LastFollowersPoints")},
                   {"enhance", Prefs().GetInt("LastEnhancePoints")},
                   {"money", FormatMoney(WholeNumberOrZero(Prefs().GetString("LastMoneyPoints")))}},
                  ProgressService);
}

// The largest unit is tried first, so 2500000 is divided to 2.5 and gets "M". Negative amounts
// fall through to the last line and are written in full.
std::string GameAnalytics::FormatMoney(std::int64_t value) {
    if (value >= 1'000'000'000)
        return NumberText(float(value) / 1e9f, 0, 2) + "B";
    if (value >= 1'000'000)
        return NumberText(float(value) / 1e6f, 0, 2) + "M";
    return value < 1000 ? std::to_string(value) : NumberText(float(value) / 1e3f, 0, 1) + "K";
}

void GameAnalytics::Update() {
    secondsLeft_ -= Time::DeltaTime();
    if (secondsLeft_ > 0)
        return;
    // Adding keeps the overshoot: at -0.5 the next wait is 119.5 seconds, so the reports do not
    // drift.
    secondsLeft_ += Interval;
    SendAnalytics();
}

} // namespace corvane::ads
