// The offices screen, the rent and the redrawing of the office picture.
#include "Corvane/Links/Links.h"

#include "Corvane/Corvane.h"
#include "Logic/CorvaneLogic.h"
#include "Services/AudioProperties.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Offices/OfficeStage.h"
#include "UI/Stages/Workers/WorkersInOffice.h"

namespace corvane {

namespace {

// Charges the monthly rent and keeps the offices screen, its prices and the office picture in step
// with the game. LinkOffices attaches the handlers, which look up the company and the office level
// when they run, while LinkOfficeAfterLoad reads the company straight away and so needs one
// loaded. From then on the screen works on the company's own list of offices. Rent and office
// payments share the same money bubble.
void ShowRentBubble(Corvane& game, std::int64_t amount) {
    game.ui.game.AddBubbleMoney(false, amount, Translate("offices_rent"));
}

void PayForRentOffice(Corvane& game) {
    const ui::OfficeStage& screen = game.ui.office;
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. At level 0 there is no
    // entry to read and no rent to pay.
    if (screen.CurrentLevel() <= 0)
        return;
    const int rent = screen.Offices->at(std::size_t(screen.CurrentLevel() - 1)).CostForRent;
    game.PayInMoney(rent);
    ShowRentBubble(game, rent);
    game.audio.PlaySound(AudioProperties::cashSound);
}

void LinkPrices(Corvane& game) {
    // The generic parameters let one handler fit three events. It ignores what they carry and
    // reads both balances afresh.
    const auto check = [&game](auto...) {
        game.ui.office.CheckCurrentValue(game.logic.MoneyPoints(), game.logic.EnhancePoints());
    };
    game.logic.OnMoneyPointsChangesEvent += check;
    game.logic.OnEnhancePointsChangesEvent += check;
    game.ui.office.OnEnableOfficeEvent += check;
}

void LinkPicture(Corvane& game) {
    ui::WorkersInOffice& picture = game.ui.game.office;
    picture.RedrawEvent.Add(game.ui.office, &ui::OfficeStage::ChangeOfficeUI);
    game.ui.office.ChangeOffice += [&game, &picture] {
        // The team is looked up at the redraw and not at linking, so the picture follows the
        // company that is loaded by then.
        const logic::Team& team = game.Company().team;
        picture.SetupWorkersInOffice(game.ui.office.CurrentLevel(), team.workers, team.player);
    };
}

} // namespace

void LinkOffices(Corvane& game) {
    ui::OfficeStage& screen = game.ui.office;
    game.logic.gameTime.OnMonthEndedEvent += [&game](int) { PayForRentOffice(game); };
    LinkPrices(game);
    screen.OpenShopEvent += [&game] { OpenShop(game); };
    screen.PayOfficeEvent.Add(game, &Corvane::PayInMoneyAndEnhance);
    screen.PayOfficeEvent += [&game](std::int64_t money, float) { ShowRentBubble(game, money); };
    LinkPicture(game);
}

void LinkOfficeAfterLoad(Corvane& game) {
    logic::Offices& offices = game.Company().office;
    offices.EnsureDefaults();
    // The screen gets a pointer and not a copy, so the company's list must stay in place while the
    // screen uses it. EnsureDefaults comes before this and SetupOffice after the level is set.
    game.ui.office.Offices = &offices.OfficesList;
    game.ui.office.SetCurrentLevel(offices.Level);
    game.ui.office.SetupOffice();
}

} // namespace corvane
