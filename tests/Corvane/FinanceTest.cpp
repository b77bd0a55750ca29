// Loans, shares and contracts, played through the controller.
#include "Logic/Business/Loans.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Finances/FinancesStage.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/WeeksText.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

// Starts no game by itself, because the tests begin in different ways: with the usual company,
// with an edited profile, or with a newly founded one.
struct FinanceTest : testing::Test, test::GameWorld {
    std::int64_t Money() { return Company().moneyPoints; }
    void SetMoney(std::int64_t money) { Game().logic.SetMoneyPoints(money); }
    void Open(const char* screen) { Game().ui.Screen(screen).Activity(true); }
    // The cast is to a reference, so a node that is no Slider throws std::bad_cast and does not go
    // unnoticed.
    void Slide(const char* path, float value) { dynamic_cast<Slider&>(*Scene().Find(path)).Slide(value); }
    // Saves before restarting, so values that a test wrote straight into the company survive as
    // well.
    void Reload() {
        Game().Save();
        Restart();
        Continue();
    }
    /// A company whose third contract takes its founder 21 days.
    void PlayWithContract(float duration) {
        Found();
        Company().team.player->levels.design = Company().team.player->levels.technology = 100;
        logic::Contract& contract = Company().contracts.contracts.at(2);
        contract.DesignPoints = contract.TechnologyPoints = 60;
        contract.Duration = duration;
        Open("contracts");
        Tap("contracts/cards/2/accept");
    }
    // The net change of one day, so anything else booked on that day is included.
    std::int64_t GainOfDay() {
        const std::int64_t before = Money();
        Days(1);
        return Money() - before;
    }
};

TEST_F(FinanceTest, ALoanIsPaidOutSavedAndPaidOffOnlyWithTheMoney) {
    Play();
    Open("finances");
    const std::string bank = TextAt("finances/credits/offers/1/bank");
    Tap("finances/credits/offers/1/accept");
    // The company begins with 50'000'000, so the accepted offer pays out 200'000'000.
    EXPECT_EQ(Money(), 250'000'000);

    Reload();
    Open("finances");
    EXPECT_EQ(TextAt("finances/credits/running/loan/bank"), bank);
    EXPECT_FALSE(Scene().Find("finances/credits/offers/0"));
    const std::int64_t debt = Company().finance.CurrentSumma;
    // One unit short must block the payment, while the exact debt is enough and leaves 0.
    SetMoney(debt - 1);
    EXPECT_ANY_THROW(Tap("finances/credits/running/loan/payOff"));
    SetMoney(debt);
    Tap("finances/credits/running/loan/payOff");
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Company().finance.IsHaveCredit);
    EXPECT_EQ(TextAt("finances/credits/offers/0/amount"), Functions::CutIntValue(1'000'000));
}

