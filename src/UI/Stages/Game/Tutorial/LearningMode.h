// The tutorial: eighteen blocks that lead a new company from its first hires to its first sales.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>
#include <map>
#include <vector>

namespace corvane::logic {
class SmartphoneProduct;
}

namespace corvane::ui {

class GameStage;
class TutorialWorkshop;
class WorkersStage;

/// It is active, and the clock stands, for as long as the company has not finished it.
class LearningMode : public Node {
public:
    /// In the order in which they come. A block's node is named by its number.
    enum Block {
        StartPanel,
        Welcome,
        Currencies,
        ShopHint,
        TeamNeeded,
        OpenSearch,
        Hiring,
        TeamReady,
        OpenWorkshop,
        Layout,
        Naming,
        Production,
        PhoneReady,
        Reviewed,
        SalesCard,
        Research,
        ImprovementsHint,
        MarketingHint,
        StartClock
    };
    static constexpr int WorkersToHire = 2;

    explicit LearningMode(GameStage& gameStage);

    /// The hiring block lies on the workers screen, since the game screen is hidden then.
    void UseWorkersStage(WorkersStage& workersStage);
    /// After a load. A `savedBlock` that is no resume point starts from the beginning.
    void SetupLearningMode(bool finished, int savedBlock, const Sprite& companyIcon, std::int64_t money,
                           int workersCount);
    /// Counts a hire. The first changes nothing on screen; with the second the player is back on the game
    /// screen.
    void CheckHireWorkers();
    void CloseReviews() { Show(Reviewed); }
    void FinishedLearningMode();

    Event<int> SaveLearningBlockEvent;
    Event<> FinishLearningModeEvent;
    /// The price of the batch, and the phone that it buys.
    Event<std::int64_t, const logic::SmartphoneProduct&> PayForProductionEvent;
    Event<const logic::SmartphoneProduct&> FinalFakeProductionEvent;
    Event<> ShowReviewsEvent;
    Event<> StartSalesEvent;

protected:
    void OnEnable() override;

private:
    Button& AddBlock(Block block);
    void LinkBlocks();
    void Show(Block block);
    void Advance(Block block);
    void SetShown(Block block, bool shown);

    void StartLearningMode();
    Routine StartTimer();
    void WorkersSearchButton();
    void LockWorkersStage(bool locked);
    void ShowHiresLeft();
    void StartFakeProduction();
    Routine FakeProductionRoutine();
    void FinishFakeProduction();

    GameStage& gameStage_;
    WorkersStage* workersStage_ = nullptr;
    TutorialWorkshop& workshop_;
    Image& logo_ = Add<Image>("logo");
    Bar& progress_ = Add<Bar>("progress");
    std::map<Block, Node*> blocks_;

    Block current_ = StartPanel;
    bool isStartedLearning_ = false;
    int hireWorkersCount_ = 0;
    /// Shown when a resumed tutorial finds one of the two hires made, so that no block asks for two more.
    std::vector<Node*> oneHireLeft_;
};

} // namespace corvane::ui
