// The news ticker: every few minutes of play it scrolls one line of news, which changes nothing in the game.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class NewsProperties : public Node {
public:
    /// Seconds from the end of one item to the next.
    static constexpr float newsDuration = 180;
    static constexpr float scrollSpeed = 50;
    /// The scene draws the line twice, this far apart, and a scroll brings the second to the first's place.
    static constexpr float lineWidth = 680;

    NewsProperties();

    void StartNewsCoroutine();
    /// Picks a line, shows it and announces it.
    void ShowNew();
    void ShowNews(const std::string& text);

    /// The table and the row of a line that starts to show.
    Event<const std::string&, int> ShowNewsEvent;
    Event<> FinalShowNews;

private:
    Routine NewsCoroutine();
    Routine ScrollRoutine();

    Node& ticker_ = AddHidden("ticker");
    Node& row_ = ticker_.Add("row");
    Text& line_ = row_.Add<Text>("line");
};

} // namespace corvane::ui
