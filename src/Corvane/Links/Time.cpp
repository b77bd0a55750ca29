// The clock and the three currencies, as the game screen shows them.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameCalendar.h"
#include "UI/Stages/Game/GameCurrencies.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/GameStage.h"

namespace corvane {

void LinkTime(Corvane& game) {
    logic::GameTime& clock = game.logic.gameTime;
    ui::GameStage& stage = game.ui.game;
    clock.SetTimeEvent.Add(stage.calendar, &ui::GameCalendar::StartTime);
    clock.OnWeekEndedEvent.Add(stage.calendar, &ui::GameCalendar::SetWeek);
    clock.OnMonthEndedEvent.Add(stage.calendar, &ui::GameCalendar::SetMonth);
    clock.OnYearEndedEvent.Add(stage.calendar, &ui::GameCalendar::SetYear);
    // A new phone takes its release date from these two.
    clock.OnMonthEndedEvent += [&](int month) { game.Company().SetCreationMonth(month); };
    clock.OnYearEndedEvent += [&](int year) { game.Company().SetCreationYear(year); };
    stage.pauseGameEvent.Add(clock, &logic::GameTime::PauseTime);
    stage.speed.boostGameEvent.Add(clock, &logic::GameTime::BoostTime);
}

void LinkCurrency(Corvane& game) {
    // The second set is never hidden, so that any screen can draw it in its header.
    for (ui::GameCurrencies* counters :
         {&game.ui.game.currencies, &game.ui.Add<ui::GameCurrencies>("balances")}) {
        game.logic.OnMoneyPointsChangesEvent.Add(*counters, &ui::GameCurrencies::MoneyPoints);
        game.logic.OnFollowersPointsChangesEvent.Add(*counters, &ui::GameCurrencies::FollowersPoints);
        game.logic.OnEnhancePointsChangesEvent.Add(*counters, &ui::GameCurrencies::EnhancePoints);
    }
}

} // namespace corvane
