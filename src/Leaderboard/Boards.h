// The ten boards: what each ranks by, and the copy of its first page that the preferences keep.
#pragma once

#include "Leaderboard/Records.h"

#include <array>

namespace corvane::leaderboard {

enum class SortField {
    Score,
    Rating_money,
    DeviceCount,
    Avg_device_rating,
    Avg_headphones_rating,
    Time_spent_rating,
    Avg_clock_rating,
    Avg_tv_rating,
    Avg_notebook_rating,
    Avg_vr_rating
};

struct Board {
    /// Null for a value that is no board.
    static const Board* Find(SortField sort);

    /// Nothing if no page is stored, or if it cannot be read.
    std::optional<LeaderboardResponse> Cached() const;
    void Store(const LeaderboardResponse& page) const;

    /// Whether it ranks by an average of reviews rather than by a count.
    bool IsRating() const { return field.starts_with("avg_"); }
    /// The laptop and VR boards list only companies that have released ten such devices.
    bool HasEntryRule() const;
    bool Admits(const logic::Products& products) const;
    /// Best first.
    void Sort(std::vector<LeaderboardWithUser>& rows) const;

    SortField sort;
    /// The key of the figure that the server ranks by.
    std::string_view field;
    const char* cacheKey;
    float (*value)(const LeaderboardRequest& figures);
};

/// In the order in which a sync fetches them.
extern const std::array<Board, 10> Boards;

} // namespace corvane::leaderboard
