/*
 * Buys phone improvements through the rows of the improvements hub and checks the payment, the
 * locks, the captions and what a purchase opens in the workshop. The fixture brings each test to
 * the hub's smartphone page in the company of research.json. Tests then set the balances, find a
 * row by name, and press its button or raise its click directly. Results are read from the
 * company's products, the scene's texts and the workshop's controls, which share one game, so a
 * purchase on one screen can be checked on another.
 */
#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Improvements/ImprovementsStage.h"
#include "UI/Stages/Workshop/OS/OSProgressBar.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using Page = ui::SmartphoneImprovementsPage;

struct SmartphoneImprovements : testing::Test, GameWorld {
    SmartphoneImprovements() {
        Play("research.json");
        Tap("game/menu/improvements");
        Tap("improvements/menu/smartphone");
    }

    ui::ImprovementsStage& Hub() { return Game().ui.improvements; }
    logic::Products& Products() { return Company().products; }
    ui::SmartphoneCreation& Creation() { return Game().ui.workshop.smartphone.creation; }

    void SetBalances(std::int64_t money, float research) {
        Game().logic.SetMoneyPoints(money);
        Game().logic.SetEnhancePoints(research);
    }

    // Looks through the pages of the hub whether they are shown or not. A name that no row bears
    // throws, so a misspelt one fails its test at once.
    ui::ImprovementRow& Row(std::string_view name) {
        for (const Page* page : Hub().stages)
            for (ui::ImprovementRow* row : page->Rows())
                if (row->Name() == name)
                    return *row;
        throw std::out_of_range(std::string(name));
    }

    /// Goes past the button's look, as a stale or forged press would.
    void Click(std::string_view name) { Row(name).purchase.button.Clicked(); }

    // The hub is closed first because the way to the workshop starts at the game menu. The naming
    // page is passed without typing a name.
    void OpenWorkshop(const std::string& tab) {
        Hub().Activity(false);
        Tap("game/menu/workshop");
        Tap("workshop/branch/smartphone");
        Tap("workshop/smartphone/naming/next");
        Tap("workshop/smartphone/creation/tabs/" + tab);
    }

    // Presses each row until it refuses, so a row with levels goes up to its last and an option is
    // bought once. There is a single pass, so an option must come after the one that unlocks it,
    // and the balances must cover the whole list.
    void BuyEverything() {
        for (int tab = 0; const Page* page : Hub().stages) {
            // Pages and submenu tabs share one order, which lets a single counter from 0 choose
            // the tab of each page.
            Hub().Smartphone.submenu.SetCurrent(tab++);
            for (ui::ImprovementRow* row : page->Rows())
                while (row->CanBeBought())
                    row->purchase.button.Press();
        }
    }
};

TEST_F(SmartphoneImprovements, ALevelIsPaidOnceAndNotSavedAtOnce) {
    const auto& prices = Game().data.smartphoneImprove;
    // The level now held is also the index of the price of the next one: at level 2, element 2 is
    // what the purchase costs.
    const int level = Products().smartphonePropertiesOpened.layoutCaseWidth;
    const auto money = std::int64_t(prices.moneyCosts.layoutCaseWidth[std::size_t(level)]);
    const float research = prices.enhanceCosts.layoutCaseWidth[std::size_t(level)];
    const int saves = Saves();

    // One unit of money short, with research enough, must already refuse the sale.
    SetBalances(money - 1, research);
    EXPECT_FALSE(Row("layoutCaseWidth").CanBeBought());
    SetBalances(money, research);
    Row("layoutCaseWidth").purchase.button.Press();

    EXPECT_EQ(Products().smartphonePropertiesOpened.layoutCaseWidth, level + 1);
    EXPECT_EQ(TextAt(Row("layoutCaseWidth").Path() + "/levels/opened"), std::to_string(level + 1));
    EXPECT_EQ(TextAt("improvements/money"), "0");
    EXPECT_EQ(Company().enhancePoints, 0);
    // Buying a level leaves the number of saves as it was, unlike an HR level, which is saved at
    // each purchase.
    EXPECT_EQ(Saves(), saves);
}

