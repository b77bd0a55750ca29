/*
 * Keeps news lines coming in a loop: wait, pick a random row, scroll it across, then raise
 * FinalShowNews, which starts the next wait. The constructor only closes this loop; the first wait
 * or line has to be started from outside.
 */
#include "UI/Stages/Game/Events/NewsProperties.h"

#include "Engine/Time.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Routines.h"
#include "UI/PlaySound.h"
#include "UI/Stages/TableText.h"

namespace corvane::ui {

namespace {

constexpr float StillSeconds = 3;

bool ClockRuns() {
    // Without a logic handler the clock counts as running, so news is not held back.
    return !logic::CorvaneLogic::handler || logic::CorvaneLogic::handler->gameTime.CheckTimeStatus();
}

} // namespace

NewsProperties::NewsProperties() {
    FinalShowNews.Add(*this, &NewsProperties::StartNewsCoroutine);
}

void NewsProperties::StartNewsCoroutine() {
    Routines::StartRoutine(NewsCoroutine());
}

Routine NewsProperties::NewsCoroutine() {
    // If the clock stands still when the wait ends, a whole newsDuration is waited again.
    do
        co_await Seconds{newsDuration};
    while (!ClockRuns());
    ShowNew();
}

void NewsProperties::ShowNew() {
    const std::string table = data::DataCSVReader::contentEventsWithoutInfluencePath;
    const int row = RandomTableRow(table);
    ShowNews(TableText(table, row));
    PlaySound(AudioProperties::notificationSound);
    ShowNewsEvent(table, row);
}

void NewsProperties::ShowNews(const std::string& text) {
    line_.Set(text);
    Routines::StartRoutine(ScrollRoutine());
}

Routine NewsProperties::ScrollRoutine() {
    row_.SetPosition({0, 0});
    ticker_.SetActive(true);
    co_await Seconds{StillSeconds};
    // Steps scale with the frame time, so the speed does not depend on the frame rate.
    for (float scrolled = 0; scrolled < lineWidth; scrolled += scrollSpeed * Time::DeltaTime()) {
        row_.SetPosition({-scrolled, 0});
        co_await NextFrame{};
    }
    ticker_.SetActive(false);
    FinalShowNews();
}

} // namespace corvane::ui
