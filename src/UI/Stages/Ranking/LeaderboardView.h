// Shows one of the ten boards from its cache, with the own company marked or its place estimated.
#pragma once

#include "Engine/Widgets.h"
#include "Leaderboard/Boards.h"
#include "Services/LocalizedText.h"

namespace corvane::ui {

class LeaderboardViewItem;

class LeaderboardView : public Node {
public:
    /// A page of fifty, and the own company below it.
    static constexpr int RowCount = 51;

    LeaderboardView();

    void SetSortField(leaderboard::SortField field);
    void RefreshFromCache();

    /// Asks for a sync with the server: on being shown, at most once in three minutes.
    static inline Event<> OnWindowTriggered;
    /// When that last happened in this launch, in game time.
    static inline std::optional<double> lastTriggerTime;

protected:
    void OnEnable() override;

private:
    void TryTrigger();
    void UpdateSortButtonsAndDescription();
    Routine BuildLB_WithDelayIfNoCache();
    void Build(leaderboard::LeaderboardResponse page);
    /// Returns the index of the own row, or -1.
    int ShowListed(const std::vector<leaderboard::LeaderboardWithUser>& listed, bool ownRowFollows);
    void ShowOwnRowBelow(const leaderboard::LeaderboardResponse& page);
    /// Without rows, `notice` says why.
    void ShowRows(int count, const Node& notice);
    void ScrollTo(float position);
    std::string FormatScore(float value) const;

    const leaderboard::Board* board_ = &leaderboard::Boards.front();
    Node& sortButtons_ = Add<Node>("boards");
    LocalizedText& description_ = Add<LocalizedText>("description");
    Node& list_ = Add<Node>("rows");
    std::vector<LeaderboardViewItem*> rows_;
    /// Its y is where to scroll the list, from 1 at the top to 0 at the bottom. Its x counts the requests.
    Node& scroll_ = Add<Node>("scroll");
    Node& unavailable_ = AddHidden<Node>("unavailable");
    Node& loading_ = AddHidden<Node>("loading");
    Node& empty_ = AddHidden<Node>("empty");
};

} // namespace corvane::ui