TEST_F(SmartphoneImprovements, NothingIsFreeToACompanyWithAnEmptyBalance) {
    auto& prices = Game().data.smartphoneImprove;
    // With both prices at 0 the only thing left to refuse a sale is the state of the balances.
    prices.moneyCosts.camerasPrimaryFocusing[0] = prices.enhanceCosts.camerasPrimaryFocusing[0] = 0;
    // Both balances must be above zero even when nothing is charged: 0 or -10 money fails with 5
    // research, 10 money fails with 0 research, and 1 with 0.5 passes.
    for (const auto& [money, research, affordable] :
         {std::tuple{0, 5.f, false}, {-10, 5.f, false}, {10, 0.f, false}, {1, 0.5f, true}}) {
        SetBalances(money, research);
        EXPECT_EQ(Row("camerasPrimaryFocusing").CanBeBought(), affordable) << money << " " << research;
    }
}

TEST_F(SmartphoneImprovements, OnlyTheOwnSystemAsksForAPricesFraction) {
    auto& prices = Game().data.smartphoneImprove.moneyCosts;
    // Both rows get the same price of 1999.5, so any difference between them comes from how they
    // compare it with the balance.
    prices.opSystemProperties.opSystemFileCox[0] = prices.camerasPrimaryFocusing[0] = 1999.5f;
    SetBalances(1999, 1000);
    // A balance of 1999 is enough here because this row drops the half. The own system's row
    // compares with the full 1999.5 and refuses.
    EXPECT_TRUE(Row("camerasPrimaryFocusing").CanBeBought());
    EXPECT_FALSE(Row("opSystemFileCox").CanBeBought());

    SetBalances(2000, 1000);
    Click("opSystemFileCox");
    // 2000 - 1999 = 1, so the fraction counts when the row decides whether the sale is possible
    // but is not taken from the balance.
    EXPECT_EQ(Company().moneyPoints, 1);
}

TEST_F(SmartphoneImprovements, ALockedMaxedOrUnaffordableRowSellsNothing) {
    // Written straight into the products, 99 stands for a level at or beyond the last, which the
    // row must treat as the maximum.
    Products().smartphonePropertiesOpened.layoutCaseHeight = 99;
    SetBalances(1'000'000, 1000);
    // Copied after the 99 is written, so the comparison at the end shows changes made by the
    // clicks alone.
    const auto opened = Products().smartphonePropertiesOpened;

    for (const char* name : {"designMaterialGlass", "designMaterialPlastic", "layoutCaseHeight",
                             "camerasPrimaryTelephoto", "opSystemTypeOwnOS", "othersOwnDevsWireless"}) {
        EXPECT_FALSE(Row(name).CanBeBought()) << name;
        // The click is raised although the row cannot be bought, so the purchase itself has to
        // refuse and not just the look of the button.
        Click(name);
        EXPECT_EQ(Company().moneyPoints, 1'000'000) << name;
    }
    EXPECT_TRUE(Row("layoutCaseHeight").purchase.IsMaxValue());
    EXPECT_TRUE(Products().smartphonePropertiesOpened == opened);
    EXPECT_EQ(Products().switchDesignMaterialOpened(), 1);
}

TEST_F(SmartphoneImprovements, AnOptionUnlocksTheNextOfItsChainAndItsControlInTheWorkshop) {
    ui::SwitchParameters& resolutions = Creation().Options("layoutScreenResolution");
    EXPECT_FALSE(resolutions.Part(1).Interactable());
    EXPECT_TRUE(resolutions.Part(5).Interactable()) << "10k is always open";
    EXPECT_FALSE(Row("opSystemTypeOwnOS").lockObject.ActiveSelf());

    // FHD is part 1 of the workshop's switch. Its purchase opens that part and puts 2k on sale,
    // but part 2 stays shut until 2k is bought too. 4k is two steps away and keeps its lock, as
    // does a panel from another chain.
    Click("layoutScreenResolutionFHD");

    EXPECT_TRUE(resolutions.Part(1).Interactable());
    EXPECT_FALSE(resolutions.Part(2).Interactable());
    EXPECT_TRUE(Row("layoutScreenResolution2k").CanBeBought());
    EXPECT_FALSE(Row("layoutScreenResolution2k").lockObject.ActiveSelf());
    EXPECT_TRUE(Row("layoutScreenResolution4k").lockObject.ActiveSelf());
    EXPECT_TRUE(Row("layoutScreenTechnologySuperAMOLED").lockObject.ActiveSelf());
}

