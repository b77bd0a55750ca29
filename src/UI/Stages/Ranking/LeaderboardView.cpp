/*
 * Draws one leaderboard into a fixed set of rows that are made once and reused. Showing the view,
 * choosing a board and the LeaderboardsUpdated event all lead to RefreshFromCache, which restarts
 * the coroutine that reads the cache. Build then marks the own company on the page, or adds a row
 * with an estimated place below it. The view only asks for a sync through OnWindowTriggered, and
 * takes its data from the cache.
 */
#include "UI/Stages/Ranking/LeaderboardView.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Leaderboard/ApiRequests.h"
#include "Leaderboard/AuthData.h"
#include "Leaderboard/AutoRegistration.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "UI/Stages/Ranking/LeaderboardViewItem.h"

#include <algorithm>

namespace corvane::ui {

using namespace leaderboard;

namespace {

constexpr double Cooldown = 180;
constexpr float FirstLoadDelay = 0.8f;
constexpr float Top = 1;
constexpr float Bottom = 0;
/// An own row this close to an end of the list scrolls to that end.
constexpr int EdgeRows = 3;

struct BoardTexts {
    const char* name;
    const char* description;
};

/// By `SortField`.
constexpr std::array<BoardTexts, 10> Texts{{{"followers", "ranking_about_followers"},
                                            {"money", "ranking_about_money"},
                                            {"devices", "ranking_about_devices"},
                                            {"smartphone", "ranking_about_average"},
                                            {"headphones", "ranking_about_average"},
                                            {"years", "ranking_about_years"},
                                            {"smartwatch", "ranking_about_average"},
                                            {"television", "ranking_about_average"},
                                            {"laptop", "ranking_about_entry"},
                                            {"vr", "ranking_about_entry"}}};

const logic::Profile& Company() {
    return *logic::CorvaneLogic::handler->currentProfile;
}

// AuthData::user must be set; BuildLB_WithDelayIfNoCache checks that before it calls Build.
bool IsOwn(const LeaderboardWithUser& row) {
    return row.BelongsTo(*AuthData::user);
}

/// Supposes that the companies below the page are spread evenly between its last value and 0.
int EstimatePlace(float own, float last, int listed, int total) {
    // Also covers an empty page, whose last value is passed as 0. Below this line a positive own
    // value implies a positive last one, so the division is never by 0.
    if (own >= last)
        return listed + 1;
    // With 50 listed of 1,050, a last value of 200 and an own value of 50, this is 1,050 - 0.25 *
    // 999 = 800.25, so place 800.
    const int place =
        own <= 0 ? total : RoundToInt(float(total) - own / last * (float(total) - float(listed + 1)));
    // A total may leave out the own company, which is still behind all that are listed.
    return std::max(place, listed + 1);
}

} // namespace

LeaderboardView::LeaderboardView() {
    for (const BoardTexts& texts : Texts) {
        Button& button = sortButtons_.Add<Button>(texts.name);
        // The button's position among its siblings becomes its SortField, so Texts must keep the
        // order of that enum and nothing else may be added to this node.
        button.Clicked += [this, field = SortField(button.SiblingIndex())] { SetSortField(field); };
    }
    for (int row = 0; row < RowCount; ++row)
        rows_.push_back(&list_.AddHidden<LeaderboardViewItem>(std::to_string(row)));
    AutoRegistration::LeaderboardsUpdated.Add(*this, &LeaderboardView::RefreshFromCache);
}

void LeaderboardView::OnEnable() {
    TryTrigger();
    UpdateSortButtonsAndDescription();
    RefreshFromCache();
}

void LeaderboardView::SetSortField(SortField field) {
    const Board* board = Board::Find(field);
    // A field without a board falls back to the first one, so board_ is never null.
    board_ = board ? board : &Boards.front();
    RefreshFromCache();
    UpdateSortButtonsAndDescription();
}

void LeaderboardView::RefreshFromCache() {
    // A build that is still waiting out its delay would otherwise wake up later and draw the list
    // a second time.
    StopAllCoroutines();
    StartCoroutine(BuildLB_WithDelayIfNoCache());
}

void LeaderboardView::TryTrigger() {
    // The time is static, so closing and reopening the screen, or making a new view, does not
    // restart the wait.
    if (lastTriggerTime && Time::Elapsed() - *lastTriggerTime < Cooldown)
        return Log::Info("Действие не сработало: кулдаун ещё идёт");
    lastTriggerTime = Time::Elapsed();
    OnWindowTriggered();
}

void LeaderboardView::UpdateSortButtonsAndDescription() {
    description_.Localize(Texts[std::size_t(board_->sort)].description);
    for (Node* button : sortButtons_.Children())
        static_cast<Button*>(button)->SetSelected(button->SiblingIndex() == int(board_->sort));
}

Routine LeaderboardView::BuildLB_WithDelayIfNoCache() {
    std::optional<LeaderboardResponse> page = board_->Cached();
    // The delay gives a sync the chance to fill the cache before the list is called empty. Without
    // a server there is nothing to wait for.
    if (!page && !ApiRequests::Host().empty()) {
        ShowRows(0, loading_);
        co_await Seconds{FirstLoadDelay};
        page = board_->Cached();
    }
    // A cached page is not enough, since the rows are compared with the signed-in user. Without a
    // user the notice is unavailable_, and with a user but no page it is empty_.
    if (page && AuthData::user)
        Build(std::move(*page));
    else
        ShowRows(0, AuthData::user ? empty_ : unavailable_);
}

void LeaderboardView::Build(LeaderboardResponse page) {
    const bool admitted = board_->Admits(Company().products);
    // Removed before anything is counted, so the companies below move up and the places stay
    // without a gap.
    if (!admitted)
        std::erase_if(page.data, IsOwn);
    page.data.resize(std::min(page.data.size(), rows_.size()));
    const int listed = int(page.data.size());
    // The own row needs a free one: a page of 50 leaves the last row for it, and a page of 51
    // leaves none.
    const bool extra = admitted && listed < RowCount && std::ranges::none_of(page.data, IsOwn);
    ShowRows(listed + extra, empty_);
    const int own = ShowListed(page.data, extra);
    // Of 50 rows, index 2 scrolls to the top, index 47 to the bottom, and index 20 to 1 - 20.5 /
    // 50 = 0.59, the middle of that row. If the own company is not shown, the list stays where it
    // is.
    if (extra)
        ShowOwnRowBelow(page);
    else if (own >= 0)
        ScrollTo(own < EdgeRows            ? Top
                 : own < listed - EdgeRows ? 1 - (float(own) + 0.5f) / float(listed)
                                           : Bottom);
}

int LeaderboardView::ShowListed(const std::vector<LeaderboardWithUser>& listed, bool ownRowFollows) {
    int own = -1;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const LeaderboardWithUser& row = listed[index];
        // Just one row gets the mark for the end of the list; when the own row follows,
        // ShowOwnRowBelow sets it there.
        const bool last = index + 1 == listed.size() && !ownRowFollows;
        rows_[index]->Show(row.user, FormatScore(board_->value(row)), IsOwn(row), last);
        rows_[index]->ShowPlace(int(index) + 1);
        own = IsOwn(row) ? int(index) : own;
    }
    return own;
}

