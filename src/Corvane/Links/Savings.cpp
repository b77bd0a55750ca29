// The save slots: reading, founding, continuing and deleting a company.
#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Data/CorvaneData.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Savings/SavingsStage.h"

namespace corvane {

// Passes the requests of the savings screen to the game. A slot is checked by LoadProfile, and the
// answer comes back through doLoadProfileEvent, whose handler gives the slot, its profile and the
// company icons to the loading panel.
void LinkSavings(Corvane& game) {
    ui::SavingsStage& savings = game.ui.savings;
    savings.DoCheckProfileEvent.Add(game, &Corvane::LoadProfile);
    savings.OnContinueProfileEvent.Add(game, &Corvane::ContinueProfile);
    savings.OnDeleteProfileEvent.Add(game, &Corvane::DeleteProfile);
    game.doLoadProfileEvent += [&](bool exist, int index, const logic::Profile* profile) {
        savings.loading.SetupProfile(exist, index, profile, game.data.companyIcons);
    };
    savings.OnCompanyCreatedActionEvent.Add(game, &Corvane::CreateProfile);
}

} // namespace corvane
