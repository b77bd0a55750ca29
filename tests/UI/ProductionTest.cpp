/*
 * Drives the widgets of the production screen in a simulated scene and checks what a player would
 * see: texts, scales, and which nodes are active or still exist. Each test adds a widget and calls
 * it, and where a show, hide or removal takes time it moves the clock with Advance or Frame before
 * looking again. The release tests record callbacks and events as words in one string, so a single
 * comparison covers both their order and their number.
 */
#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Game/Production/DesignTechnologyBugsMiniBubbles.h"
#include "UI/Stages/Game/Production/ProductRelease.h"
#include "UI/Stages/Game/Production/ProductionCounters.h"
#include "UI/Stages/Game/Production/ProductionProgress.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::ui {
namespace {

struct ProductionTest : testing::Test, test::DataWorld {};

TEST_F(ProductionTest, TheBarFollowsItsLastOrder) {
    auto& bar = Scene().Add<ProductionProgress>("bar");
    bar.ShowUp("One");
    // 12.5 percent shows as 12, so the half is not rounded up.
    bar.SetupProductPercent(0.125f);
    EXPECT_EQ(bar.percent.Value(), "12%");
    Advance(1);

    // The bar is shown again one frame into its hide. The later order must win: a second on, the
    // bar is usable at full scale and its percent has gone back from 12 to 0.
    bar.HideDown();
    Frame();
    bar.ShowUp("Two");
    Advance(1);
    EXPECT_TRUE(bar.CanBeUsed());
    EXPECT_EQ(bar.Scale(), 1);
    EXPECT_EQ(bar.percent.Value(), "0%");

    bar.HideDown();
    Advance(1);
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(ProductionTest, AProjectStartedAtOnceGetsAPanelOfItsOwn) {
    auto& counters = Scene().Add<ProductionCounters>("counters");
    counters.SetupDesignAndTechnologiesValues(40.6f, 7);
    // Sums are kept unrounded: 40.6 + 0.6 is 41.2 and shows 41, while rounding each part first
    // would give 42. Technology falls to 7 - 9 = -2 and shows 0.
    counters.SetupDesignAndTechnologiesValues(0.6f, -9);
    EXPECT_EQ(TextAt("counters/values/design"), "41");
    EXPECT_EQ(TextAt("counters/values/technology"), "0");

    // The next values arrive while the old panel is still leaving. They must start a fresh panel
    // at 3 instead of adding up to 44, and the old panel must still go.
    counters.DeleteValue();
    counters.SetupDesignAndTechnologiesValues(3, 4);
    Advance(2);
    EXPECT_EQ(counters.ChildCount(), 1);
    EXPECT_EQ(TextAt("counters/values/design"), "3");
}

TEST_F(ProductionTest, AFinishedProjectsPanelShrinksAwayBeforeItGoes) {
    auto& counters = Scene().Add<ProductionCounters>("counters");
    counters.SetupBugsValue(3);
    Advance(1);
    // The Ref turns false once its node is destroyed, which tells a panel shrunk to nothing from
    // one that is gone.
    const Ref<Node> panel = Scene().Find("counters/values");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Scale(), 1);

    counters.DeleteValue();
    Advance(0.1f);
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->Scale(), 0);
    EXPECT_LT(panel->Scale(), 1);
    Advance(0.2f);
    ASSERT_TRUE(panel) << "it stays for the rest of its second";
    EXPECT_EQ(panel->Scale(), 0);
    Advance(1);
    EXPECT_FALSE(panel);
}

TEST_F(ProductionTest, AContractCountsDownAndAMetTargetStaysMet) {
    auto& counters = Scene().Add<ProductionCounters>("counters");
    // Points add up against the target of 100: 40 leaves 60, another 40 leaves 20, and 20 more
    // leaves 0. The extra 5 must not take it below 0. Technology gets 1 in each of the four
    // rounds, so 496 of 500 remain.
    for (const auto& [points, left] : {std::pair{40.0f, "60"}, {40, "20"}, {20, "0"}, {5, "0"}}) {
        counters.SetupDesignAndTechnologiesValuesContracts(points, 1, 100, 500);
        EXPECT_EQ(TextAt("counters/values/design"), left);
    }
    EXPECT_EQ(TextAt("counters/values/technology"), "496");
}

