/*
 * Keeps the streak in the preferences and works out the player's standing from the time since the
 * last claim. At only reads, so a streak that has run out stays stored until the next claim
 * overwrites it. Claim relies on At for its checks.
 */
#include "UI/Stages/Game/DailyStreak.h"

#include "Engine/Preferences.h"
#include "Services/InternetTime.h"

namespace corvane::ui {

namespace {

constexpr const char* ActivatedKey = "DailyReward_Activated";
constexpr const char* FinishedKey = "DailyReward_Finished";
constexpr const char* LastSessionKey = "DailyReward_LastSession";
constexpr const char* StreakKey = "DailyReward_Streak";
constexpr const char* ClaimedKey = "DailyReward_Claimed";

void SetFlag(const char* key) {
    Prefs().SetInt(key, 1);
    Prefs().Flush();
}

} // namespace

bool DailyStreak::IsActivated() {
    return Prefs().GetInt(ActivatedKey) == 1;
}

bool DailyStreak::IsFinished() {
    return Prefs().GetInt(FinishedKey) == 1;
}

void DailyStreak::Activate() {
    SetFlag(ActivatedKey);
}

DailyStreak DailyStreak::At(std::int64_t now) {
    const auto lastClaim = ParseTimeStamp(Prefs().GetString(LastSessionKey));
    // Without a last claim, or two days after it, the defaults apply: first day, claimable.
    if (!lastClaim || now - *lastClaim >= ResetStreakSec)
        return {};
    const int streak = Prefs().GetInt(StreakKey);
    // 80,000 seconds after a claim 6,400 are left; after 90,000 the result is -3,600, which allows
    // the next claim.
    const std::int64_t secondsLeft = RewardIntervalSec - (now - *lastClaim);
    return {.day = streak >= 0 && streak < Days ? streak : 0,
            .canClaim = secondsLeft <= 0 || Prefs().GetInt(ClaimedKey) != 1,
            .secondsLeft = secondsLeft};
}

bool DailyStreak::Claim(int day, std::int64_t now) {
    if (const DailyStreak streak = At(now); IsFinished() || !streak.canClaim || streak.day != day)
        return false;
    Prefs().SetString(LastSessionKey, TimeStamp(now));
    Prefs().SetInt(StreakKey, day + 1);
    // Comes last because SetFlag also flushes the time and streak set above.
    SetFlag(day + 1 == Days ? FinishedKey : ClaimedKey);
    return true;
}

} // namespace corvane::ui
