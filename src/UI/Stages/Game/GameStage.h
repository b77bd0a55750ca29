// The main game screen. Each feature is a member node in a file of its own.
#pragma once

#include "UI/StageBase.h"

#include <cstdint>

namespace corvane::ui {

class BonusBubbles;
class DailyRewards;
class DesignTechnologyBugsMiniBubbles;
class GameCalendar;
class GameCurrencies;
class GameSpeed;
class LearningMode;
class NewsProperties;
class ProductionCounters;
class ProductionProgress;
class ProductRelease;
class Promotions;
class RatePrompt;
class SalesCards;
class StateBubbles;
class WorkersInOffice;

/// Showing it resumes the clock, and hiding it pauses the clock.
class GameStage : public Stage {
public:
    GameStage();

    /// Runs once, when a company has been created or continued.
    void SetupGame(bool canUseBoost, int remainingSeconds);
    void CheckCurrentValue(float newFollowers, std::int64_t newMoney, float newEnhance,
                           float newEnhanceForAllGame);

    /// Asks for the clock to be paused or resumed.
    void PauseGame(bool paused);
    /// Shows that it is.
    void Pause(bool paused);
    static void AudioMuffler(bool muffled);

    /// Stacks a notice of money gained or spent. It moves no money.
    void AddBubbleMoney(bool isAdding, std::int64_t amount, const std::string& title);
    void AddBubbleFollowers(bool isAdding, int amount);
    /// Grants the few research points of a day of the tutorial's production.
    void AddEnhanceLearningMode();

    void LogOutProfile() { LogOutProfileEvent(); }
    static void CloseGame();

    Event<bool> pauseGameEvent;
    Event<std::int64_t> ClickOnMoneyBubbleEvent;
    Event<float> ClickOnEnhanceBubbleEvent;
    Event<> LogOutProfileEvent;

    // The company's currencies as last reported, which size the bonuses.
    float followers = 0;
    std::int64_t money = 0;
    float enhance = 0;
    float enhanceForAllGame = 0;

    /// A button for each screen that opens from here, named by its key.
    Node& menu = Add<Node>("menu");
    GameCurrencies& currencies;
    GameCalendar& calendar;
    GameSpeed& speed;
    ProductionProgress& productionProgress;
    ProductionCounters& counters;
    DesignTechnologyBugsMiniBubbles& miniBubbles;
    ProductRelease& release;
    SalesCards& sales;
    NewsProperties& newsProperties;
    Promotions& promotions;
    RatePrompt& ratePrompt;
    StateBubbles& stateBubbles;
    BonusBubbles& bonusBubbles;
    WorkersInOffice& office;
    DailyRewards& dailyRewards;
    LearningMode& learningMode;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

} // namespace corvane::ui
