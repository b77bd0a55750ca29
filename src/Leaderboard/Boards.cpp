/*
 * Describes the leaderboards in one constant table, whose entries carry all that tells one board
 * from another. `Cached` and `Store` move a board's page as JSON from and to the preferences under
 * its `cacheKey`, and `Sort` ranks rows by its `value` function. `Admits` judges by the released
 * products alone, so a cached page can be corrected without asking the server.
 */
#include "Leaderboard/Boards.h"

#include "Engine/Preferences.h"
#include "Logic/Dynamic/Products/Products.h"

#include <algorithm>

namespace corvane::leaderboard {

namespace {

using enum SortField;
using Figures = LeaderboardRequest;

// Makes a plain function of a member pointer, so that figures of differing types fit the one
// signature of `Board::value`.
template <auto Member>
float Value(const Figures& figures) {
    return float(figures.*Member);
}

} // namespace

// The cache keys are in players' preferences, so their spellings stay.
const std::array<Board, 10> Boards{{
    {Score, "score", "FanatCache", Value<&Figures::score>},
    {Rating_money, "rating_money", "CapitalCache", Value<&Figures::rating_money>},
    {Avg_device_rating, "avg_device_rating", "DeviceRatingCache", Value<&Figures::avg_device_rating>},
    {Avg_headphones_rating, "avg_headphones_rating", "HeadphonesRatingCache",
     Value<&Figures::avg_headphones_rating>},
    {Avg_clock_rating, "avg_clock_rating", "ClockRatingCache", Value<&Figures::avg_clock_rating>},
    {Avg_tv_rating, "avg_tv_rating", "TelevisionRatingCache", Value<&Figures::avg_tv_rating>},
    {DeviceCount, "device_count", "DeviceCountCache", Value<&Figures::device_count>},
    {Time_spent_rating, "time_spent_rating", "TimespentCache", Value<&Figures::time_spent_rating>},
    {Avg_notebook_rating, "avg_notebook_rating", "NotebookRatingCache", Value<&Figures::avg_notebook_rating>},
    {Avg_vr_rating, "avg_vr_rating", "VRRatingCache", Value<&Figures::avg_vr_rating>},
}};

const Board* Board::Find(SortField sort) {
    const auto board = std::ranges::find(Boards, sort, &Board::sort);
    // Points into the constant table, so callers may keep it and must not delete it.
    return board == Boards.end() ? nullptr : &*board;
}

std::optional<LeaderboardResponse> Board::Cached() const {
    return FromJson<LeaderboardResponse>(Prefs().GetString(cacheKey));
}

void Board::Store(const LeaderboardResponse& page) const {
    Prefs().SetString(cacheKey, ToJson(page));
}

bool Board::HasEntryRule() const {
    return sort == Avg_notebook_rating || sort == Avg_vr_rating;
}

bool Board::Admits(const logic::Products& products) const {
    // Boards without an entry rule get the laptop count here too, but the return below admits them
    // whatever it is.
    const std::size_t released =
        sort == Avg_vr_rating ? products.releasedVRs.size() : products.releasedLaptops.size();
    return !HasEntryRule() || released >= Figures::MinimumDevices;
}

void Board::Sort(std::vector<LeaderboardWithUser>& rows) const {
    // Rows that tie keep their order, and they are compared as `float`: scores of 16777216 and
    // 16777217 tie.
    std::ranges::stable_sort(rows, std::greater(), value);
}

} // namespace corvane::leaderboard