void LeaderboardView::ShowOwnRowBelow(const LeaderboardResponse& page) {
    const float own = board_->value(LeaderboardRequest::Of(Company()));
    const float last = page.data.empty() ? 0 : board_->value(page.data.back());
    LeaderboardViewItem& row = *rows_[page.data.size()];
    row.Show(AuthData::user, FormatScore(own), true, true);
    row.ShowEstimatedPlace(EstimatePlace(own, last, int(page.data.size()), page.total));
    ScrollTo(Bottom);
}

void LeaderboardView::ShowRows(int count, const Node& notice) {
    for (int row = 0; row < RowCount; ++row)
        rows_[std::size_t(row)]->SetActive(row < count);
    // The notice is recognised by its address, so it has to be one of these three nodes. With rows
    // to show, all three are hidden.
    for (Node* one : {&unavailable_, &loading_, &empty_})
        one->SetActive(count == 0 && one == &notice);
}

void LeaderboardView::ScrollTo(float position) {
    // Raising x makes each request a new position, even when the list is sent to the same y twice.
    scroll_.SetPosition({scroll_.Position().x + 1, position});
}

std::string LeaderboardView::FormatScore(float value) const {
    return board_->IsRating() ? NumberText(value, 1, 1) : Functions::CutIntValue(ToLong(value));
}

} // namespace corvane::ui
