/*
 * Plays the product workshops through their screens: a design is named, given levels, priced,
 * started and released, then read back from the company's data and from the texts shown. One
 * fixture template is written against a container type and its Family, whose member pointers lead
 * to that family's prototype, opened levels, pending product and released list. Typed suites run
 * the same body for several families and branch where families differ, while the aliases further
 * down serve single families. The helpers build on each other: designing comes before starting,
 * and starting before releasing. Restarting replaces the running game, so state written straight
 * into fields has to be saved first.
 */
#include "Corvane/Links/FamilyGlue.h"
#include "Engine/Numbers.h"
#include "Leaderboard/AutoRegistration.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Workshop/Families/DraftWorkshop.h"
#include "UI/Stages/Workshop/Families/PlainWorkshop.h"
#include "UI/Stages/Workshop/WorkshopStage.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace corvane {
namespace {

using namespace logic;

// Everything is reached through accessors that look it up anew on each call, so the fixture itself
// holds no reference into a game that a restart has replaced. A test that keeps its own reference
// must fetch it again after Reopen.
template <class Container>
struct FamilyWorld : testing::Test, test::GameWorld {
    using Family = typename Container::Family;

    // A game is already running when a test body begins, so the bodies can go straight to the menu
    // or to the company's fields.
    FamilyWorld() { Play(); }

    // Finds the container by its dynamic type among the children of the workshop stage. It throws
    // rather than returning null, so callers can chain on the result without a check.
    Container& Workshop() {
        for (Node* child : Game().ui.workshop.Children())
            if (auto* container = dynamic_cast<Container*>(child))
                return *container;
        throw std::logic_error("no such workshop");
    }
    auto& Creation() { return Workshop().creation; }
    // Family::Prototype is a pointer to member. The dots bind tighter than .*, so the whole path
    // up to workshop is evaluated first and the pointer is then applied to it.
    auto& Prototype() { return Game().logic.workshop.*Family::Prototype; }
    auto& Opened() { return Company().products.*Family::Opened; }
    // Yields something that the tests dereference at once, so it is meant for the time between
    // Start and Release.
    auto& Pending() { return Company().products.*Family::InProduction; }
    auto& Released() { return Company().products.*Family::Released; }
    std::string Path(const std::string& below) { return Workshop().Path() + "/" + below; }
    /// The illustration beside the pages, or nothing if there is none.
    Sprite Picture() {
        // A dynamic_cast of null gives null, so a missing node and a node that is no Image both
        // end in the empty sprite.
        const auto* picture = dynamic_cast<const Image*>(Game().Find(Path("creation/picture")));
        return picture ? picture->Value() : "";
    }
    // The emptiness check comes first, as an empty sprite would otherwise ask for the bare folder
    // "pictures/".
    bool Drawn(const Sprite& sprite) { return !sprite.empty() && resources->Load("pictures/" + sprite); }

    void OpenEverything() { Opened() = Family::Parameters::Improve().maxValue; }

    void OpenNaming() {
        Tap("game/menu/workshop");
        Tap("workshop/branch/" + Workshop().Name());
    }

    // Walks from the menu to the creation pages. An empty name types nothing and leaves the field
    // as it stands. Families with a draft have a picker between naming and creation, where kind is
    // the index tapped; for the others kind has no effect.
    void Design(const std::string& name = "", int kind = 0) {
        OpenNaming();
        if (!name.empty())
            Workshop().naming.inputProductName.inputField.Type(name);
        Tap(Path("naming/next"));
        if constexpr (Family::HasDraft)
            Tap(Path("picker/kinds/" + std::to_string(kind)));
    }

    // The start button is shown together with the production page, so that tab has to be opened
    // before the button can be tapped.
    void Start() {
        Tap(Path("creation/tabs/production"));
        Tap(Path("creation/start"));
    }

