/*
 * Leads a new player through a row of blocks, of which `current_` is the one reached. `Show` swaps
 * it for another, and `Advance` also saves it if a game can resume there. Buttons, hires and a
 * staged production drive the steps, while events hand payment, reviews, sales and saving to their
 * listeners. The constructor builds the blocks, `UseWorkersStage` adds the hiring one, and
 * `SetupLearningMode` then picks where to begin and activates the node.
 */
#include "UI/Stages/Game/Tutorial/LearningMode.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Routines.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "UI/Stages/Game/Tutorial/TutorialWorkshop.h"
#include "UI/Stages/Workers/WorkersStage.h"

#include <algorithm>

namespace corvane::ui {

namespace {

using enum LearningMode::Block;

// These are made as `Warning` and opened through `Activity`; other blocks are plain nodes switched
// on and off.
constexpr std::array Popups{Welcome, TeamNeeded, TeamReady, PhoneReady, Reviewed, Research};
// Used both ways: `Advance` saves only these, and `SetupLearningMode` resumes at them or at
// `PhoneReady`.
constexpr std::array SavedBlocks{TeamNeeded, TeamReady, Naming, Research};

constexpr float StartPanelSeconds = 3;
constexpr float ProductionSeconds = 5;
// The production's mini bubbles.
constexpr int OfficeLevel = 1;
constexpr float DesignBubbles = 10;
constexpr float TechnologyBubbles = 5;
constexpr int BugBubbles = 1;

bool IsAmong(const auto& blocks, int block) {
    return std::ranges::count(blocks, block) > 0;
}

} // namespace

LearningMode::LearningMode(GameStage& gameStage)
    : gameStage_(gameStage), workshop_(AddHidden<TutorialWorkshop>("workshop")) {
    // Must come first, because the next line hangs a flag on the `TeamNeeded` block made here.
    LinkBlocks();
    oneHireLeft_.push_back(&blocks_[TeamNeeded]->AddHidden("oneLeft"));
    workshop_.layoutButton.Clicked += [this] { Show(Layout); };
    workshop_.productionButton.Clicked += [this] { Advance(Naming); };
    // Starting moves `current_` on to `Production`, so a second press doesn't pay again.
    workshop_.start.Clicked += [this] {
        if (current_ == Naming)
            StartFakeProduction();
    };
}

/// Returns the button that leads on from the block.
Button& LearningMode::AddBlock(Block block) {
    const std::string name = std::to_string(block);
    blocks_[block] = IsAmong(Popups, block) ? &Add<Warning>(name) : &AddHidden(name);
    return blocks_[block]->Add<Button>("next");
}

void LearningMode::LinkBlocks() {
    // `block + 1` makes the order of the enum the order of the tutorial: a value inserted there
    // changes where the block before it leads.
    for (const Block block : {StartPanel, Welcome, Currencies, ShopHint, TeamNeeded, TeamReady, OpenWorkshop,
                              SalesCard, Research, ImprovementsHint, MarketingHint})
        AddBlock(block).Clicked += [this, block] { Advance(Block(block + 1)); };
    // These end by what is done in them.
    for (const Block block : {Layout, Naming, Production})
        blocks_[block] = &AddHidden(std::to_string(block));
    AddBlock(OpenSearch).Clicked.Add(*this, &LearningMode::WorkersSearchButton);
    AddBlock(PhoneReady).Clicked += [this] {
        // Only the popup goes. `current_` stays `PhoneReady`, so the progress bar holds its place
        // until the next `Show`.
        SetShown(PhoneReady, false);
        ShowReviewsEvent();
    };
    AddBlock(Reviewed).Clicked += [this] {
        Show(SalesCard);
        StartSalesEvent();
    };
    // The clock goes on at the double speed that the game screen chose when it was first shown.
    AddBlock(StartClock).Clicked.Add(*this, &LearningMode::FinishedLearningMode);
}

// Belongs before `SetupLearningMode`, which alone sets the flags in `oneHireLeft_`, and before the
// search button, which uses the stage.
void LearningMode::UseWorkersStage(WorkersStage& workersStage) {
    workersStage_ = &workersStage;
    blocks_[Hiring] = &workersStage.workersClosePanel;
    oneHireLeft_.push_back(&workersStage.workersClosePanel.AddHidden("oneLeft"));
}

void LearningMode::SetupLearningMode(bool finished, int savedBlock, const Sprite& companyIcon,
                                     std::int64_t money, int workersCount) {
    if (!finished) {
        // Any other number, `Production` for one, starts again at `StartPanel`.
        const bool resumes = IsAmong(SavedBlocks, savedBlock) || savedBlock == PhoneReady;
        current_ = resumes ? Block(savedBlock) : StartPanel;
        hireWorkersCount_ = workersCount;
        ShowHiresLeft();
        logo_.Set(companyIcon);
        workshop_.PresetPhone(companyIcon, money);
    }
    // Last, because enabling the node leads to `StartLearningMode`, which shows `current_`.
    SetActive(!finished);
}

void LearningMode::OnEnable() {
    // The node can be switched off and on again, and the tutorial must not start over then.
    if (!isStartedLearning_)
        StartLearningMode();
}

void LearningMode::StartLearningMode() {
    isStartedLearning_ = true;
    Show(current_);
    if (current_ == StartPanel)
        Routines::StartRoutine(StartTimer());
}

Routine LearningMode::StartTimer() {
    co_await Seconds{StartPanelSeconds};
    // The button may have led on within the three seconds, and a late `Welcome` would throw the
    // player back.
    if (current_ == StartPanel && ActiveSelf())
        Show(Welcome);
}

void LearningMode::Show(Block block) {
    // At the start both are the same block, and there is nothing to hide.
    if (block != current_)
        SetShown(current_, false);
    current_ = block;
    SetShown(block, true);
    // Full at `StartClock`.
    progress_.Set(float(block) / float(StartClock));
    workshop_.SetActive(block == Layout || block == Naming);
    block == Layout ? workshop_.ActivateLayoutButton() : workshop_.ActivateProductionButton();
}

void LearningMode::Advance(Block block) {
    Show(block);
    if (IsAmong(SavedBlocks, block))
        SaveLearningBlockEvent(block);
}

void LearningMode::SetShown(Block block, bool shown) {
    if (auto* popup = dynamic_cast<Warning*>(blocks_.at(block)))
        popup->Activity(shown);
    else
        blocks_.at(block)->SetActive(shown);
}

void LearningMode::WorkersSearchButton() {
    Show(Hiring);
    workersStage_->Activity(true);
    // Pressing the tab, rather than selecting it, also calls for candidates.
    workersStage_->tabs.TabButton(WorkersStage::SearchTab).Clicked();
    LockWorkersStage(true);
}

// Holds the player in the hiring stage: only `CheckHireWorkers` lifts the lock, once the team is
// complete.
void LearningMode::LockWorkersStage(bool locked) {
    workersStage_->back.SetInteractable(!locked);
    workersStage_->tabs.SetInputBlocked(locked);
}

void LearningMode::ShowHiresLeft() {
    for (Node* flag : oneHireLeft_)
        flag->SetActive(hireWorkersCount_ == WorkersToHire - 1);
}

void LearningMode::CheckHireWorkers() {
    if (current_ != Hiring)
        return;
    // The hint keeps its words until the team is complete: the first hire changes nothing on screen.
    if (++hireWorkersCount_ < WorkersToHire)
        return;
    // Without this, the back button and the tabs would still be blocked when the stage is next
    // opened.
    LockWorkersStage(false);
    workersStage_->Activity(false);
    // Not `Advance`, which would save at once, before the worker has joined.
    Show(TeamReady);
    // The worker joins the team after this handler, and the save must hold both.
    Invoke([this] { SaveLearningBlockEvent(TeamReady); }, 0);
}

void LearningMode::StartFakeProduction() {
    // The name is saved first, as the lines below hand on the product and read its name.
    workshop_.SaveName();
    Show(Production);
    PayForProductionEvent(workshop_.BatchPrice(), workshop_.smartphoneProduct);
    gameStage_.productionProgress.ShowUp(workshop_.smartphoneProduct.productName);
    gameStage_.miniBubbles.CreateMiniBubble(OfficeLevel, DesignBubbles, TechnologyBubbles, BugBubbles);
    // Not a routine of this node, which opening the settings would end.
    Routines::StartRoutine(FakeProductionRoutine());
}

Routine LearningMode::FakeProductionRoutine() {
    int lastTenth = -1;
    // Unscaled time makes this last five seconds whatever the speed of the game.
    for (float done = 0; done < 1; done += Time::UnscaledDeltaTime() / ProductionSeconds) {
        gameStage_.productionProgress.SetupProductPercent(done);
        // Starting from -1 makes the first frame count as a new tenth. A long frame that jumps
        // from 0.2 to 0.4 gives one call, not two.
        if (const int tenth = ToInt(done * 10); std::exchange(lastTenth, tenth) != tenth)
            gameStage_.AddEnhanceLearningMode();
        co_await NextFrame{};
    }
    FinishFakeProduction();
}

void LearningMode::FinishFakeProduction() {
    // The loop ends before it can draw 1, so the full bar is set here.
    gameStage_.productionProgress.SetupProductPercent(1);
    gameStage_.AddEnhanceLearningMode();
    gameStage_.productionProgress.HideDown();
    Show(PhoneReady);
    FinalFakeProductionEvent(workshop_.smartphoneProduct);
}

void LearningMode::FinishedLearningMode() {
    // First, or the clock would still be held.
    SetActive(false);
    FinishLearningModeEvent();
}

} // namespace corvane::ui