TEST_F(FinanceTest, ALoanRunsOutWithItsScreenNeverOpened) {
    Play("company.json", [](logic::Profile& profile) {
        // The cast assigns only the Loan part of the finances and leaves the rest of the profile
        // alone. The flag is set afterwards so that the assignment cannot overwrite it.
        static_cast<logic::Loan&>(profile.finance) = logic::loans::MakeOffer(1'000'000, 120, 10);
        profile.finance.IsHaveCredit = true;
    });
    Game().ui.game.PauseGame(true);
    Days(27);
    EXPECT_LE(GainOfDay(), -274'980);
    // The debt is 1'100'000, the loan plus 10%, and the first payment of 274'980 leaves 825'020.
    // Three more at that rate leave 80, so a fifth payment is needed, 4 × 28 days after the first.
    EXPECT_EQ(Company().finance.CurrentSumma, 825'020);
    Days(4 * 28 - 1);
    EXPECT_TRUE(Company().finance.IsHaveCredit);
    Days(1);
    EXPECT_FALSE(Company().finance.IsHaveCredit);
}

TEST_F(FinanceTest, SharesAreSoldOncePerConfirmationAndBoughtBackAtThePriceShown) {
    Play();
    Open("finances");
    Tap("finances/tabs/shares");
    EXPECT_ANY_THROW(Tap("finances/shares/buy/trade"));
    Slide("finances/shares/sell/slider", 1);
    Tap("finances/shares/sell/trade");
    Tap("finances/shares/sell/question/confirm");
    EXPECT_ANY_THROW(Tap("finances/shares/sell/question/confirm"));
    EXPECT_ANY_THROW(Tap("finances/shares/sell/trade"));
    // The slider's end sells three quarters of the shares, hence 0.75. The tolerance allows for
    // rounding in a large sum.
    EXPECT_NEAR(double(Money()), 50e6 + 0.75 * double(Game().ui.finances.PriceOfAllShares()), 16);

    Reload();
    Open("finances");
    Tap("finances/tabs/shares");
    // Starting from 0, the debt after the purchase is exactly the price charged and can be
    // compared with the one shown. A missing balance does not stop the purchase.
    SetMoney(0);
    const std::string shown = TextAt("finances/shares/buy/price");
    Tap("finances/shares/buy/trade");
    EXPECT_LT(Money(), 0);
    EXPECT_EQ(Functions::CutIntValue(-Money()), shown);
    // 25 shares were left after the sale, and one has been bought back.
    EXPECT_EQ(Company().finance.CurrentCountShares, 26);
}

// The contract takes 21 days: 2, 8 and 10 pass with a restart in between, and the payment falls on
// the last. That is within the 30 allowed, and a restart must not lose any progress.
TEST_F(FinanceTest, AContractGoesOnAfterALoadAndLeavesNothingOnTheGameScreen) {
    PlayWithContract(30);
    EXPECT_ANY_THROW(Tap("contracts/cards/0/accept"));
    Reload();
    Days(2);
    EXPECT_NEAR(std::stoi(TextAt("game/counters/values/design")), 48, 6);
    Days(8);
    Reload();
    EXPECT_TRUE(Company().team.teamIsBusy);
    EXPECT_TRUE(Shown("game/production"));
    Days(10);
    EXPECT_EQ(GainOfDay(), Company().contracts.contracts[2].Payment);
    Advance(2);
    EXPECT_TRUE(Shown("game/contract/fulfilled"));
    EXPECT_FALSE(Scene().Find("game/counters/values") || Shown("game/production"));
    EXPECT_FALSE(Company().team.teamIsBusy || Company().contracts.contracts[2].IsAccept);
    EXPECT_EQ(Company().contracts.PastDays, 0);
}

TEST_F(FinanceTest, ALateContractIsFinedAndABusyTeamTakesNone) {
    PlayWithContract(5);
    Days(4);
    // Four days have passed, so this is the fifth and last day allowed, far short of the 21 the
    // work needs.
    EXPECT_EQ(GainOfDay(), -Company().contracts.contracts[2].Fine);
    // The failed contract has freed the team, so it is made busy by hand to test the refusal.
    Company().team.teamIsBusy = true;
    Tap("contracts/cards/2/accept");
    EXPECT_TRUE(Shown("contracts/teamBusy"));
    EXPECT_FALSE(Company().contracts.contracts[2].IsAccept);
}

TEST_F(FinanceTest, ASaveWithoutOffersGetsNineDifferentOnes) {
    Play();
    std::set<std::string> stories;
    for (int card = 0; card < 9; ++card)
        stories.insert(TextAt("contracts/cards/" + std::to_string(card) + "/story"));
    EXPECT_EQ(stories.size(), 9u);
}

TEST_F(FinanceTest, WeeksTakeTheLanguagesPlural) {
    const std::tuple<int, int, const char*> cases[]{{0, 21, "21 weeks"},    {7, 21, "21 tygodni"},
                                                    {7, 22, "22 tygodnie"}, {8, 12, "12 недель"},
                                                    {8, 21, "21 неделя"},   {8, 22, "22 недели"}};
    for (const auto& [language, weeks, expected] : cases) {
        // Built before the language is switched, so Value has to follow the current language. The
        // numbers pick out the plural forms: Russian 21 takes the singular, 12 does not, and
        // Polish 21 and 22 differ.
        const ui::WeeksText text(weeks);
        LocalizationManager::SetLanguage(language);
        EXPECT_EQ(text.Value(), expected);
    }
}

} // namespace
} // namespace corvane
