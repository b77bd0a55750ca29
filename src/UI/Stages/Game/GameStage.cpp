/*
 * Builds the game screen's features as child nodes and connects those that need each other. A
 * pause or resume, from the speed buttons or from showing and hiding the screen, runs through
 * `PauseGame`, which updates the display and then raises `pauseGameEvent` for the clock. The
 * currencies kept here are read by features that hold a reference to the stage.
 */
#include "UI/Stages/Game/GameStage.h"

#include "Data/CorvaneData.h"
#include "Engine/ISystem.h"
#include "Engine/Random.h"
#include "Services/AudioProperties.h"
#include "UI/Stages/Game/BonusBubbles.h"
#include "UI/Stages/Game/DailyRewards.h"
#include "UI/Stages/Game/Events/NewsProperties.h"
#include "UI/Stages/Game/Events/Promotions.h"
#include "UI/Stages/Game/Events/RatePrompt.h"
#include "UI/Stages/Game/GameCalendar.h"
#include "UI/Stages/Game/GameCurrencies.h"
#include "UI/Stages/Game/GameSpeed.h"
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/Production/ProductionCounters.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "UI/Stages/Game/Sales/SalesCards.h"
#include "UI/Stages/Game/StateBubbles.h"
#include "UI/Stages/Game/Tutorial/LearningMode.h"
#include "UI/Stages/Workers/WorkersInOffice.h"

namespace corvane::ui {

// The features are reference members whose types the header only declares, so they are created
// here, where the full types are included. Some receive `*this` while the stage is still being
// built; `Promotions`, for one, just stores it in its constructor.
GameStage::GameStage()
    : currencies(Add<GameCurrencies>("currencies")), calendar(Add<GameCalendar>("calendar")),
      speed(Add<GameSpeed>("speed")), productionProgress(Add<ProductionProgress>("production")),
      counters(Add<ProductionCounters>("counters")),
      miniBubbles(Add<DesignTechnologyBugsMiniBubbles>("miniBubbles")),
      release(Add<ProductRelease>("release")), sales(Add<SalesCards>("sales")),
      newsProperties(Add<NewsProperties>("news")), promotions(Add<Promotions>("promotions", *this)),
      ratePrompt(Add<RatePrompt>("rating")), stateBubbles(Add<StateBubbles>("stateBubbles")),
      bonusBubbles(Add<BonusBubbles>("bonusBubbles", *this)), office(Add<WorkersInOffice>("office")),
      dailyRewards(Add<DailyRewards>("daily")), learningMode(AddHidden<LearningMode>("tutorial", *this)) {
    for (const char* screen :
         {"workshop", "improvements", "marketing", "company", "devices", "notifications", "shop", "settings"})
        menu.Add<Button>(screen);
    // The desks are looked up for each batch of bubbles, so they come from the office as it is at
    // that moment. Until this is set, the default returns no desks and no bubble can rise.
    miniBubbles.positions = [this](int level) { return office.DeskAnchors(level); };
    speed.PauseRequested.Add(*this, &GameStage::PauseGame);
}

void GameStage::SetupGame(bool canUseBoost, int remainingSeconds) {
    speed.Setup(canUseBoost, remainingSeconds);
}

// Only stores the values. An offer works out its amount when it is spawned, so one already on
// screen keeps the old figure.
void GameStage::CheckCurrentValue(float newFollowers, std::int64_t newMoney, float newEnhance,
                                  float newEnhanceForAllGame) {
    followers = newFollowers;
    money = newMoney;
    enhance = newEnhance;
    enhanceForAllGame = newEnhanceForAllGame;
}

void GameStage::PauseGame(bool paused) {
    // The clock has the last word: it may refuse to resume, and then says so.
    Pause(paused);
    pauseGameEvent(paused);
}

// It does not raise `pauseGameEvent`, so a listener of that event can call it to correct the
// display without starting a loop.
void GameStage::Pause(bool paused) {
    speed.Pause(paused);
    stateBubbles.Pause(paused);
}

void GameStage::AudioMuffler(bool muffled) {
    // Either pointer may be null, and the call then does nothing.
    if (data::CorvaneData::handler && data::CorvaneData::handler->audioProperties)
        data::CorvaneData::handler->audioProperties->SetMuffled(muffled);
}

void GameStage::AddBubbleMoney(bool isAdding, std::int64_t amount, const std::string& title) {
    stateBubbles.AddMoney(isAdding, amount, title);
}

void GameStage::AddBubbleFollowers(bool isAdding, int amount) {
    stateBubbles.AddFollowers(isAdding, amount);
}

void GameStage::AddEnhanceLearningMode() {
    // The upper bound is exclusive, so the grant is 2 to 9 whole points. It goes out as an event
    // and leaves `enhance` as it was.
    ClickOnEnhanceBubbleEvent(float(Rng().Range(2, 10)));
}

void GameStage::CloseGame() {
    System().Quit();
}

void GameStage::OnEnable() {
    AudioMuffler(false);
    PauseGame(false);
}

void GameStage::Start() {
    bonusBubbles.StartBubbles();
    // The allowance comes from `SetupGame`. Asking first avoids opening the refusal warning when
    // there is none.
    if (speed.CanUseBoost())
        speed.BoostGame(true);
}

void GameStage::OnDisable() {
    PauseGame(true);
}

} // namespace corvane::ui
