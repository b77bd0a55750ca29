/*
 * Checks the list of released devices: what a card says of its product, when cards and their
 * pictures are renewed, and where the update button leads. Many tests change products directly in
 * the company and then call Reopen, as the cards take up such changes when the list is opened.
 * Status lines are read from cards built apart from the stage, which can be given any phase. The
 * workshop's naming pages have cards of their own, and a device can be followed from either place
 * to the workshop's creation page.
 */
#include "Corvane/Navigation.h"
#include "Engine/Scene3D/DrawList.h"
#include "Logic/CorvaneLogic.h"
#include "Services/Functions.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Devices/CardModel.h"
#include "UI/Stages/Devices/DevicePrefab.h"
#include "UI/Stages/Devices/DevicesStage.h"
#include "UI/Stages/Devices/FamilyDevicePrefab.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "support/GameWorld.h"
#include "support/RichCompany.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace logic;

struct DevicesTest : testing::Test, test::GameWorld {
    /// A company with one device of each family on sale.
    DevicesTest() { Play("released.json"); }

    ui::DevicesStage& Stage() { return Game().ui.devices; }
    ui::DeviceCard& Card(const std::string& name) {
        // The cast to a reference throws if the node found is of another kind, where a pointer
        // cast would give null.
        return dynamic_cast<ui::DeviceCard&>(*Stage().deviceContainer.Find(name));
    }

    // Leaves the list first when it is open, because it is the opening that renews the cards, and
    // the button for it lies in the game's menu.
    void Reopen() {
        if (Shown("devices"))
            Tap("devices/back");
        Tap("game/menu/devices");
        Frame();
    }

    template <class Family>
    std::string StatusIn(ProductPhase phase) {
        // The product is put into its phase by hand, without playing the days that lead there. The
        // expected lines repeat these numbers: day 3 of 20, the date 5.3.2011 and 120 days left.
        const auto product = std::make_shared<typename Family::Product>();
        product->phase = phase;
        product->productionDaysPassed = 3;
        product->buildDays = 20;
        product->releaseDay = 5;
        product->releaseMonth = 3;
        product->releaseYear = 2011;
        product->daysRemainSales = 120;
        ui::FamilyDevicePrefab<Family> card;
        card.ChangeProduct(product);
        // The state of the button is added to the text so that one comparison covers both.
        return card.dataText.Value() + (card.updateButton.Interactable() ? "" : " (blocked)");
    }
};

TEST_F(DevicesTest, TheStatusLineAndTheButtonFollowThePhase) {
    using enum ProductPhase;
    struct Case {
        int language;
        bool headphones;
        ProductPhase phase;
        std::string shown;
    };
    // The two families differ in two phases. Headphones awaiting reviews are announced as ready,
    // while a laptop still shows its production days; and on sale, the headphones alone add the
    // days that remain. Updating is blocked until sales begin and stays possible once they are
    // complete.
    const Case cases[] = {
        {0, true, Production, "Production: 3/20 (blocked)"},
        {0, true, AwaitingReviews, "Ready for release (blocked)"},
        {0, true, Sales, "Release: 5.3.2011 · 120 days"},
        {0, true, Complete, "Release: 5.3.2011"},
        {0, false, AwaitingReviews, "Production: 3/20 (blocked)"},
        {0, false, Sales, "Release: 5.3.2011"},
        {4, true, Production, "Produktion: 3/20 (blocked)"},
        {1, true, AwaitingReviews, "Listo para el lanzamiento (blocked)"},
        {8, true, Sales, "Релиз: 5.3.2011 · 120 дн."},
        // A date is labelled with a noun, not with the verb "publish".
        {9, true, Complete, "Çıkış: 5.3.2011"},
        {7, false, AwaitingReviews, "Produkcja: 3/20 (blocked)"},
        {2, false, Sales, "Rilascio: 5.3.2011"},
    };
    for (const Case& each : cases) {
        LocalizationManager::SetLanguage(each.language);
        EXPECT_EQ(each.headphones ? StatusIn<HeadphonesFamily>(each.phase)
                                  : StatusIn<LaptopFamily>(each.phase),
                  each.shown)
            << each.language;
    }
    LocalizationManager::SetLanguage(0);
}

