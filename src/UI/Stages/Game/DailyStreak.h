// The stored progress through the seven daily rewards. It belongs to the device, not to a company.
#pragma once

#include <cstdint>

namespace corvane::ui {

/// Times are seconds of internet time. Every change is written to disk at once.
struct DailyStreak {
    static constexpr int Days = 7;
    static constexpr std::int64_t RewardIntervalSec = 86'400;
    static constexpr std::int64_t ResetStreakSec = 172'800;

    static bool IsActivated();
    static bool IsFinished();
    static void Activate();

    /// Where the player stands at `now`. It stores nothing, not even a streak that has run out.
    static DailyStreak At(std::int64_t now);
    /// Records the claim if that day can be claimed at `now`. The last day finishes the rewards for good.
    static bool Claim(int day, std::int64_t now);

    /// The next day to claim, from 0.
    int day = 0;
    bool canClaim = true;
    std::int64_t secondsLeft = 0;
};

} // namespace corvane::ui