TEST_F(ProductionTest, MiniBubblesAreCountedReusedAndBounded) {
    auto& bubbles = Scene().Add<DesignTechnologyBugsMiniBubbles>("bubbles");
    // Gives one position for level 1 and an empty list for any other level, so level 0 below is
    // refused with a log entry.
    bubbles.positions = [](int level) { return std::vector<Vector2>(level == 1, {0.5f, 0.25f}); };
    const auto inTheAir = [&](std::string_view kind) {
        return std::ranges::count_if(bubbles.Children(),
                                     [&](Node* each) { return each->ActiveSelf() && each->Name() == kind; });
    };

    bubbles.CreateMiniBubble(0, 1, 1, 1);
    EXPECT_TRUE(Logged("Invalid office level."));
    // Fractions round up to whole bubbles: 2.1 gives 3, 0.2 gives 1 and 2 stays 2. The second
    // round must reuse the six nodes of the first, so the child count stays at 6.
    for (int round = 0; round < 2; ++round) {
        bubbles.CreateMiniBubble(1, 2.1f, 0.2f, 2);
        Advance(1);
        EXPECT_EQ((std::array{inTheAir("design"), inTheAir("technology"), inTheAir("bugs")}),
                  (std::array<std::ptrdiff_t, 3>{3, 1, 2}));
        Advance(2);
        EXPECT_EQ(bubbles.ChildCount(), 6);
    }

    // Thirty requests for 500 bubbles each, with no time passing between them, must still leave no
    // more than 12 in the air.
    for (int day = 0; day < 30; ++day)
        bubbles.CreateMiniBubble(1, 500, 0, 0);
    Advance(1);
    EXPECT_EQ(inTheAir("design"), 12);
    bubbles.DestroyPrefab();
    Advance(0.5f);
    EXPECT_EQ(inTheAir("design"), 0);
}

TEST_F(ProductionTest, TheWindowComparesWithThePreviousModel) {
    struct Case {
        float design, earlyDesign, technology, earlyTechnology;
        std::string shown;
    };
    // An empty string means that no block and no difference is visible, as when the earlier values
    // are 0. Differences round up: 120.2 against 100 is shown as +21.
    const Case cases[] = {
        {120.2f, 100, 80, 80, "breakout +21 +0"}, {50, 0, 60, 0, ""},
        {90, 100, 95, 80, "mixed -10 +15"},       {99.5f, 100, 80, 79.5f, ""},
        {110, 100, 70, 80, "mixed +10 -10"},      {90, 100, 70, 80, "backlog -10 -10"},
        {100, 100, 70, 80, "backlog 0 -10"},      {0, 100, 90, 80, "breakout -100 +10"},
    };
    // One window serves all cases, so whatever an earlier case made visible has to be hidden again
    // by the next.
    auto& window = Scene().Add<StartSalesWindowProperties>("window");
    for (const Case& each : cases) {
        window.CustomizeTheWindow(each.design, each.earlyDesign, each.technology, each.earlyTechnology);
        std::string shown;
        for (Node* block : {&window.BlockOneBreakout, &window.BlockOneBacklog, &window.BlockTwo})
            shown += block->ActiveSelf() ? block->Name() : "";
        for (ComparedPoints* points : {&window.design, &window.technology})
            for (Text* difference : {&points->breakout, &points->backlog})
                shown += difference->ActiveSelf() ? " " + difference->Value() : "";
        EXPECT_EQ(shown, each.shown);
    }
}

struct ReleaseTest : ProductionTest {
    ReleaseTest() {
        release.ShowSalesInfoEvent += Note("notice");
        release.ShowReviewsEvent += Note("phone-reviews");
        release.StartSalesActionEvent += Note("phone-sales");
        release.TutorialReviewsClosedEvent += Note("tutorial");
    }

    std::function<void()> Note(std::string step) {
        return [this, step] { steps += step + " "; };
    }

    // Member initialisers run before the constructor body, so the release exists by the time the
    // body subscribes to its events.
    ProductRelease& release = Scene().Add<ProductRelease>("release");
    std::string steps;
};

TEST_F(ReleaseTest, AFamilysStepsRunOnceAndNeverReachThePhones) {
    logic::LaptopProduct laptop;
    laptop.SetProductionCost(99.2f);
    laptop.extraCharge = 0.5f;
    // Opening twice must not register the callbacks twice. The price comes from the exact cost:
    // 99.2 * 1.5 = 148.8 shows as 149, while starting from the displayed 100 would give 150.
    for (int opening = 0; opening < 2; ++opening)
        release.ShowFamilyRelease<logic::LaptopFamily>(laptop, nullptr, Note("reviews"), Note("sales"));
    EXPECT_EQ(TextAt("release/cost"), "100 $");
    EXPECT_EQ(TextAt("release/price"), "149 $");

    Tap("release/reviews");
    EXPECT_FALSE(release.IsOpen());
    release.ShowReviews();
    release.CloseReviews();
    // A second close must not run the sales step again.
    release.CloseReviews();
    EXPECT_EQ(steps, "notice reviews sales ");
}

TEST_F(ReleaseTest, TheTutorialDecidesWhenItsPhoneGoesOnSale) {
    // While this node is set as the learning mode, closing the reviews raises the tutorial event
    // and holds the sales back until PrepareSales is called.
    Warning::learningMode = Scene().Add("tutorial");
    release.ShowReviews();
    release.CloseReviews();
    EXPECT_EQ(steps, "phone-reviews tutorial ");
    release.PrepareSales();
    EXPECT_EQ(steps, "phone-reviews tutorial phone-sales ");
}

} // namespace
} // namespace corvane::ui