    // Lets just the remaining days pass, so it works from any point of the production: 30 days
    // into a build of 45 it waits 15, and after the last day it waits 0. The reviews then get time
    // to play before they are closed.
    void Release() {
        Days(Pending()->buildDays - Pending()->productionDaysPassed);
        Tap("game/release/reviews");
        Advance(5);
        Tap("review/close");
    }

    // Does not save. Tests that changed fields by hand call Save first; those that went through
    // Start or Release rely on the progress being kept without it.
    void Reopen() {
        Restart();
        Continue();
    }
};

// The alias gives the fixture a suite name of its own, to which a list of types can be bound. The
// same fixture can therefore run under another name with a shorter list.
template <class Container>
using EveryFamilyTest = FamilyWorld<Container>;
using Containers = testing::Types<ui::WorkshopHeadphones, ui::WorkshopSmartWatch, ui::WorkshopTelevision,
                                  ui::WorkshopLaptop, ui::WorkshopVR>;
TYPED_TEST_SUITE(EveryFamilyTest, Containers);

// Tries every control of the family in turn and compares the complete set of levels after each, so
// a control that writes into a neighbour's level fails at that control and not at the end.
TYPED_TEST(EveryFamilyTest, EachControlSetsItsOwnLevelAndStopsWhereTheOpenedLevelsEnd) {
    using Family = typename TestFixture::Family;
    // An opened value of 2 stands for the levels 0 and 1, while a toggle needs only 1 to be
    // switched on. Either way the highest level that can be reached is 1.
    for (const data::Parameter& parameter : Family::Parameters::Names())
        this->Opened()[parameter] = parameter.IsToggle() ? 1 : 2;
    this->Design();
    typename Family::Levels expected;
    for (const data::Parameter& parameter : Family::Parameters::Names()) {
        ui::DesignParameter* control = this->Creation().parameters[parameter];
        if (!control)
            continue;
        // The names cover the different kinds of control, and those a control lacks are skipped.
        // On a stepper the first "next" leads to level 1 and the second must be disabled; on a row
        // of parts "1" is pressed and "2" must be disabled.
        for (const char* name : {"next", "next", "1", "2", "button"})
            if (auto* button = static_cast<Button*>(control->Find(name)); button && button->Interactable())
                button->Clicked();
        expected[parameter] = 1;
        ASSERT_TRUE(this->Prototype().properties == expected) << parameter.name;
    }
    // The cost is shown rounded up to a whole number, so the expectation rounds the same way.
    EXPECT_EQ(this->TextAt(this->Path("creation/cost")),
              std::to_string(CeilToInt(this->Prototype().ProductionCost())));
}

TYPED_TEST(EveryFamilyTest, ThePagesShowAPictureOfTheFamily) {
    this->Design();
    const Sprite picture = this->Picture();
    EXPECT_TRUE(this->Drawn(picture)) << picture;
    EXPECT_NE(picture.find(TestFixture::Family::Key), std::string::npos) << picture;
}

// Restarts at three points: right after the start, when the build is complete but not yet
// released, and after the release. The spaces around the name must survive too, since only a
// wholly blank name is replaced.
TYPED_TEST(EveryFamilyTest, ADesignGoesOnSaleAcrossRestartsAndTheCountersShowItsTotals) {
    this->Design(" Nova ");
    this->Start();
    EXPECT_TRUE(this->Shown("game"));
    EXPECT_FALSE(this->Shown("workshop"));
    this->Reopen();
    EXPECT_EQ(this->TextAt("game/production/name"), " Nova ");
    this->Days(30);
    EXPECT_EQ(this->TextAt("game/counters/values/design"),
              Functions::CutIntValue(ToLong(this->Pending()->accruedDesignPoints)));
    // Completes the build without touching the release buttons. After the restart the clock has to
    // stand still until the release is dealt with, and Release then has 0 days left to wait.
    this->Days(this->Pending()->buildDays - 30);
    this->Reopen();
    this->Advance(1);
    EXPECT_FALSE(this->Game().logic.gameTime.CheckTimeStatus());
    this->Release();
    EXPECT_TRUE(this->Game().logic.gameTime.CheckTimeStatus());
    this->Reopen();
    ASSERT_EQ(this->Released().size(), 1u);
    EXPECT_FALSE(this->Company().team.teamIsBusy);
    EXPECT_EQ(this->Game().Find("game/sales")->ChildCount(), 1);
}

TYPED_TEST(EveryFamilyTest, AnEmptyNameIsTheDefaultNameInEveryLanguage) {
    // The field shows what an empty name will be, and it is saved, so it does not follow the language.
    const std::map<std::string_view, std::string> defaults = {{"headphones", "Headphones #1"},
                                                              {"smartwatch", "Smart Watch #1"},
                                                              {"television", "Television #1"},
                                                              {"laptop", "Laptop #1"},
                                                              {"vr", "VR #1"}};
    // at() throws for a key that is not in the table, so a family added to the type list also
    // needs an entry here.
    const std::string& name = defaults.at(TestFixture::Family::Key);
    LocalizationManager::SetLanguage(8);
    this->Design();
    this->Start();
    EXPECT_EQ(this->Pending()->productName, name);
    // The first model is in production but not released, and the placeholder still offers #1:
    // starting a product does not move the number on.
    this->OpenNaming();
    EXPECT_EQ(this->TextAt(this->Path("naming/placeholder")), name);
    LocalizationManager::SetLanguage(0);
}

// Two blanks show where the name is settled. Headphones carry them as typed to the title and
// replace them at the start, while the other families already show the default in the title. The
// product in production ends up with the same name in both cases.
TYPED_TEST(EveryFamilyTest, OnlyTheHeadphonesPageTakesABlankNameAsTypedAndTheStartMakesItTheDefault) {
    constexpr bool headphones = std::is_same_v<typename TestFixture::Family, HeadphonesFamily>;
    const std::string name = FillPlaceholders(TestFixture::Family::DefaultName, {"1"});
    this->Design("  ");
    EXPECT_EQ(this->TextAt(this->Path("creation/title")), headphones ? "  " : name);
    this->Start();
    EXPECT_EQ(this->Pending()->productName, name);
}

TYPED_TEST(EveryFamilyTest, AReleaseBringsTheLeaderboardsUpToDate) {
    int updates = 0;
    this->Design();
    this->Start();
    // Subscribing after Start keeps updates raised by designing or starting out of the count. How
    // many a release raises is left open; at least one is required.
    leaderboard::AutoRegistration::LeaderboardsUpdated.Add(*this, [&updates] { ++updates; });
    this->Release();
    EXPECT_GT(updates, 0);
}

// Checks both sides of the limit: one unit short blocks the button, and the exact amount allows
// the start and leaves 0. The button and the charge must therefore round the outlay alike.
TYPED_TEST(EveryFamilyTest, TheStartButtonAgreesWithThePriceThatIsCharged) {
    constexpr bool headphones = std::is_same_v<typename TestFixture::Family, HeadphonesFamily>;
    this->Design();
    this->Tap(this->Path("creation/tabs/production"));
    this->Creation().production.sliderExtraCharge.Slide(1);
    EXPECT_EQ(this->TextAt(this->Path("creation/production/percent")), "(300%)");
    // The batch slider has not been moved, so the batch is the initial 5000. Multiplying in double
    // matters because the checks below turn on a difference of a single unit.
    const std::int64_t outlay = ToLong(std::ceil(double(this->Prototype().ProductionCost()) * 5000));
    // Headphones look at the money again at the next production update, the others at once.
    const auto changeMoney = [this](std::int64_t money, float markup) {
        this->Game().logic.SetMoneyPoints(money);
        if (headphones)
            this->Creation().production.sliderExtraCharge.Slide(markup);
    };
    // The markup goes from 1 to 0.5 and then back to 1, so each call really moves the slider and
    // makes headphones look at the money again. The outlay does not depend on the markup.
    changeMoney(outlay - 1, 0.5f);
    EXPECT_FALSE(this->Creation().buttonStartProduction.Interactable());
    changeMoney(outlay, 1);
    this->Tap(this->Path("creation/start"));
    EXPECT_EQ(this->Company().moneyPoints, 0);
}

// Raises the batch with enough money, then takes the money away behind the page's back. Other
// families shrink the batch and block the button at once; headphones keep both as they were until
// something makes them look again.
TYPED_TEST(EveryFamilyTest, TheMoneyRenewsTheLargestBatchAndTheStartButtonExceptOnHeadphones) {
    constexpr bool headphones = std::is_same_v<typename TestFixture::Family, HeadphonesFamily>;
    this->Design();
    this->Tap(this->Path("creation/tabs/production"));
    this->Creation().production.sliderNumberOfCopies.Slide(0.5f);
    const int copies = this->Prototype().numberOfCopies;
    ASSERT_TRUE(this->Creation().buttonStartProduction.Interactable());

    // One unit less than 5000 copies cost, so not even the batch a new design begins with can be
    // paid for.
    this->Game().logic.SetMoneyPoints(ToLong(std::ceil(double(this->Prototype().ProductionCost()) * 5000)) -
                                      1);
    EXPECT_EQ(this->TextAt(this->Path("creation/money/amount")),
              Functions::CutIntValue(this->Company().moneyPoints));
    // The comparison yields a bool that is matched with the flag: unchanged on headphones, changed
    // on the others.
    EXPECT_EQ(this->Prototype().numberOfCopies == copies, headphones);
    EXPECT_EQ(this->Creation().buttonStartProduction.Interactable(), headphones);
    // On headphones the next change of the lifecycle looks again, and keeps the batch.
    this->Game().template Area<FamilyGlue<typename TestFixture::Family>>().lifecycle.Changed();
    EXPECT_FALSE(this->Creation().buttonStartProduction.Interactable());
    EXPECT_TRUE(this->Shown(this->Path("creation/startBlocked")));
    if (headphones) {
        EXPECT_EQ(this->Prototype().numberOfCopies, copies);
    }
}

TYPED_TEST(EveryFamilyTest, AnUpdateStartsFromTheReleasedDesignUnlessTheTeamIsBusy) {
    using Family = typename TestFixture::Family;
    constexpr bool headphones = std::is_same_v<Family, HeadphonesFamily>;
    this->OpenEverything();
    this->Design("   ");
    // Level 3 can be chosen because everything was opened beforehand. It differs from the
    // untouched level 0, so the later comparison of properties shows that the update really took
    // over the design.
    this->Creation().Control(headphones ? "audioBass" : "processor").SetCurrent(3);
    this->Start();
    this->Release();
    // A copy of the list's element, not a reference into the list, is carried across the Reopen
    // that follows.
    const auto first = this->Released().at(0);
    EXPECT_EQ(first->productName, FillPlaceholders(Family::DefaultName, {"1"}));

    this->Reopen();
    // Fetched after Reopen, so that it belongs to the game now running.
    auto& glue = this->Game().template Area<FamilyGlue<Family>>();
    glue.OpenUpdate(*first);
    this->Start();
    EXPECT_TRUE(this->Pending()->properties == first->properties);
    // An update of headphones is named like a new product, and with one model released the next
    // default is #2. The other families pass on the name of the model they update.
    EXPECT_EQ(this->Pending()->productName, headphones ? "Headphones #2" : first->productName);

    // The update just started keeps the team busy, so this second request must lead nowhere and
    // leave the game screen in place.
    glue.OpenUpdate(*first);
    EXPECT_TRUE(this->Shown("game"));
}

// Clearing resets levels and markup in every family, from 300% back to 10% here. The families
// differ only in where the player ends up: on the production page, which is the last of the
// submenu, or on the first page.
TYPED_TEST(EveryFamilyTest, ClearingEmptiesTheDesignAndOnlyAWatchOrATelevisionKeepsItsPage) {
    using Family = typename TestFixture::Family;
    constexpr bool keepsPage =
        std::is_same_v<Family, SmartWatchFamily> || std::is_same_v<Family, TelevisionFamily>;
    this->OpenEverything();
    this->Design("Kept");
    const data::Parameter& first = *Family::Parameters::Names().begin();
    this->Creation().Control(first.name).SetCurrent(1);
    this->Tap(this->Path("creation/tabs/production"));
    this->Creation().production.sliderExtraCharge.Slide(1);
    this->Tap(this->Path("creation/clear"));
    this->Tap(this->Path("creation/warning/confirm"));

    EXPECT_EQ(this->Prototype().properties[first], 0);
    EXPECT_EQ(this->TextAt(this->Path("creation/production/percent")), "(10%)");
    EXPECT_EQ(this->Shown(this->Path("creation/production")), keepsPage);
    EXPECT_EQ(this->Shown(this->Path("creation/start")), keepsPage);
    EXPECT_EQ(this->Shown(this->Path("creation/clear")), keepsPage);
    EXPECT_EQ(this->Creation().submenu.Current(), keepsPage ? this->Creation().submenu.Count() - 1 : 0);
    // A new design starts on the first page all the same.
    this->Tap(this->Path("creation/back"));
    // Going back may ask for confirmation first. The button is tapped only when the question is
    // open, since Tap throws on a control that cannot be pressed.
    if (this->Shown(this->Path("creation/warning")))
        this->Tap(this->Path("creation/warning/confirm"));
    this->Tap(this->Path("naming/next"));
    if constexpr (Family::HasDraft)
        this->Tap(this->Path("picker/kinds/0"));
    EXPECT_EQ(this->Creation().submenu.Current(), 0);
}

// A second suite over the same fixture, limited to the two families that pass through the picker
// and keep a draft.
template <class Container>
using DraftFamilyTest = FamilyWorld<Container>;
using DraftContainers = testing::Types<ui::WorkshopLaptop, ui::WorkshopVR>;
TYPED_TEST_SUITE(DraftFamilyTest, DraftContainers);

TYPED_TEST(DraftFamilyTest, ADraftsNameStandsInTheFieldAndAStandInNameOnlyAsItsPlaceholder) {
    auto& naming = this->Workshop().naming;
    this->Design();
    this->Tap(this->Path("creation/back"));
    EXPECT_EQ(this->Prototype().productName, FillPlaceholders(TestFixture::Family::DefaultName, {"1"}));
    EXPECT_EQ(naming.inputProductName.Current(), "");

    naming.inputProductName.inputField.Type("Visor");
    this->Tap(this->Path("naming/next"));
    this->Tap(this->Path("picker/kinds/0"));
    this->Tap(this->Path("creation/back"));
    EXPECT_EQ(naming.inputProductName.Current(), "Visor");
    this->Game().Save();
    this->Reopen();
    this->OpenNaming();
    // Workshop() is asked again because naming refers to the container from before the restart.
    EXPECT_EQ(this->Workshop().naming.inputProductName.Current(), "Visor");
}

using WatchWorkshopTest = FamilyWorld<ui::WorkshopSmartWatch>;

TEST_F(WatchWorkshopTest, TheCardOfAModelInProductionCanUpdateItOnceItIsOnSale) {
    Design("Pulse");
    Start();
    OpenNaming();
    EXPECT_FALSE(Workshop().naming.nextButton.Interactable());
    EXPECT_ANY_THROW(Tap(Path("naming/devices/0/update")));
    // Release taps buttons of the game screen, so both the family's page and the workshop have to
    // be left first.
    Tap(Path("naming/back"));
    Tap("workshop/back");
    Release();
    OpenNaming();
    EXPECT_EQ(Workshop().naming.deviceContainer.ChildCount(), 1);
    Tap(Path("naming/devices/0/update"));
    EXPECT_EQ(TextAt(Path("creation/title")), "Pulse");
}

// The slider's end is a markup of 300%, held in the prototype as the factor 3. Turning back a page
// must not reset it.
TEST_F(WatchWorkshopTest, TheProductionPageLeadsBackAndKeepsItsMarkup) {
    Design();
    Tap(Path("creation/tabs/production"));
    Creation().production.sliderExtraCharge.Slide(1);
    Tap(Path("creation/previous"));
    EXPECT_TRUE(Shown(Path("creation/features")));
    EXPECT_FLOAT_EQ(Prototype().extraCharge, 3);
}

using HeadphonesWorkshopTest = FamilyWorld<ui::WorkshopHeadphones>;

TEST_F(HeadphonesWorkshopTest, OnlyAnotherPageZeroesTheSliders) {
    Design();
    Tap(Path("creation/tabs/production"));
    Creation().production.sliderExtraCharge.Slide(1);
    Creation().production.sliderNumberOfCopies.Slide(0.5f);
    const std::string copies = TextAt(Path("creation/production/count"));
    // Makes sure the slider left its lowest batch; if it still read "5K", the comparisons below
    // would prove nothing.
    ASSERT_NE(copies, "5K");
    // Tapping the tab of the page already open must change nothing. Only the detour over the
    // design page below resets both sliders.
    Tap(Path("creation/tabs/production"));
    EXPECT_EQ(TextAt(Path("creation/production/percent")), "(300%)");
    EXPECT_EQ(TextAt(Path("creation/production/count")), copies);
    EXPECT_TRUE(Shown(Path("creation/start")));
    Tap(Path("creation/tabs/design"));
    Tap(Path("creation/tabs/production"));
    EXPECT_EQ(TextAt(Path("creation/production/percent")), "(10%)");
    EXPECT_EQ(TextAt(Path("creation/production/count")), "5K");
}

using LaptopWorkshopTest = FamilyWorld<ui::WorkshopLaptop>;

TEST_F(LaptopWorkshopTest, ADraftComesBackWithItsNameAndMarkupButNotItsBatchOrLevelsThatAreNotOpened) {
    OpenEverything();
    Design("Slate", 2);
    Creation().Control("ram").SetCurrent(4);
    Creation().Control("caseColor").SetCurrent(5);
    Tap(Path("creation/tabs/production"));
    Creation().production.sliderExtraCharge.Slide(0.5f);
    Creation().production.sliderNumberOfCopies.Slide(0.5f);
    // Lowered after level 4 was chosen, so the saved draft holds a level the company no longer
    // has. With 3 opened the levels are 0 to 2, and ram comes back as 2, whereas caseColor keeps
    // its 5.
    Opened().ram = 3;
    Game().Save();
    Reopen();
    OpenNaming();
    EXPECT_EQ(Workshop().naming.inputProductName.Current(), "Slate");
    // Producing from the draft leads straight to the page with the start button, so no tab is
    // tapped in between.
    Tap(Path("naming/draft/produce"));
    Tap(Path("creation/start"));
    EXPECT_EQ(Pending()->productName, "Slate");
    EXPECT_EQ(Pending()->purpose, data::LaptopPurpose::Gaming);
    EXPECT_EQ(Pending()->properties.ram, 2);
    EXPECT_EQ(Pending()->properties.caseColor, 5);
    // The slider runs from 10% to 300%, so its middle is 0.1 + 0.5 × 2.9 = 1.55. The batch had
    // been moved as well but returns to 5000.
    EXPECT_FLOAT_EQ(Pending()->extraCharge, 1.55f);
    EXPECT_EQ(Pending()->numberOfCopies, 5000);
    Reopen();
    EXPECT_FALSE(Company().products.laptopDraft);
}

// The draft comes from entering the creation pages and going back. The tap on the branch must then
// show the notice instead of the container, without discarding that draft.
TEST_F(LaptopWorkshopTest, ABusyTeamIsToldSoAndKeepsItsDraft) {
    Design("Slate");
    Tap(Path("creation/back"));
    Tap(Path("naming/back"));
    Company().team.teamIsBusy = true;
    Tap("workshop/branch/laptop");
    EXPECT_TRUE(Shown("workshop/teamBusy"));
    EXPECT_FALSE(Workshop().ActiveSelf());
    EXPECT_EQ(Company().products.laptopDraft->productName, "Slate");
}

TEST_F(LaptopWorkshopTest, ANewLanguageRelabelsTheDesignWithoutChangingIt) {
    OpenEverything();
    Design();
    Creation().Control("coolingSystem").SetCurrent(1);
    LocalizationManager::SetLanguage(8);
    // Translate runs after the switch and so yields the new language's text; the control has to
    // have rewritten its label by itself.
    EXPECT_EQ(TextAt(Creation().Control("coolingSystem").Path() + "/value"),
              Translate("option_cooling_air_key"));
    EXPECT_EQ(Company().products.laptopDraft->properties.coolingSystem, 1);
}

TEST(LaptopReadoutsTest, TheTemperatureTurnsAmberAbove70AndRedAt85) {
    const Color green = Color::Rgb(2, 198, 57), amber = Color::Rgb(255, 177, 0),
                red = Color::Rgb(237, 49, 38);
    // Both limits are tested from either side: 70 is still green and 85 is already red. Spelling
    // out the pair type on the first element is enough, as it fixes the type of the whole list.
    for (const auto& [degrees, color] : {std::pair{70.f, green}, {70.5f, amber}, {84.9f, amber}, {85.f, red}})
        EXPECT_EQ(ui::LaptopCreation::TemperatureColor(degrees), color) << degrees;
}

using VRWorkshopTest = FamilyWorld<ui::WorkshopVR>;

TEST_F(VRWorkshopTest, OnlyOpenedFormFactorsCanBePicked) {
    Opened().bodyType = 2;
    OpenNaming();
    Tap(Path("naming/next"));
    EXPECT_ANY_THROW(Tap(Path("picker/kinds/2")));
    // Calls the selection directly, past the disabled button, to show that the method refuses an
    // unopened kind too. The picker must still accept kind 1 afterwards.
    Workshop().SelectFormFactor(2);
    Tap(Path("picker/kinds/1"));
    EXPECT_EQ(Creation().Control("bodyType").Current(), 1);
}

TEST_F(VRWorkshopTest, TheLatencyHasOneDecimalWithTheDevicesSeparator) {
    OpenEverything();
    Design();
    int level = 0;
    // The separator is set before the level changes, and each pass moves the processor to a new
    // level, 1 and then 2, so that the readout is written again. MatchesRegex covers the whole
    // text, so a second decimal would fail.
    for (const auto& [separator, pattern] :
         {std::pair{".", R"([0-9]+\.[0-9] ms)"}, {",", R"([0-9]+,[0-9] ms)"}}) {
        system->decimalSeparator = separator;
        Creation().Control("processor").SetCurrent(++level);
        EXPECT_THAT(TextAt(Path("creation/readouts/latency/value")), testing::MatchesRegex(pattern));
    }
}

TEST_F(VRWorkshopTest, TheOwnSystemNeedsBothAFinishedSystemAndItsImprovement) {
    OSProduct& system = Company().lastOSPrototype;
    system.savedTechnologyPoints = 40;
    // All 30 days have passed, which makes the system finished, yet the box stays disabled until
    // the improvement is opened as well.
    system.buildDays = system.passedDays = 30;
    Design();
    Button& box = Creation().ownOSCheckbox->checkbox.button;
    EXPECT_FALSE(box.Interactable());
    Opened().ownOS = 1;
    Game().logic.workshop.KillOSProductionStatus();
    Tap(Path("creation/tabs/features"));
    box.Press();
    // The choice is kept twice in the draft, as a flag and as a level among the properties, and
    // the two must agree.
    EXPECT_TRUE(Company().products.vrDraft->ownOS);
    EXPECT_EQ(Company().products.vrDraft->properties.ownOS, 1);
}

using TelevisionWorkshopTest = FamilyWorld<ui::WorkshopTelevision>;

TEST_F(TelevisionWorkshopTest, AColourThatIsNotOpenIsNeverKept) {
    using enum data::TelevisionPart;
    Company().products.televisionColorsOpened.Open(Stand, 1);
    Design();
    Creation().ColorGroup(Stand).Part(1).Press();
    // Only colour 1 was opened for the stand, so this request is dropped and both the prototype
    // and the control stay at 1. A loaded product gets no exception: its unopened frame colour
    // becomes 0.
    Creation().ColorGroup(Stand).SetCurrent(2);
    EXPECT_EQ(Prototype().colors.Get(Stand), 1);
    EXPECT_EQ(Creation().ColorGroup(Stand).Current(), 1);

    TelevisionProduct painted;
    painted.colors.Set(Frame, 1);
    Creation().LoadProduct(painted);
    EXPECT_EQ(Prototype().colors.Get(Frame), 0);
}

TEST_F(TelevisionWorkshopTest, ThePictureShowsTheChosenStandOrNoneOnTheWall) {
    // By the level of the stand.
    const std::vector<Sprite> pictures = {"illustrations/television-wall.svg", "illustrations/television.svg",
                                          "illustrations/television-pedestal.svg",
                                          "illustrations/television-crescent.svg"};
    const Sprite& wall = pictures[0];
    OpenEverything();
    Design();
    EXPECT_EQ(Picture(), wall);
    // Begins at 1 because level 0 is already shown, and ends at 0 to see the wall picture return.
    for (int level : {1, 2, 3, 0}) {
        Creation().Control("standType").SetCurrent(level);
        EXPECT_EQ(Picture(), pictures.at(level)) << level;
        EXPECT_TRUE(Drawn(Picture())) << level;
    }

    TelevisionProduct released;
    released.properties.standType = 2;
    Creation().LoadProduct(released);
    EXPECT_EQ(Picture(), pictures.at(2));
    Tap(Path("creation/tabs/production"));
    Tap(Path("creation/clear"));
    Tap(Path("creation/warning/confirm"));
    EXPECT_EQ(Picture(), wall);

    // A level that the company has not opened is not kept, and neither is its picture.
    released.properties.standType = 3;
    // With 2 opened the highest level is 1, so the loaded level 3 is brought down to 1 and the
    // picture has to show that level.
    Opened().standType = 2;
    Creation().LoadProduct(released);
    EXPECT_EQ(Picture(), pictures.at(1));
}

TEST_F(TelevisionWorkshopTest, TheBarsFollowTheDesignAndClearingAsksFirst) {
    OpenEverything();
    Design();
    // Each control goes to its highest opened level, one below the opened count. Together with the
    // toggle hdr at 1 this fills the quality bar, which must stay full until the warning is
    // confirmed.
    for (const char* name : {"screenTechnology", "screenResolution", "brightness"})
        Creation().Control(name).SetCurrent(Opened()[name] - 1);
    Creation().Control("hdr").SetCurrent(1);
    Tap(Path("creation/tabs/production"));
    Tap(Path("creation/clear"));
    EXPECT_FLOAT_EQ(Creation().quality.bar.NormalizedValue(), 1);
    Tap(Path("creation/warning/confirm"));
    EXPECT_EQ(Creation().quality.bar.NormalizedValue(), 0);
}

} // namespace
} // namespace corvane
