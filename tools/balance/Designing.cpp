/*
 * Designs, orders and releases devices by pressing the workshop's own controls, so a design can
 * hold only what the game lets a player choose. Production opens a line's workshop, walks through
 * its tabs, sets the batch on the last one and starts; a release then waits for the reviews and
 * gives back the newest device of that family. The own system is built the same way, from inside a
 * phone design that is then abandoned. Choosing between bought and own systems rests on their
 * technology points.
 */
#include "balance/Designing.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/Families.h"
#include "Logic/TeamWork.h"
#include "UI/Stages/Workshop/Pages/ParameterPage.h"
#include "UI/Widgets/SwitchParameters.h"
#include "UI/Widgets/TextParameter.h"

#include <cmath>

namespace corvane::balance {

namespace {

using logic::ProductBase;

/// A new system takes the team off its phones for two months, so it must be worth this many points more.
constexpr float WorthwhileSystemGain = 4;

const auto& TechnologyPoints() {
    return data::CorvaneData::handler->smartphone.technologyPoints;
}

// Climbs from option 0, which is taken as open, and stops at the first closed one or just below
// the own system. With 1 and 2 open and 3 closed, it returns 2.
int BestBoughtSystem(const logic::Products& products) {
    int best = 0;
    while (best + 1 < data::OwnOpSystemType && products.SwitchOpened("opSystemType", best + 1))
        ++best;
    return best;
}

float BoughtSystemPoints(const logic::Products& products) {
    return TechnologyPoints().opSystemType.at(std::size_t(BestBoughtSystem(products)));
}

float PossibleSystemPoints(const logic::Products& products) {
    float sum = 0;
    for (const data::Parameter& feature : data::OpSystemProperties<int>::Parameters()) {
        const int opened = products.smartphonePropertiesOpened[feature];
        // A toggle's opened value is itself the index. For other features it is a count, so three
        // open levels point to entry 2; a count of 0 would make `at` throw.
        sum += TechnologyPoints()[feature].at(std::size_t(feature.IsToggle() ? opened : opened - 1));
    }
    // The halved sum is on the scale of the bought systems' points, with which RenewOwnSystem
    // compares it.
    return sum / 2;
}

void ChooseSystem(ui::SwitchParameters& systems, const logic::Products& products) {
    // On a tie the bought system is kept.
    const bool own = logic::CorvaneLogic::OwnOSPoints() > BoughtSystemPoints(products);
    systems.Part(own ? data::OwnOpSystemType : BestBoughtSystem(products)).Press();
}

/// Colours stay as they are.
void ChooseBest(ui::ParameterRow& row, const logic::Products& products) {
    // A list is stepped forward until its button goes dead. Options are pressed in tree order, so
    // the last press that takes effect decides. A toggle is pressed only while it stands at 0, so
    // one that is already on is not switched back.
    const std::string& kind = row.kind.Value();
    if (row.Name() == "opSystemType")
        ChooseSystem(dynamic_cast<ui::SwitchParameters&>(row.control), products);
    else if (kind == "list")
        for (Button& next = dynamic_cast<ui::TextParameter&>(row.control).next; next.CanBeUsed();)
            next.Press();
    else if (kind == "options" || kind == "choice" || (kind == "toggle" && row.control.Current() == 0))
        for (Button* option : Playthrough::AllShown<Button>(row.control))
            option->Press();
}

/// Ends on the last tab, where production starts.
void VisitTabs(Playthrough& play, const std::string& creation, Design design) {
    // The tabs are gathered once, but the rows anew after each press, since only those on show are
    // found.
    for (Button* tab : Playthrough::AllShown<Button>(play.At(creation + "/tabs"))) {
        tab->Press();
        // The own system's pages lie over the phone's, and show controls that belong to those.
        if (design == Design::Best)
            for (ui::ParameterRow* row : Playthrough::AllShown<ui::ParameterRow>(play.At("workshop")))
                ChooseBest(*row, play.Company().products);
    }
}

void OpenCreation(Playthrough& play, const Line& line) {
    const std::string name(line.workshop);
    play.Tap({"game/menu/workshop", "workshop/branch/" + name, "workshop/" + name + "/naming/next"});
    // Not every workshop has a picker, so this uses Find: At would throw where there is none.
    if (const std::string firstKind = "workshop/" + name + "/picker/kinds/0"; play.Scene().Find(firstKind))
        play.Tap(firstKind);
}

void OrderBatch(Playthrough& play, const std::string& page, const Strategy& strategy) {
    // The slider takes a position from 0 to 1, so a markup halfway between the limits becomes 0.5.
    // The batch is passed on unchanged and must already be such a position.
    dynamic_cast<Slider&>(play.At(page + "/markup"))
        .Slide(InverseLerp(ProductBase::MinExtraCharge, ProductBase::MaxExtraCharge, strategy.markup));
    dynamic_cast<Slider&>(play.At(page + "/copies")).Slide(strategy.batch);
}

const ProductBase& LastReleased(const logic::Products& products, const Line& line) {
    const ProductBase* last = nullptr;
    // The family is known only at run time, by its key, so all of them are tried. If none matches,
    // the line counts as smartphones. Either list must hold a release already, or `back` has
    // nothing to return.
    logic::ForEachFamily([&]<class Family>(Family) {
        if (Family::Key == line.improvements)
            last = (products.*Family::Released).back().get();
    });
    return last ? *last : *products.releasedSmartphones.back();
}

} // namespace

void StartProduction(Playthrough& play, const Line& line, Design design, const Strategy& strategy) {
    const std::string creation = "workshop/" + std::string(line.workshop) + "/creation";
    OpenCreation(play, line);
    VisitTabs(play, creation, design);
    OrderBatch(play, creation + "/production", strategy);
    play.Tap(creation + "/start");
}

const ProductBase& Release(Playthrough& play, const Line& line) {
    // Both buttons have to be in the scene from the start, but become usable in turn, so each gets
    // its own wait. AnswerPopups skips a popup named "release" and leaves it to this loop.
    for (const char* path : {"game/release/reviews", "review/close"}) {
        auto& button = dynamic_cast<Button&>(play.At(path));
        play.WaitUntil([&button] { return button.CanBeUsed(); });
        button.Press();
    }
    // Closing the reviews may leave other popups open. Waiting for the clock to run gets them
    // answered.
    play.WaitUntil([&play] { return play.Game().logic.gameTime.CheckTimeStatus(); });
    return LastReleased(play.Company().products, line);
}

void RenewOwnSystem(Playthrough& play) {
    const logic::Products& products = play.Company().products;
    const float bestSoFar = std::max(BoughtSystemPoints(products), logic::CorvaneLogic::OwnOSPoints());
    // If the best system so far has 20 points, a new one must reach 24.
    if (PossibleSystemPoints(products) < bestSoFar + WorthwhileSystemGain)
        return;
    // The way to the own system leads through a phone design, which is never started.
    OpenCreation(play, Phones);
    play.Tap({"workshop/smartphone/creation/tabs/os", "workshop/smartphone/creation/ownOS"});
    VisitTabs(play, "workshop/os/creation", Design::Best);
    dynamic_cast<Button&>(play.At("workshop/os/creation/start")).Press();
    // Home first, because the wait runs on the game screen. It lasts until the team is free, or
    // the next device could not be started.
    play.GoHome();
    play.WaitUntil([&play] { return !logic::IsTeamOccupied(play.Company()); });
}

float ScoreBeforeMarkup(const ProductBase& device) {
    // Solves ranking² × extraCharge × 10 = score³ for the score. A ranking of 5 at an extraCharge
    // of 4 gives the cube root of 1000, which is 10.
    return std::cbrt(device.ranking * device.ranking * device.extraCharge * 10);
}

} // namespace corvane::balance
