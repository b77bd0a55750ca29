// One row of the leaderboard.
#pragma once

#include "Engine/Widgets.h"
#include "Leaderboard/Records.h"

namespace corvane::ui {

class LeaderboardViewItem : public Node {
public:
    /// The user is a stranger's word: it may be missing, or name a logo that does not exist.
    void Show(const std::optional<leaderboard::UserData>& user, std::string score, bool own, bool last);
    /// The first three places get a medal in place of a number.
    void ShowPlace(int place);
    /// For a company below the page that the server sent.
    void ShowEstimatedPlace(int place);

private:
    void SetPlace(std::string text, int medal);

    Node& medalsParent_ = Add<Node>("medals");
    std::vector<Node*> medals_{&medalsParent_.Add("gold"), &medalsParent_.Add("silver"),
                               &medalsParent_.Add("bronze")};
    Text& textPlace_ = Add<Text>("place");
    Text& textName_ = Add<Text>("name");
    Text& textScore_ = Add<Text>("score");
    Image& avatar_ = Add<Image>("logo");
    // Together they choose one of the row's four backgrounds.
    Node& own_ = Add<Node>("own");
    Node& last_ = Add<Node>("last");
};

} // namespace corvane::ui
