// The game screen: its bubbles, its double speed and the way out of a company.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/BonusBubbles.h"
#include "UI/Stages/Game/Events/NewsProperties.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/GameStage.h"

namespace corvane {

namespace {

void LinkBubbles(Corvane& game) {
    logic::CorvaneLogic& logic = game.logic;
    ui::GameStage& stage = game.ui.game;
    stage.ClickOnMoneyBubbleEvent.Add(game, &Corvane::AddMoney);
    stage.ClickOnEnhanceBubbleEvent.Add(game, &Corvane::AddEnhanceReal);
    logic.gameTime.OnWeekEndedEvent.Add(logic, &logic::CorvaneLogic::CheckFollowerInMonthPoints);
    logic.AddBubbleFollowersEvent.Add(stage, &ui::GameStage::AddBubbleFollowers);
    // The enhance check ignores the event's value and reads the company's
    // `enhancePointForAllGame`, whereas the money check takes the new balance from the event. Each
    // handler copies the bubble's pointer, as the loop variable is gone when it runs.
    for (ui::BubblesPropertis* bubble : stage.bonusBubbles.bubbles) {
        logic.OnEnhancePointsChangesEvent +=
            [&game, bubble](float) { bubble->CheckEnhance(game.Company().enhancePointForAllGame); };
        logic.OnMoneyPointsChangesEvent.Add(*bubble, &ui::BubblesPropertis::CheckMoney);
    }
}

// One generic handler serves three events whose argument types may differ. It drops the argument
// and reads all the values afresh, so a change in one currency also brings the others up to date.
void LinkCurrentValues(Corvane& game) {
    logic::CorvaneLogic& logic = game.logic;
    const auto check = [&](auto) {
        game.ui.game.CheckCurrentValue(logic.FollowersPoints(), logic.MoneyPoints(), logic.EnhancePoints(),
                                       game.Company().enhancePointForAllGame);
    };
    logic.OnFollowersPointsChangesEvent += check;
    logic.OnMoneyPointsChangesEvent += check;
    logic.OnEnhancePointsChangesEvent += check;
}

} // namespace

void LinkGame(Corvane& game) {
    LinkSales(game);
    LinkBubbles(game);
    LinkTutorial(game);
    LinkPromotions(game);
}

// These steps need the loaded company, since several handlers are attached to the profile itself.
void LinkGameAfterLoad(Corvane& game) {
    logic::Profile& company = game.Company();
    ui::GameStage& stage = game.ui.game;
    LinkCurrentValues(game);
    LinkPromotionsAfterLoad(game);
    // The two boost handlers write into the profile, so that the state which `SetupGame` restores
    // below is the one last reported by the speed control.
    stage.speed.ChangeCanUseBoostEvent.Add(company, &logic::Profile::ChangeCanUseBoost);
    stage.speed.ChangeTimeForUseBoost.Add(company, &logic::Profile::ChangeTimeForUseBoost);
    LinkSalesAfterLoad(game);
    stage.LogOutProfileEvent.Add(game, &Corvane::LogOutProfile);
    stage.newsProperties.StartNewsCoroutine();
    stage.SetupGame(company.canUseBoost, company.timeForUseBoost);
    LinkTutorialAfterLoad(game);
}

} // namespace corvane
