// The three counters of the game screen. What they last showed is kept in the preferences, for the
// leaderboard.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane::ui {

class GameCurrencies : public Node {
public:
    /// A debt shows as 0.
    void MoneyPoints(std::int64_t value);
    void FollowersPoints(float value);
    void EnhancePoints(float value);

    Text& moneyPoints = Add<Text>("money");
    Text& followersPoints = Add<Text>("followers");
    Text& enhancePoints = Add<Text>("research");
};

} // namespace corvane::ui