TEST_F(DevicesTest, ARatingIsWrittenInFullWithTheDevicesSeparatorAndCappedAtTen) {
    const Products& products = Company().products;
    // The reference is const, but the products lie behind pointers and can still be changed.
    products.releasedTelevisions[0]->ranking = 7.525f;
    products.releasedLaptops[0]->ranking = 3.191876f;
    products.releasedSmartphones[0]->ranking = products.releasedVRs[0]->ranking = 10.4f;
    Reopen();
    EXPECT_EQ(Card("television-0").rankingText.Value(), "7.525");
    EXPECT_EQ(Card("laptop-0").rankingText.Value(), "3.191876");
    EXPECT_EQ(Card("smartphone-0").rankingText.Value(), "10");
    EXPECT_EQ(Card("vr-0").rankingText.Value(), "10");
    // The cap is written back into the product and not only into the text: 10.4 has become 10.
    EXPECT_EQ(products.releasedSmartphones[0]->ranking, 10);
    EXPECT_EQ(products.releasedVRs[0]->ranking, 10);

    // The separator is taken up when the list is opened again, so 7.525 turns into "7,525" without
    // a restart.
    system->decimalSeparator = ",";
    Reopen();
    EXPECT_EQ(Card("television-0").rankingText.Value(), "7,525");

    // The presentation's card caps nothing, and rates laptops and VR headsets to one decimal.
    products.releasedHeadphones[0]->ranking = 10.4f;
    ui::DevicePrefab general;
    general.ChangeHeadphonesProduct(*products.releasedHeadphones[0]);
    EXPECT_EQ(general.rankingText.Value(), "10,4");
    general.ChangeLaptopProduct(*products.releasedLaptops[0]);
    EXPECT_EQ(general.rankingText.Value(), "3,2");
    // Opening the list has already cut this rating from 10.4 to 10, so the ",0" comes from the
    // fixed single decimal.
    general.ChangeVRProduct(*products.releasedVRs[0]);
    EXPECT_EQ(general.rankingText.Value(), "10,0");
}

TEST_F(DevicesTest, CardsAreMadeOnceAndGoWithTheirProducts) {
    Reopen();
    // Keeps hold of the card's node, to tell whether that same one is still alive after the list
    // has been reopened.
    const Ref<Node> laptop(&Card("laptop-0"));
    Company().products.releasedVRs.clear();
    Reopen();
    // Six families had a card each; without the VR headset five remain.
    EXPECT_EQ(Stage().deviceContainer.ChildCount(), 5);
    EXPECT_TRUE(laptop);
    EXPECT_FALSE(Stage().deviceContainer.Find("vr-0"));
    EXPECT_FALSE(Shown("devices/empty"));
}

TEST_F(DevicesTest, APhoneThatSoldUnwatchedShowsWhatItEarned) {
    const auto phone = Company().products.releasedSmartphones[0];
    const std::string earnedAtLoad = Card("smartphone-0").earnedText.Value();
    // Sells day after day, with the list closed, until no phone is left on sale. The loop ends
    // only because selling empties this collection.
    while (!Company().SmartphonePrototypeStructs.empty())
        Game().logic.SalesForDay(100, 0, 0);
    Reopen();
    EXPECT_NE(Card("smartphone-0").earnedText.Value(), earnedAtLoad);
    EXPECT_EQ(Card("smartphone-0").earnedText.Value(), Functions::CutIntValue(phone->earnedMoney));
    EXPECT_EQ(Card("smartphone-0").soldText.Value(), Functions::CutIntValue(phone->soldCopies));
}

TEST_F(DevicesTest, ANewPhoneGetsACardInBothLists) {
    Game().logic.StartSales();
    // Nothing is reopened here: the start of sales must itself add the card, which is numbered 1
    // after the phone already there.
    EXPECT_TRUE(Scene().Find("devices/cards/smartphone-1"));
    EXPECT_TRUE(Scene().Find("workshop/smartphone/naming/devices/smartphone-1"));
}

// A button that cannot be used is covered and drawn at half, and it still says what it does.
TEST_F(DevicesTest, ABusyTeamsCardsKeepTheirCaptionOnTheListAndTheNamingPages) {
    Company().team.teamIsBusy = true;
    Reopen();
    std::vector<std::string> cards;
    for (const char* card :
         {"smartphone-0", "headphones-0", "smartwatch-0", "television-0", "laptop-0", "vr-0"})
        cards.push_back(std::string("devices/cards/") + card);
    // The workshop is entered from the game's menu, so the list has to be left first.
    Tap("devices/back");
    Tap("game/menu/workshop");
    Tap("workshop/branch/headphones");
    // This page names its cards by number alone, without the family in front.
    cards.emplace_back("workshop/headphones/naming/devices/0");
    for (const std::string& card : cards) {
        EXPECT_EQ(TextAt(card + "/updateLabel"), "Update") << card;
        EXPECT_TRUE(Scene().Find(card + "/blocked")->ActiveSelf()) << card;
        EXPECT_FALSE(dynamic_cast<Button&>(*Scene().Find(card + "/update")).Interactable()) << card;
    }
}