TEST_F(SmartphoneImprovements, ALockedOptionShowsItsPriceAndWhetherItCanBePaidUnderItsLock) {
    Tap("improvements/smartphone/tabs/design");
    const auto& prices = Game().data.smartphoneImprove;
    ui::ImprovementRow& glass = Row("designMaterialGlass");
    ASSERT_TRUE(glass.lockObject.ActiveSelf());
    // Prices of a group of options are indexed by the option's position, and glass is at 2. The
    // label shows the amount in the short form made by CutIntValue.
    EXPECT_EQ(glass.purchase.textMoneyPoints.Value(),
              Functions::CutIntValue(std::int64_t(prices.moneyCosts.designMaterial[2])));

    // Only money differs between the two cases. The price is dimmed to 0.4 when it cannot be paid,
    // while the row's lock refuses the sale in both cases.
    for (const auto& [money, research, blocked] : {std::tuple{1'000'000'000, 1e6f, false}, {0, 1e6f, true}}) {
        SetBalances(money, research);
        // Gives the look of the row time to follow the new balances before it is read.
        Advance(0.2f);
        EXPECT_EQ(glass.purchase.IsBlockedButton(), blocked) << money;
        EXPECT_FLOAT_EQ(glass.purchase.Opacity(), blocked ? 0.4f : 1) << money;
        EXPECT_FALSE(glass.purchase.locked.ActiveSelf()) << money;
        EXPECT_FALSE(glass.CanBeBought()) << "the lock takes the taps";
    }
}

// Order matters as well as wording: both lists are compared with the same sequence. A caption need
// not echo the row's name, as no caption reads SuperAMOLED although a row's name ends in it.
TEST_F(SmartphoneImprovements, TheScreenPanelsAreCaptionedAlikeOnTheirRowsAndInTheWorkshop) {
    const std::vector<std::string> panels{"OLED", "AMOLED", "AMOLED+", "HiDPI", "IPS", "QLED"};
    ui::SwitchParameters& options = Creation().Options("layoutScreenTechnology");
    ASSERT_EQ(options.Count(), std::ssize(panels));
    std::vector<std::string> rows, workshop;
    for (const Page* page : Hub().stages)
        for (const ui::ImprovementRow* row : page->Rows())
            if (row->Name().starts_with("layoutScreenTechnology"))
                rows.push_back(TextAt(row->Path() + "/caption"));
    for (int option = 0; option < options.Count(); ++option)
        workshop.push_back(options.Part(option).caption.Value());
    EXPECT_EQ(rows, panels);
    EXPECT_EQ(workshop, panels);
}

TEST_F(SmartphoneImprovements, AFinishedOwnSystemOpensItsOptionForFree) {
    const std::int64_t money = Company().moneyPoints;
    // Points with no build days left mark the system as finished. They are written directly, and
    // the checks follow once the workshop has been opened.
    Company().lastOSPrototype.savedTechnologyPoints = 12;
    OpenWorkshop("os");

    EXPECT_TRUE(Creation().Options("opSystemType").Part(data::OwnOpSystemType).Interactable());
    EXPECT_TRUE(Row("opSystemTypeOwnOS").purchase.IsMaxValue());
    // The option was opened without a purchase, so the balance must not have moved.
    EXPECT_EQ(Company().moneyPoints, money);
}

TEST_F(SmartphoneImprovements, TheOwnSystemIsOnSaleOnlyUntilTheCompanyHasFinishedOne) {
    logic::OSProduct& system = Company().lastOSPrototype;
    // A system in production has its points already.
    system.savedTechnologyPoints = 12;
    // The points are the same in both rounds, so the build days alone decide: at 60 the option is
    // still on sale, at 0 it counts as bought. The hub is closed and opened again so that the row
    // is looked at anew.
    for (const int buildDays : {60, 0}) {
        system.buildDays = buildDays;
        Hub().Activity(false);
        Tap("game/menu/improvements");
        EXPECT_EQ(Row("opSystemTypeOwnOS").purchase.IsMaxValue(), buildDays == 0);
    }
}

TEST_F(SmartphoneImprovements, ABoughtOwnSystemOptionStaysOpenWithoutASystem) {
    SetBalances(1'000'000'000, 1e6f);
    Click("opSystemTypeOwnOS");
    OpenWorkshop("os");

    EXPECT_TRUE(Creation().Options("opSystemType").Part(data::OwnOpSystemType).Interactable());
    // Part 1 was never bought and stays shut, which shows that the purchase opened one part and
    // not the whole group.
    EXPECT_FALSE(Creation().Options("opSystemType").Part(1).Interactable());
}

TEST_F(SmartphoneImprovements, UsersFiguresAreDrawnOnceAndRoundedToTheEvenTenth) {
    // Without a random share the figure equals the points, which makes the text predictable.
    Hub().SmartphoneImprovementsOS.usersView.randomRange = 0;
    Company().lastOSPrototype.savedTechnologyPoints = 12.25f;
    Tap("improvements/smartphone/tabs/os");
    // 12.25 is held exactly in binary, so it lies truly halfway. Rounding to the even digit gives
    // 12.2, where rounding up would give 12.3.
    EXPECT_EQ(Row("opSystemTypeOwnOS").note.Value(), "12.2М users");

    // The points change fourfold and the tab is left and shown again, yet the figure drawn at the
    // first showing has to stay.
    Company().lastOSPrototype.savedTechnologyPoints = 50;
    Tap("improvements/smartphone/tabs/layout");
    Tap("improvements/smartphone/tabs/os");
    EXPECT_EQ(Row("opSystemTypeOwnOS").note.Value(), "12.2М users");
    // Language 4 has a word of its own, while 14 gets the English one.
    EXPECT_EQ(ui::OSProgressBar::GetUsersWordByLanguage(4), "Nutzer");
    EXPECT_EQ(ui::OSProgressBar::GetUsersWordByLanguage(14), "users");
}

TEST_F(SmartphoneImprovements, AChangeOfMoneyThatChangesNoLookRedrawsNoRow) {
    int changes = 0;
    // The owner under which the listeners are added. It is declared after the counter that they
    // refer to, and so is destroyed before it.
    const struct : Tracked {
    } watching;
    // A std::function is used because the lambda has to call itself for the children. It listens
    // to the nodes that exist now, so a node added later would not be counted.
    const std::function<void(Node&)> watch = [&](Node& node) {
        node.Changed.Add(watching, [&changes] { ++changes; });
        for (Node* child : node.Children())
            watch(*child);
    };
    // Just the two pages are watched. The hub's own money label lies outside them and may change
    // with the balance.
    watch(Hub().Smartphone);
    watch(Hub().Laptop);

    // In this company another 1000 makes no further row affordable, so not one watched node may
    // report a change.
    Game().AddMoney(1000);
    Advance(0.5f);
    EXPECT_EQ(changes, 0);
    // The counterpart of the check above: with empty balances rows do change their look, which
    // proves that the listeners work.
    SetBalances(0, 0);
    EXPECT_GT(changes, 0);
}

TEST_F(SmartphoneImprovements, TheHubAlwaysOpensOnItsMenu) {
    // The constructor left the hub on its smartphone page, so this opening would show that page if
    // the hub remembered it.
    Game().ui.improvements.Activity(false);
    Tap("game/menu/improvements");
    EXPECT_TRUE(Shown("improvements/menu"));
    EXPECT_FALSE(Shown("improvements/smartphone"));
}

TEST_F(SmartphoneImprovements, EveryRowCanBeBoughtOutAndThatPhoneBuilt) {
    SetBalances(1'000'000'000'000, 1e7f);
    BuyEverything();
    std::size_t rows = 0;
    for (const Page* page : Hub().stages)
        rows += page->Rows().size();
    // A fixed count that notices a row lost or added. It has to be changed along with the list of
    // improvements.
    EXPECT_EQ(rows, 134u);
    Tap("improvements/back");
    EXPECT_EQ(TextAt("improvements/menu/smartphone/percent"), "100%");

    OpenWorkshop("layout");
    // A reference to the prototype itself, so it follows each choice made below and is still
    // current when the phone comes out.
    const auto& levels = Game().logic.workshop.smartphonePrototype.properties;
    for (const data::Parameter& parameter : levels.Parameters()) {
        // Choices count from 0, so a parameter with four texts has 3 as its best.
        const int best = int(Game().data.smartphone.textValues[parameter].size()) - 1;
        if (parameter.IsChoice()) {
            EXPECT_TRUE(Creation().Options(parameter.name).Part(best).Interactable()) << parameter.name;
        }
        Creation().propertiesSmartphonParameters[parameter]->SetCurrent(best);
        EXPECT_EQ(levels[parameter], best) << parameter.name;
    }
    Tap("workshop/smartphone/creation/tabs/production");
    Tap("workshop/smartphone/creation/start");
    // The limit of 2000 days ends the loop if production never finishes, and the check after it
    // then fails.
    for (int day = 0; day < 2000 && !Shown("game/release"); ++day)
        Days(1);
    EXPECT_TRUE(Shown("game/release"));
    // The improvements count opened levels while the design holds an index, hence the difference
    // of one.
    EXPECT_EQ(levels.camerasPrimaryMpx, Game().data.smartphoneImprove.maxValue.camerasPrimaryMpx - 1);
}

} // namespace
} // namespace corvane::test
