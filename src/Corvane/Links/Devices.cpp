// Fills the devices screen and the phone's naming page with cards, and connects their update buttons.
#include "Corvane/Corvane.h"
#include "Corvane/Links/FamilyGlue.h"
#include "Corvane/Links/Links.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Devices/DevicesStage.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

namespace corvane {

namespace {

using Phone = ui::SmartphoneCards::Phone;

// Serves every product family with one body: `Family::Released` is a pointer to member that picks
// that family's list from the products. The glue comes from Area, which keeps one object per type
// for the scene, so the lambdas can hold a reference to it.
template <class Family>
void LinkFamilyCards(Corvane& game) {
    auto& glue = game.Area<FamilyGlue<Family>>();
    const auto refresh = [&game, &glue] {
        game.ui.devices.Refresh<Family>(game.Company().products.*Family::Released,
                                        std::bind_front(&FamilyGlue<Family>::LinkButtonForUpdate, &glue));
    };
    game.ui.devices.OnEnableEvent += refresh;
    // A hidden screen catches up when it opens, so a day of sales costs nothing for its cards.
    glue.lifecycle.Changed += [&game, refresh] {
        if (game.ui.devices.ActiveSelf())
            refresh();
    };
}

void LinkButtonForUpdateSmartphone(Corvane& game, Button& button, const Phone& phone) {
    // The handler keeps its own copy of `phone`, since it runs on a later click, when the
    // reference passed in may be gone.
    button.Clicked += [&game, phone] { game.ui.workshop.smartphone.UpdateButtonDevices(*phone); };
}

// Gives the naming page and the devices screen the same wiring. Each list is brought up to date
// when its own `shown` event is raised.
void LinkSmartphoneCards(Corvane& game, ui::SmartphoneCards& cards, Event<>& shown) {
    // std::ref is needed because bind_front stores its arguments by value, and the controller
    // cannot be copied.
    cards.ButtonForUpdateSmartphoneEvent += std::bind_front(LinkButtonForUpdateSmartphone, std::ref(game));
    shown += [&game, &cards] { cards.UpdateSmartphones(game.Company().SmartphonePrototypeStructs); };
}

} // namespace

void LinkDevicesAfterLoad(Corvane& game) {
    ui::DevicesStage& devices = game.ui.devices;
    ui::SmartphoneNaming& naming = game.ui.workshop.smartphone.naming;
    logic::ForEachFamily([&game]<class Family>(Family) { LinkFamilyCards<Family>(game); });
    LinkSmartphoneCards(game, naming.cards, naming.OnEnableEvent);
    LinkSmartphoneCards(game, devices.smartphones, devices.OnEnableEvent);
    // A new phone gets a card in both lists at once, without waiting for either screen to open.
    game.logic.AddNewDeviceEvent += [&](const Phone& phone) {
        naming.cards.CreateDevicePrefab(phone);
        devices.CreateSmartphonePrefab(phone);
    };
    // The first cards are made after the button events are linked, so a card that announces its
    // button during setup is heard.
    naming.cards.Setup(game.Company().products.releasedSmartphones);
    devices.SetupDevice(game.Company().products.releasedSmartphones);
}

} // namespace corvane