TEST_F(DevicesTest, UpdatingOpensTheFamilysWorkshopUnlessTheTeamIsBusy) {
    // Card and workshop are not named alike in every family: smartwatch-0 leads to smartWatch.
    for (const auto& [card, workshop] : {std::pair{"smartphone-0", "smartphone"},
                                         {"headphones-0", "headphones"},
                                         {"smartwatch-0", "smartWatch"},
                                         {"television-0", "television"},
                                         {"laptop-0", "laptop"},
                                         {"vr-0", "vr"}}) {
        // The team's state is set before reopening, which is when the button takes it up. It is
        // then freed the same way, to show that the block also goes.
        Company().team.teamIsBusy = true;
        Reopen();
        EXPECT_FALSE(Card(card).updateButton.Interactable()) << card;
        Company().team.teamIsBusy = false;
        Reopen();
        Card(card).updateButton.Press();
        EXPECT_TRUE(Shown(std::string("workshop/") + workshop + "/creation")) << card;
        EXPECT_FALSE(Shown("devices")) << card;
        // Returns to the game screen, where Reopen finds its menu button in the next round.
        Game().ui.Screen("game").Activity(true);
    }
}

TEST_F(DevicesTest, AnUpdatedPhoneOrPairOfHeadphonesTakesTheNameTypedBesideItsCard) {
    for (const auto& [family, card] : {std::pair{"smartphone", "smartphone-0"}, {"headphones", "0"}}) {
        const std::string workshop = std::string("workshop/") + family;
        Tap("game/menu/workshop");
        Tap(std::string("workshop/branch/") + family);
        dynamic_cast<InputField&>(*Scene().Find(workshop + "/naming/name/field")).Type("Mark II");
        // Updating from the naming page carries the typed name into the workshop, in place of one
        // made from the old device.
        Tap(workshop + "/naming/devices/" + card + "/update");
        EXPECT_EQ(TextAt(workshop + "/creation/title"), "Mark II");

        // From the list there is no field to type in, and what was typed earlier is forgotten.
        Game().navigation.ShowGame();
        Reopen();
        Card(std::string(family) + "-0").updateButton.Press();
        // With nothing typed the title ends in " #2", so a "Mark II" left over from before would
        // fail here.
        EXPECT_TRUE(TextAt(workshop + "/creation/title").ends_with(" #2")) << family;
        Game().navigation.ShowGame();
    }
}

TEST_F(DevicesTest, TheSampleCompanysPhonesFitTheirModels) {
    const auto company = test::RichCompany({.devices = 120});
    for (const auto& phone : company->products.releasedSmartphones)
        ui::ModelSmartphoneProperties().UpdateModel(*phone);
    // A phone that does not fit its model is noticed only through the log, so the log is searched
    // once all of them have been built.
    EXPECT_FALSE(Logged("[Screen"));
}

TEST_F(DevicesTest, ACardsPictureIsRetakenOnlyWhenTheDesignChanges) {
    Reopen();
    const ui::CardModel& model = Card("smartwatch-0").model;
    // Two keys are kept: one of the card's model as it stands, one of what it builds. The first
    // must change when the look does, or the card would go on showing an old picture.
    const std::size_t key = StillKey(model);
    const std::size_t look = StillKey(*model.Build());
    SmartWatchProduct& watch = *Company().products.releasedSmartWatches[0];
    // Sales do not alter the look, so the key has to stay the same and no new picture is taken.
    watch.soldCopies += 1000;
    Reopen();
    EXPECT_EQ(StillKey(model), key);
    watch.colors.Set(data::SmartWatchPart::Strap, 4);
    Reopen();
    EXPECT_NE(StillKey(model), key);
    EXPECT_NE(StillKey(*model.Build()), look);
    // Building returns the finished model without leaving it as a child of the card's own.
    EXPECT_EQ(model.ChildCount(), 0);
}

} // namespace
} // namespace corvane
